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
    std::printf("THE COPY IS NOT SOUND: LEFT AS %s\n", backup.folder.c_str());
    return 1;
  }
  std::printf("BACKUP IN %s\n", backup.folder.c_str());
  return 0;
}

int restore_tool(Env& env, const std::string& folder, const std::string& backup, bool replace) {
  // The lock is a club file: where there was none, a refused restore takes
  // back the empty one locking made.
  std::string players = path_in(folder, club_file::kPlayers);
  bool had_players = env.exists(players);
  auto lock = lock_club(env, folder);
  if (!lock) return 1;
  auto refuse = [&] {
    if (!had_players && env.open_to_read(players)->size() == 0) env.remove(players);
    return 1;
  };
  try {
    if (show_problems(verify_backup(env, backup))) {
      std::printf("THE BACKUP IS NOT SOUND: NOTHING RESTORED\n");
      return refuse();
    }
  } catch (const FileError&) {
    refuse();
    throw;
  }
  if (!apply_pending_journal(env, folder)) return 1;
  if (holds_club_files(env, folder)) {
    if (!replace) {
      std::printf("THE CLUB FILES EXIST: RESTORE --replace REPLACES THEM\n");
      return 1;
    }
    Backup saved = automatic_backup(env, folder);
    if (show_problems(saved.problems)) {
      std::printf("THE CLUB FILES COULD NOT BE SAVED: NOTHING RESTORED\n");
      return 1;
    }
    std::printf("CLUB FILES SAVED IN %s\n", saved.folder.c_str());
  }
  restore_club(env, backup, folder);
  std::printf("CLUB FILES RESTORED FROM %s\n", backup.c_str());
  return 0;
}

}  // namespace golf
