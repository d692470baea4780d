/*
 * Runs golf backup and golf restore, each taking the club lock first, saying every problem, and
 * returning 1 on refusal or failure and 0 on success. A backup is made by backup_club and judged
 * by its problems; a restore verifies the backup, applies a pending journal, saves club files it
 * would replace with automatic_backup, then restores and remakes the site with
 * follow_up_tool_unit.
 */
#include "tools/backup_tool.h"

#include <cstdio>

#include "database/club_backup.h"
#include "database/club_files.h"
#include "storage/file_error.h"
#include "tools/club_access.h"

namespace golf {

int backup_tool(Env& env, const std::string& folder, const std::string& parent) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  Backup backup = backup_club(env, folder, parent);
  if (show_problems(backup.problems)) {
    say("THE COPY IS NOT SOUND: LEFT AS " + backup.folder);
    return 1;
  }
  say("BACKUP IN " + backup.folder);
  return 0;
}

int restore_tool(Env& env, const std::string& folder, const std::string& backup, bool replace) {
  // The lock is a club file: where there was none, a refused restore takes
  // back the empty one locking made.
  std::string players = path_in(folder, club_file::kPlayers);
  // Noted before locking, since taking the lock can make an empty players file.
  bool had_players = env.exists(players);
  auto lock = lock_club(env, folder);
  if (!lock) return 1;
  auto refuse = [&] {
    // The players file is removed only when none existed before and it is still empty.
    if (!had_players && env.open_to_read(players)->size() == 0) env.remove(players);
    return 1;
  };
  try {
    if (show_problems(verify_backup(env, backup))) {
      say("THE BACKUP IS NOT SOUND: NOTHING RESTORED");
      return refuse();
    }
  } catch (const FileError&) {
    // A read error while verifying still takes back the file locking made, then goes on up.
    refuse();
    throw;
  }
  // Applied before the files are looked at, so the test below sees what an interrupted unit left.
  if (!apply_pending_journal(env, folder)) return 1;
  if (any_club_file_has_bytes(env, folder)) {
    if (!replace) {
      say("THE CLUB FILES EXIST: RESTORE --replace REPLACES THEM");
      return 1;
    }
    Backup saved = automatic_backup(env, folder);
    if (show_problems(saved.problems)) {
      say("THE CLUB FILES COULD NOT BE SAVED: NOTHING RESTORED");
      return 1;
    }
    say("CLUB FILES SAVED IN " + saved.folder);
  }
  restore_club(env, backup, folder);
  say("CLUB FILES RESTORED FROM " + backup);
  follow_up_tool_unit(env, folder);
  return 0;
}

}  // namespace golf
