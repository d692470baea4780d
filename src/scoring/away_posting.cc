#include "scoring/away_posting.h"

#include "database/club.h"
#include "database/history_file.h"
#include "database/name_index.h"

namespace golf {

namespace {

void show_banner(Screen& screen) {
  screen.clear();
  screen.text("YOU MUST MANUALLY ADJUST AWAY SCORES TO OVER/UNDER PAR").end_line();
  screen.text("    ****  BE SURE TO APPLY ESC STROKE CONTROL ****").end_line();
  screen.blank_line();
}

// Asks for a player until one is found and confirmed; nullopt on "END".
std::optional<int> choose_player(Club& club) {
  Screen& screen = club.screen;
  for (;;) {
    std::string answer = screen.ask("ENTER PLAYER NAME OR END ");
    if (answer == "END") return std::nullopt;
    std::optional<int> record = find_player(club, answer);
    if (!record) {
      screen.text(answer).text(" NOT ON FILE").end_line();
      continue;
    }
    club.data.read(*record);
    screen.text(" IS ").text(player_name(club.data)).text("THE PLAYER YOU WANT?").end_line();
    if (screen.ask("Y/N") == "Y") return record;
  }
}

}  // namespace

void post_away_scores(Club& club) {
  Screen& screen = club.screen;
  show_banner(screen);
  for (;;) {
    std::optional<int> record = choose_player(club);
    if (!record) return;
    unpack_player(club.data, club.player);
    std::string date = screen.ask("DATE PLAYED ");
    int16_t score = screen.ask_number(" SCORE ");
    std::string club_played = screen.ask(" CLUB PLAYED ");
    if (history_full(club)) {
      screen.text("HISTORY FILE FULL").end_line();
      continue;
    }
    append_history(club, score, date, club_played);
    PlayerWorkingSet& player = club.player;
    std::copy(player.last10.begin() + 1, player.last10.end(), player.last10.begin());
    player.last10[9] = score;
    pack_player(player, club.data);
    club.data.write(*record);
    club.sync();
    show_banner(screen);
  }
}

}  // namespace golf
