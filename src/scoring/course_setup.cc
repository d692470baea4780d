#include "scoring/course_setup.h"

#include "runtime/format.h"

namespace golf {

void show_hole_numbers(Screen& screen) {
  for (int hole = 1; hole <= kHoles; ++hole) screen.picture("####", hole);
  screen.end_line();
}

namespace {

// One pass of the dialogue; the course entered.
Course enter_course(Screen& screen, CourseFile& course_file) {
  std::string name;
  do name = screen.ask("ENTER COUNTRY CLUB NAME ");
  while (name.empty());
  course_file.set_club_name(name);

  screen.blank_line();
  screen.text("ENTER PAR FOR ").field(course_file.club_name()).end_line();
  screen.blank_line();
  show_hole_numbers(screen);
  Course course;
  int sum = 0;
  for (int16_t& par : course.par) {
    par = screen.ask_number_inline("   ");
    sum += par;
  }
  course.par_total = to_int16(sum);
  screen.text("   ").number(course.par_total).end_line();
  return course;
}

}  // namespace

void setup_course(Screen& screen, CourseFile& course_file) {
  Course course;
  do course = enter_course(screen, course_file);
  while (screen.ask("DATA CORRECT (Y/N)") != "Y");
  course_file.store(course);
  course_file.sync();
}

}  // namespace golf
