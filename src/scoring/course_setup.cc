/*
 * Runs the course set-up dialogue: a non-empty club name, then eighteen pars, repeated until the
 * answer is Y, and only then stored.
 */
#include "scoring/course_setup.h"

#include "scoring/hole_row.h"
#include "text/format.h"

namespace golf {

namespace {

// One pass of the dialogue: the course entered, nullopt at the end of input.
std::optional<Course> enter_course(Screen& screen, CourseFile& course_file) {
  std::optional<std::string> name;
  // An empty name asks again; only the end of input (nullopt) leaves this loop.
  do name = screen.ask("ENTER COUNTRY CLUB NAME ");
  while (name && name->empty());
  if (!name) return std::nullopt;
  course_file.set_club_name(*name);
  std::optional<HoleRow> pars = enter_hole_row(screen, "ENTER PAR FOR ", course_file.club_name());
  if (!pars) return std::nullopt;
  return Course{pars->values, pars->sum};
}

}  // namespace

bool setup_course(Screen& screen, CourseFile& course_file) {
  for (;;) {
    std::optional<Course> course = enter_course(screen, course_file);
    if (!course) return false;
    std::optional<std::string> correct = screen.ask("DATA CORRECT (Y/N)");
    if (!correct) return false;
    // Any answer but exactly Y restarts from the name prompt; set_club_name runs on every pass,
    // but store runs only here.
    if (*correct == "Y") {
      course_file.store(*course);
      return true;
    }
  }
}

}  // namespace golf
