// The course set-up dialogue of the first home posting day.
#pragma once

#include "database/course_file.h"
#include "runtime/screen.h"

namespace golf {

// Club name and eighteen pars, asked again until confirmed, then stored as
// record 1 of GOLFCLUB.
void setup_course(Screen& screen, CourseFile& course_file);

// The hole numbers 1 to 18, four columns each, on one screen line: the
// heading of the rows of pars and of hole scores.
void show_hole_numbers(Screen& screen);

}  // namespace golf
