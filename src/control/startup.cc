/*
 * Opens and loads the club: start_up stops at a held lock or a damaged journal, then load_database
 * counts stored records, offers to create a database when there are none, or loads the names and
 * shows date and member totals. A history file shorter than the names' largest history pointer
 * gets a warning instead, yet still counts as loaded.
 */
#include "control/startup.h"

#include "database/club.h"
#include "database/club_load.h"

namespace golf {

namespace {

constexpr int kDateColumnsShown = 10;

void show_history_warning(Screen& screen, const Club& club, int largest_history_head) {
  screen.text("DATA BASE HISTORY POINTER = ").number(largest_history_head).end_line();
  screen.text("HISTORY FILE SIZE = ").number(club.history.count()).end_line();
  screen.blank_line();
  screen.text("HISTORY FILE NOT CORRECT, REPLACE OR PURGE HISTORY").end_line();
}

// Returns false when the user answered "N".
bool create_database(Screen& screen, Club& club) {
  // Record 1 is the control record, so a new database counts one record and zero members.
  club.record_count = 1;
  screen.text("** WARNING DATA BASE NOT FOUND **").end_line();
  club.begin_dialogue(DialogueStart::kStartUp);
  std::optional<std::string> answer = screen.ask("CREATE NEW DATA BASE? Y/N");
  // Only "N" or the end of input declines; any other answer creates the database.
  if (!answer || *answer == "N") return false;
  club.player_file.clear_buffer();
  club.player_file.write(1);
  club.index.write_empty();
  club.commit_unit("CLUB CREATED");
  club.history.set_count(1);  // record 1 of a new history file stays unused
  return true;
}

void read_control_record(Screen& screen, Club& club, int inactive) {
  read_control_values(club);
  screen.text("DATE BASE DATE IS ").field(club.posting_date, kDateColumnsShown);
  screen.text("TOTAL MEMBERS = ").number(club.record_count - 1);
  screen.text("INACTIVE = ").number(inactive).end_line();
}

}  // namespace

bool load_database(Screen& screen, Club& club) {
  screen.clear();
  count_stored_records(club);
  if (club.record_count == 0) {
    if (!create_database(screen, club)) return false;
    read_control_record(screen, club, 0);
    return true;
  }
  screen.text("LOADING DATA BASE,  PROGRAM VERSION KZ").end_line();
  LoadTotals totals = load_names(club);
  // This path skips the control record, so the date and member summary is not shown.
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
