#include "control/startup.h"

#include <algorithm>

#include "database/club.h"
#include "runtime/format.h"

namespace golf {

void open_files(Club& club) {
  // The lock comes first, so a second run writes nothing at all.
  if (!club.lock.acquire(club.data.path())) throw ClubInUse();
  club.data.open();
  club.history.open();
  club.log.open();
  club.index.open();
  club.course_file.open();
}

namespace {

struct LoadTotals {
  int largest_history_head = 0;
  int inactive = 0;
};

LoadTotals load_names(Club& club) {
  LoadTotals totals;
  for (int r = 2; r <= club.record_count; ++r) {
    club.data.read(r);
    club.names.set(r, player_name(club.data));
    totals.largest_history_head =
        std::max<int>(totals.largest_history_head, club.data.get_int(player_field::kHistoryHead));
    if (!is_active(club.data)) ++totals.inactive;
  }
  return totals;
}

void show_history_warning(Club& club, int largest_history_head) {
  Screen& screen = club.screen;
  screen.text("DATA BASE HISTORY POINTER = ").number(largest_history_head).end_line();
  screen.text("HISTORY FILE SIZE = ").number(club.history_count).end_line();
  screen.blank_line();
  screen.text("HISTORY FILE NOT CORRECT, REPLACE OR PURGE HISTORY").end_line();
}

// Returns false when the user answered "N".
bool create_database(Club& club) {
  club.record_count = 1;
  club.screen.text("** WARNING DATA BASE NOT FOUND **").end_line();
  if (club.screen.ask("CREATE NEW DATA BASE? Y/N") == "N") return false;
  club.data.clear_buffer();
  club.data.write(1);
  club.index.set_int(0, 0);
  club.index.write(1);
  club.sync();
  club.history_count = 1;
  return true;
}

void read_control_record(Club& club, int inactive) {
  club.data.read(1);
  club.sorted_count =
      std::clamp<int>(club.data.get_int(control_field::kSortedCount), 0, club.record_count);
  club.sorted_step = static_cast<int>(round_half_even(club.sorted_count, 4));
  std::string date = club.data.get_text(control_field::kPostingDate, kNameWidth);
  club.screen.text("DATE BASE DATE IS ").field(date, 10);
  club.screen.text("TOTAL MEMBERS = ").number(club.record_count - 1);
  club.screen.text("INACTIVE = ").number(inactive).end_line();
  club.posting_date = date;
}

// File lengths in records, rounded to the nearest, halves to even, and kept
// within the record numbers the 16-bit fields can hold.
int records_in(const RecordFile& file) {
  int64_t records = round_half_even(file.length(), file.record_length());
  return static_cast<int>(std::min<int64_t>(records, kMaxRecordNumber));
}

}  // namespace

bool load_database(Club& club) {
  club.screen.clear();
  club.history_count = records_in(club.history);
  club.record_count = records_in(club.data);
  if (club.record_count == 0) {
    if (!create_database(club)) return false;
    read_control_record(club, 0);
    return true;
  }
  club.screen.text("LOADING DATA BASE,  PROGRAM VERSION KZ").end_line();
  LoadTotals totals = load_names(club);
  if (club.history_count < totals.largest_history_head) {
    show_history_warning(club, totals.largest_history_head);
    return true;
  }
  read_control_record(club, totals.inactive);
  return true;
}

bool start_up(Club& club) {
  club.screen.colour(10);
  open_files(club);
  return load_database(club);
}

}  // namespace golf
