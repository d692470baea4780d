#include "database/club_files.h"

#include <algorithm>

#include "runtime/format.h"

namespace golf {

const std::vector<std::string>& club_file_names() {
  static const std::vector<std::string> names = {
      club_file::kPlayers,    club_file::kHistory, club_file::kCourse, club_file::kIndex,
      club_file::kPostingLog, club_file::kPrinter, club_file::kUndo};
  return names;
}

int records_in(int64_t length, int record_length) {
  int64_t records = round_half_even(length, record_length);
  return static_cast<int>(std::min<int64_t>(records, kMaxRecordNumber));
}

}  // namespace golf
