#include "maintenance/season_end.h"

#include "database/club.h"
#include "database/posting_log.h"

namespace golf {

namespace {

void clear_player_year(PlayerWorkingSet& player, Club& club) {
  player.over_par_totals.fill(0);
  club.player_file.set_int(player_field::kPrevAverage, player.average);
  player.average = 0;
  player.year_best = NO_BEST;
  player.games = 0;
  player.history_head = 0;
  player.wins = 0;
  pack_player(player, club.player_file);
}

// The history file goes in the same unit as the records that no longer
// point into it: the journal stores both or neither.
void delete_history(Club& club) {
  club.history.remove();
  club.commit_unit();
}

}  // namespace

bool clear_year_totals(Screen& screen, Club& club) {
  if (screen.ask("DO YOU WANT TO CLEAR THE YEAR TOTALS? Y/N") != std::optional<std::string>("Y"))
    return false;
  log_year_clear(club.posting_log);
  PlayerWorkingSet player;
  for (int r = kFirstPlayerRecord; r <= club.record_count; ++r) {
    club.player_file.read(r);
    unpack_player(club.player_file, player);
    if (player.games != 0)
      clear_player_year(player, club);
    else if (player.history_head != 0)
      club.player_file.set_int(player_field::kHistoryHead, 0);  // its chain goes with the file
    else
      continue;
    club.player_file.write(r);
  }
  delete_history(club);
  return true;
}

bool purge_history(Screen& screen, Club& club) {
  if (screen.ask(" DO YOU WANT TO REMOVE THE HISTORY FILE? Y/N") != std::optional<std::string>("Y"))
    return false;
  for (int r = kFirstPlayerRecord; r <= club.record_count; ++r) {
    club.player_file.read(r);
    club.player_file.set_int(player_field::kHistoryHead, 0);
    club.player_file.write(r);
  }
  delete_history(club);
  return true;
}

}  // namespace golf
