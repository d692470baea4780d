/*
 * Asks for a player by name until one on file is confirmed, reading that record into the GOLFDATA
 * buffer so the caller finds it there.
 */
#include "scoring/player_choice.h"

#include "database/club.h"
#include "database/name_index.h"

namespace golf {

std::optional<int> choose_player(Club& club, std::string_view prompt, std::string_view is_text) {
  Screen& screen = club.screen;
  for (;;) {
    std::string answer = screen.ask(prompt);
    if (answer == "END") return std::nullopt;
    std::optional<int> record = find_player(club, answer);
    if (!record) {
      screen.text(answer).text(" NOT ON FILE").end_line();
      continue;
    }
    club.data.read(*record);
    screen.text(is_text).field(player_name(club.data)).text("THE PLAYER YOU WANT?").end_line();
    // Any answer but Y goes back to asking for a name.
    if (screen.ask("Y/N") == "Y") return record;
  }
}

}  // namespace golf
