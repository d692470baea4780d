/*
 * Renames the journal of the club in a folder out of the way when it is damaged, while holding the
 * club's lock. A journal counts as damaged when it is larger than kMaxBytes or its decoding
 * reports a damaged position. A missing or sound journal is refused with exit status 1.
 */
#include "tools/journal_tool.h"

#include <cstdio>
#include <memory>

#include "database/club_files.h"
#include "storage/journal.h"
#include "text/format.h"
#include "tools/club_access.h"

namespace golf {

int set_journal_aside(Env& env, const std::string& folder) {
  auto lock = lock_club(env, folder);
  if (!lock) return 1;
  std::string journal = path_in(folder, Journal::kName);
  // Damaged, or longer than a journal can be: set aside.
  bool damaged = false;
  // No journal at all is taken as not damaged, and so is refused.
  if (env.exists(journal)) {
    std::unique_ptr<File> file = env.open_to_read(journal);
    damaged = file->size() > Journal::kMaxBytes ||
              club_journal(env, folder).decode(read_all(*file)).damaged_at >= 0;
  }
  if (!damaged) {
    say(std::string(Journal::kName) + " IS NOT DAMAGED: NOTHING SET ASIDE");
    return 1;
  }
  // Each name is tried through the rename itself, so the name that comes back is the one the
  // journal now has.
  std::string name = first_free_name(
      std::string(Journal::kName) + ".damaged-" + local_time_stamp(), "",
      [&](const std::string& taken) { return env.rename(journal, path_in(folder, taken)); });
  // The folder is synced so that the rename is on disk before success is reported.
  env.sync_folder(folder);
  say(std::string(Journal::kName) + " SET ASIDE AS " + name);
  return 0;
}

}  // namespace golf
