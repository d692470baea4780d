/*
 * Two prompt loops, each ending at END or the end of input. name_search lists the in-memory names
 * whose start matches the typed text; show_player_history looks a name up, reads that record into
 * the player file's buffer and lists the history chain that begins at the record's head field.
 */
#include "maintenance/queries.h"

#include "database/club.h"
#include "reports/history_listing.h"

namespace golf {

void name_search(Screen& screen, const Club& club) {
  for (;;) {
    screen.blank_line();
    std::optional<std::string> answer = screen.ask("SEARCH... ENTER 1ST FEW CHAR OF NAME OR END ");
    if (!answer || *answer == kEndOfNames) return;
    // An empty answer would match every name, so it is asked again.
    if (answer->empty()) continue;
    for (int r = kFirstPlayerRecord; r <= club.record_count; ++r) {
      std::string_view name = club.names[r];
      if (name.starts_with(*answer)) screen.field(name).text("  ");
    }
    screen.text("** END LIST **").end_line();
  }
}

void show_player_history(Screen& screen, Club& club) {
  for (;;) {
    screen.blank_line();
    std::optional<std::string> answer = screen.ask("HISTORY... ENTER PLAYER NAME OR END ");
    if (!answer || *answer == kEndOfNames) return;
    std::optional<int> record = find_player(club.lookup(), *answer);
    if (!record) {
      screen.text(*answer).text(" NOT ON FILE").end_line();
      continue;
    }
    screen.clear();
    club.player_file.read(*record);
    screen.blank_line();
    screen.text("HISTORY FOR : ").field(player_name(club.player_file)).end_line();
    screen.blank_line();
    // The head comes from the record just read.
    list_history(screen, club.history, club.player_file.get_int(player_field::kHistoryHead));
  }
}

}  // namespace golf
