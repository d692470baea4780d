/*
 * Copies the club files into a fresh folder and puts such a copy back through the journal.
 * backup_club copies each listed club file that exists and syncs the files and both folders;
 * restore_club turns the copy into one unit of truncates, writes and removes, commits it, then
 * applies it by recovery. The two tools lock first, check with check_club_files, and print their
 * result on standard output.
 */
#include "tools/club_backup.h"

#include <cstdio>
#include <memory>

#include "database/club_files.h"
#include "runtime/format.h"
#include "storage/journal.h"
#include "tools/club_access.h"
#include "tools/club_check.h"

namespace golf {

namespace {

std::string new_backup_folder(Env& env, const std::string& parent) {
  std::string base = path_in(parent, "golf-backup-" + local_time_stamp());
  std::string path = base;
  // A false from create_folder moves to the next name: base, then base-2, base-3 and so on.
  for (int n = 2; !env.create_folder(path); ++n) path = base + "-" + std::to_string(n);
  return path;
}

std::string read_whole(Env& env, const std::string& path) {
  return read_all(*env.open_to_read(path));
}

}  // namespace

std::string backup_club(Env& env, const std::string& folder, const std::string& parent) {
  std::string target = new_backup_folder(env, parent);
  for (const std::string& name : club_file_names()) {
    std::string from = path_in(folder, name);
    if (!env.exists(from)) continue;
    std::unique_ptr<File> copy = env.open(path_in(target, name));
    copy->write(0, read_whole(env, from));
    copy->sync();
  }
  // Syncing the new folder keeps the names of its files; syncing the parent keeps the new folder
  // itself, with an empty parent meaning the current folder.
  env.sync_folder(target);
  env.sync_folder(parent.empty() ? "." : parent);
  return target;
}

bool holds_club_files(Env& env, const std::string& folder) {
  for (const std::string& name : club_file_names()) {
    std::string path = path_in(folder, name);
    // An empty file does not count as a club file.
    if (env.exists(path) && env.open_to_read(path)->size() > 0) return true;
  }
  return false;
}

void restore_club(Env& env, const std::string& backup, const std::string& folder) {
  Unit unit;
  for (const std::string& name : club_file_names()) {
    std::string from = path_in(backup, name);
    if (env.exists(from)) {
      // Truncating first leaves no tail of an old file longer than the copy.
      unit.push_back({FileChange::Kind::kTruncate, name, 0, {}});
      unit.push_back({FileChange::Kind::kWrite, name, 0, read_whole(env, from)});
    } else if (env.exists(path_in(folder, name))) {
      unit.push_back({FileChange::Kind::kRemove, name, 0, {}});
    }
  }
  // Committed whole to the journal first; applying it is a recovery.
  Journal journal(env, folder, club_file_names());
  journal.open();
  // Appending commits the whole unit; only then does recover apply it to the club files.
  journal.append(unit);
  journal.recover();
}

int backup_tool(Env& env, const std::string& folder, const std::string& parent) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  std::string target = backup_club(env, folder, parent);
  // The copy in the new folder is checked, not the club it came from.
  if (show_problems(check_club_files(env, target))) return 1;
  std::printf("BACKUP IN %s\n", target.c_str());
  return 0;
}

int restore_tool(Env& env, const std::string& folder, const std::string& backup, bool replace) {
  auto lock = lock_club(env, folder);
  if (!lock) return 1;
  if (show_problems(check_club_files(env, backup))) {
    std::printf("THE BACKUP IS NOT SOUND: NOTHING RESTORED\n");
    return 1;
  }
  apply_pending_journal(env, folder);
  // With replace the refusal is skipped and the club files are overwritten.
  if (!replace && holds_club_files(env, folder)) {
    std::printf("THE CLUB FILES EXIST: RESTORE --replace REPLACES THEM\n");
    return 1;
  }
  restore_club(env, backup, folder);
  std::printf("CLUB FILES RESTORED FROM %s\n", backup.c_str());
  return 0;
}

}  // namespace golf
