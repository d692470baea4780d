#include "scoring/course_setup.h"

#include "runtime/format.h"
#include "scoring/hole_row.h"

namespace golf {

namespace {

// One pass of the dialogue; the course entered.
Course enter_course(Screen& screen, CourseFile& course_file) {
  std::string name;
  do name = screen.ask("ENTER COUNTRY CLUB NAME ");
  while (name.empty());
  course_file.set_club_name(name);
  HoleRow pars = enter_hole_row(screen, "ENTER PAR FOR ", course_file.club_name());
  return Course{pars.values, pars.sum};
}

}  // namespace

void setup_course(Screen& screen, CourseFile& course_file) {
  Course course;
  do course = enter_course(screen, course_file);
  while (screen.ask("DATA CORRECT (Y/N)") != "Y");
  course_file.store(course);
}

}  // namespace golf
