// The course set-up dialogue of the first home posting day.
#pragma once

#include <string_view>

#include "database/course_file.h"
#include "terminal/screen.h"

namespace golf {

// Club name and eighteen pars, asked again until confirmed, then stored as
// record 1 of GOLFCLUB (the caller ends the unit). False, with nothing
// stored, at the end of input.
bool setup_course(Screen& screen, CourseFile& course_file);

}  // namespace golf
