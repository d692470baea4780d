/*
 * Reads and writes record 1 of GOLFCLUB, which holds the club name in its first bytes and the pars
 * after it, and gives the tools a read-only view of the course.
 */
#include "database/course_file.h"

#include "database/history_file.h"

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

bool CourseSeen::is_home(std::string_view history_club) const {
  // The stored name is padded to the history's club width, so an 18-character name matches an
  // entry holding that name and two blanks.
  return set_up && history_club == text_field(club_name, kHistoryClubWidth);
}

CourseSeen read_course(Env& env, const std::string& folder) {
  CourseSeen seen;
  std::string path = path_in(folder, club_file::kCourse);
  // A missing or empty GOLFCLUB gives a course that is not set up, with no pars and no name.
  if (!env.exists(path) || env.open_to_read(path)->size() == 0) return seen;
  CourseFile course_file(path, env);
  course_file.open_to_read();
  seen.course = course_file.load();
  seen.set_up = true;
  // This has to come after load, since club_name reads the record buffer that load fills.
  seen.club_name = course_file.club_name();
  return seen;
}

}  // namespace golf
