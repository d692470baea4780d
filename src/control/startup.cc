#include "control/startup.h"

#include <algorithm>

#include "database/club.h"
#include "runtime/format.h"

namespace golf {

namespace {

constexpr int kSkipsPerSortedRun = 4;  // the lookup's coarse skip: quarters
constexpr int kDateColumnsShown = 10;

struct LoadTotals {
  int largest_history_head = 0;
  int inactive = 0;
};

LoadTotals load_names(Club& club) {
  // Straight from the stored records: the file is read once, in one go.
  std::string_view stored = club.player_file.stored_bytes();
  auto first = static_cast<size_t>(kFirstPlayerRecord - 1) * kPlayerRecordLength;
  auto last = static_cast<size_t>(club.record_count) * kPlayerRecordLength;
  std::string_view players = stored.substr(std::min(first, stored.size()), last - first);
  // Mapped, the names stay in the file's pages: nothing is copied.
  club.names.load(kFirstPlayerRecord, players, kPlayerRecordLength,
                  club.player_file.stored_mapping());

  LoadTotals totals;
  for (size_t at = 0; at < players.size(); at += kPlayerRecordLength) {
    std::string_view record = players.substr(at, kPlayerRecordLength);
    totals.largest_history_head =
        std::max<int>(totals.largest_history_head, stored_history_head(record));
    if (!stored_active(record)) ++totals.inactive;
  }
  return totals;
}

void show_history_warning(Screen& screen, const Club& club, int largest_history_head) {
  screen.text("DATA BASE HISTORY POINTER = ").number(largest_history_head).end_line();
  screen.text("HISTORY FILE SIZE = ").number(club.history.count()).end_line();
  screen.blank_line();
  screen.text("HISTORY FILE NOT CORRECT, REPLACE OR PURGE HISTORY").end_line();
}

// Returns false when the user answered "N".
bool create_database(Screen& screen, Club& club) {
  club.record_count = 1;
  screen.text("** WARNING DATA BASE NOT FOUND **").end_line();
  std::optional<std::string> answer = screen.ask("CREATE NEW DATA BASE? Y/N");
  if (!answer || *answer == "N") return false;
  club.player_file.clear_buffer();
  club.player_file.write(1);
  club.index.write_empty();
  club.commit_unit();
  club.history.set_count(1);  // record 1 of a new history file stays unused
  return true;
}

void read_control_record(Screen& screen, Club& club, int inactive) {
  RecordFile& player_file = club.player_file;
  player_file.read(1);
  club.sorted_count =
      std::clamp<int>(player_file.get_int(control_field::kSortedCount), 0, club.record_count);
  club.sorted_step = static_cast<int>(round_half_even(club.sorted_count, kSkipsPerSortedRun));
  std::string date = player_file.get_text(control_field::kPostingDate, kNameWidth);
  screen.text("DATE BASE DATE IS ").field(date, kDateColumnsShown);
  screen.text("TOTAL MEMBERS = ").number(club.record_count - 1);
  screen.text("INACTIVE = ").number(inactive).end_line();
  club.posting_date = date;
}

}  // namespace

bool load_database(Screen& screen, Club& club) {
  screen.clear();
  club.history.count_records();
  club.record_count = club.player_file.count_records();
  if (club.record_count == 0) {
    if (!create_database(screen, club)) return false;
    read_control_record(screen, club, 0);
    return true;
  }
  screen.text("LOADING DATA BASE,  PROGRAM VERSION KZ").end_line();
  LoadTotals totals = load_names(club);
  if (club.history.count() < totals.largest_history_head) {
    show_history_warning(screen, club, totals.largest_history_head);
    return true;
  }
  read_control_record(screen, club, totals.inactive);
  return true;
}

StartUp start_up(Screen& screen, Club& club) {
  screen.colour(10);
  switch (club.open_files()) {
    case Club::Opened::kInUse:
      return StartUp::kInUse;
    case Club::Opened::kJournalDamaged:
      return StartUp::kJournalDamaged;
    case Club::Opened::kOpened:
      break;
  }
  return load_database(screen, club) ? StartUp::kLoaded : StartUp::kDeclined;
}

}  // namespace golf
