#include "tools/club_access.h"

#include <cerrno>
#include <cstdio>

#include "database/club_files.h"
#include "storage/file_error.h"
#include "storage/journal.h"

namespace golf {

std::unique_ptr<Lock> lock_club(Env& env, const std::string& folder) {
  std::unique_ptr<Lock> lock = env.lock(path_in(folder, club_file::kPlayers));
  if (!lock) std::printf("THE CLUB FILES ARE IN USE\n");
  return lock;
}

std::unique_ptr<Lock> open_club(Env& env, const std::string& folder, bool apply_journal) {
  std::string players = path_in(folder, club_file::kPlayers);
  if (!env.exists(players)) throw FileError(players, ENOENT);
  std::unique_ptr<Lock> lock = lock_club(env, folder);
  if (lock && apply_journal && !apply_pending_journal(env, folder)) return nullptr;
  return lock;
}

bool apply_pending_journal(Env& env, const std::string& folder) {
  Journal::Recovery recovery = Journal(env, folder, club_file_names()).recover();
  if (recovery.damaged()) std::printf("%s\n", journal_damage_message(recovery.damaged_at).c_str());
  return !recovery.damaged();
}

bool show_problems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  return !problems.empty();
}

}  // namespace golf
