#include "database/course_file.h"

namespace golf {

void CourseFile::set_club_name(std::string_view typed_name) {
  file_.set_text(club_field::kClubName, kClubNameWidth, typed_name);
}

std::string CourseFile::club_name() const {
  return file_.get_text(club_field::kClubName, kClubNameWidth);
}

void CourseFile::store(const Course& course) {
  file_.set_ints(club_field::kPar, course.par);
  file_.set_int(club_field::kParTotal, course.par_total);
  file_.write(1);
}

Course CourseFile::load() {
  Course course;
  file_.read(1);
  file_.get_ints(club_field::kPar, course.par);
  course.par_total = file_.get_int(club_field::kParTotal);
  return course;
}

}  // namespace golf
