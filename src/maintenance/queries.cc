#include "maintenance/queries.h"

#include "database/club.h"
#include "database/history_file.h"
#include "database/name_index.h"

namespace golf {

void name_search(Club& club) {
  Screen& screen = club.screen;
  for (;;) {
    screen.blank_line();
    std::string answer = screen.ask("SEARCH... ENTER 1ST FEW CHAR OF NAME OR END ");
    if (answer == "END") return;
    if (answer.empty()) continue;
    for (int r = 2; r <= club.record_count; ++r) {
      const std::string& name = club.names[r];
      if (name.starts_with(answer)) screen.field(name).text("  ");
    }
    screen.text("** END LIST **").end_line();
  }
}

void show_player_history(Club& club) {
  Screen& screen = club.screen;
  for (;;) {
    screen.blank_line();
    std::string answer = screen.ask("HISTORY... ENTER PLAYER NAME OR END ");
    if (answer == "END") return;
    std::optional<int> record = find_player(club, answer);
    if (!record) {
      screen.text(answer).text(" NOT ON FILE").end_line();
      continue;
    }
    screen.clear();
    club.data.read(*record);
    screen.blank_line();
    screen.text("HISTORY FOR : ").field(player_name(club.data)).end_line();
    screen.blank_line();
    bool whole =
        walk_history(club, club.data.get_int(player_field::kHistoryHead),
                     [&](const HistoryEntry& entry) { write_history_line(screen, entry); });
    if (!whole) screen.text(kHistoryChainBroken).end_line();
  }
}

}  // namespace golf
