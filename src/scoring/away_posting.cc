#include "scoring/away_posting.h"

#include "database/club.h"
#include "database/history_file.h"
#include "scoring/player_choice.h"

namespace golf {

namespace {

void show_banner(Screen& screen) {
  screen.clear();
  screen.text("YOU MUST MANUALLY ADJUST AWAY SCORES TO OVER/UNDER PAR").end_line();
  screen.text("    ****  BE SURE TO APPLY ESC STROKE CONTROL ****").end_line();
  screen.blank_line();
}

}  // namespace

void post_away_scores(Club& club) {
  Screen& screen = club.screen;
  show_banner(screen);
  for (;;) {
    std::optional<int> record = choose_player(club, "ENTER PLAYER NAME OR END ", " IS ");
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
    push_last10(player.last10, score);
    pack_player(player, club.data);
    club.data.write(*record);
    club.sync();
    show_banner(screen);
  }
}

}  // namespace golf
