#include "maintenance/season_end.h"

#include "database/club.h"
#include "database/club_backup.h"
#include "database/posting_log.h"
#include "storage/file_error.h"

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

// A backup of the club files in backups/ before the season's records go,
// without a word; when it cannot be made, one line says why and the
// operation goes on.
void save_backup_first(Screen& screen, Club& club) {
  std::string failure;
  try {
    Backup backup = automatic_backup(club.env, club.folder);
    if (!backup.problems.empty()) failure = "the copy is not sound: " + backup.problems.front();
  } catch (const FileError& error) {
    failure = error.what();
  }
  if (!failure.empty()) screen.text("BACKUP: ").text(failure).end_line();
}

// The history file goes in the same unit as the records that no longer
// point into it: the journal stores both or neither.
void delete_history(Club& club, std::string_view what) {
  club.history.remove();
  club.commit_unit(what);
}

}  // namespace

bool clear_year_totals(Screen& screen, Club& club) {
  if (screen.ask("DO YOU WANT TO CLEAR THE YEAR TOTALS? Y/N") != std::optional<std::string>("Y"))
    return false;
  save_backup_first(screen, club);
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
  delete_history(club, "YEAR TOTALS CLEARED");
  return true;
}

bool purge_history(Screen& screen, Club& club) {
  if (screen.ask(" DO YOU WANT TO REMOVE THE HISTORY FILE? Y/N") != std::optional<std::string>("Y"))
    return false;
  save_backup_first(screen, club);
  for (int r = kFirstPlayerRecord; r <= club.record_count; ++r) {
    club.player_file.read(r);
    club.player_file.set_int(player_field::kHistoryHead, 0);
    club.player_file.write(r);
  }
  delete_history(club, "HISTORY PURGED");
  return true;
}

}  // namespace golf
