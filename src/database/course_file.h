// GOLFCLUB: the one course the club plays, in record 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/club_file.h"
#include "database/player_file.h"
#include "storage/record_file.h"

namespace golf {

constexpr int kClubRecordLength = 56;
constexpr int kClubNameWidth = 18;

namespace club_field {
constexpr int kClubName = 0;  // kClubNameWidth characters
constexpr int kPar = 18;      // kHoles values, hole 1 first
constexpr int kParTotal = 54;
}  // namespace club_field

// The course's pars; its name stays in the GOLFCLUB record buffer.
struct Course {
  HoleValues par{};
  int16_t par_total = 0;
};

class CourseFile : public ClubFile {
 public:
  explicit CourseFile(std::string path, Env& env = Env::posix())
      : ClubFile(std::move(path), kClubRecordLength, env) {}

  // Whether a course has been stored (the file is not empty).
  bool is_set_up() const { return file_.length() != 0; }

  // The club name in the record buffer: set from a typed name (cut to its
  // width), and as stored.
  void set_club_name(std::string_view typed_name);
  std::string club_name() const;

  // Writes the club name in the buffer and the pars as record 1.
  void store(const Course& course);
  // Reads record 1: the club name into the buffer, the pars into the result.
  // A file shorter than its record loads its missing bytes as zero.
  Course load();
};

// The course as the tools and the web pages read it (only reading), and
// what tells a home round in the history from an away one.
struct CourseSeen {
  bool set_up = false;    // false before the first posting day
  std::string club_name;  // as stored
  Course course;
  // Whether a history entry's club is this course's: the club name and two
  // blanks. A home round holds the gross, an away one its score over par.
  bool is_home(std::string_view history_club) const;
  // A history entry's score as strokes over par.
  int over_par(std::string_view history_club, int16_t score) const {
    return is_home(history_club) ? score - course.par_total : score;
  }
};
CourseSeen read_course(Env& env, const std::string& folder);

}  // namespace golf
