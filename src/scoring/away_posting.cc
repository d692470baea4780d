/*
 * Posts rounds played on other courses. Each pass asks for a player, the date, the score and the
 * club played. It then appends a history entry, pushes the score onto the last ten, writes the
 * record back and commits the round as its own unit. End of input at any prompt returns at once,
 * leaving that pass unstored.
 */
#include "scoring/away_posting.h"

#include "database/club.h"
#include "scoring/player_prompt.h"
#include "text/format.h"

namespace golf {

namespace {

void show_banner(Screen& screen) {
  screen.clear();
  screen.text("YOU MUST MANUALLY ADJUST AWAY SCORES TO OVER/UNDER PAR").end_line();
  screen.text("    ****  BE SURE TO APPLY ESC STROKE CONTROL ****").end_line();
  screen.blank_line();
}

}  // namespace

void post_away_scores(Screen& screen, Club& club) {
  show_banner(screen);
  for (;;) {
    club.begin_dialogue(DialogueStart::kAwayRounds);
    std::optional<int> record =
        ask_for_player(screen, "ENTER PLAYER NAME OR END ", " IS ", [&](const std::string& name) {
          return find_and_read_player(club.player_file, club.lookup(), name);
        });
    if (!record) return;
    PlayerWorkingSet player;
    unpack_player(club.player_file, player);
    std::optional<std::string> date = screen.ask("DATE PLAYED ");
    if (!date) return;
    std::optional<int16_t> score = screen.ask_number(" SCORE ");
    if (!score) return;
    std::optional<std::string> club_played = screen.ask(" CLUB PLAYED ");
    if (!club_played) return;
    // The full-history check comes after every answer is in, so a full file discards the typed
    // round, writes nothing, and goes back to the player prompt.
    if (club.history.full()) {
      screen.text("HISTORY FILE FULL").end_line();
      continue;
    }
    club.history.append(player.history_head, {*date, *club_played, *score});
    // The score enters the last ten exactly as typed; unlike home posting, no stroke-control
    // reduction is taken off here.
    push_last10(player.last10, *score);
    pack_player(player, club.player_file);
    club.player_file.write(*record);
    club.commit_unit("AWAY ROUND " + std::string(trim_blanks(player_name(club.player_file))) + " " +
                     std::string(trim_blanks(*date)) + " SCORE " + std::to_string(*score));
    show_banner(screen);
  }
}

}  // namespace golf
