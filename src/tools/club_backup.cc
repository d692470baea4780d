#include "tools/club_backup.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "database/club.h"
#include "storage/file_error.h"
#include "runtime/format.h"
#include "storage/journal.h"

namespace golf {

namespace {

std::string new_backup_folder(const std::string& parent) {
  std::string base = path_in(parent, "golf-backup-" + local_time_stamp());
  std::string path = base;
  for (int n = 2;; ++n) {
    if (mkdir(path.c_str(), 0755) == 0) return path;
    if (errno != EEXIST) throw FileError(path, errno);
    path = base + "-" + std::to_string(n);
  }
}

}  // namespace

std::string backup_club(Env& env, const std::string& folder, const std::string& parent) {
  std::string target = new_backup_folder(parent);
  for (const std::string& name : Club::file_names()) {
    std::string from = path_in(folder, name);
    if (!env.exists(from)) continue;
    std::unique_ptr<File> copy = env.open(path_in(target, name));
    copy->write(0, read_all(*env.open(from)));
    copy->sync();
  }
  env.sync_folder(target);
  env.sync_folder(parent.empty() ? "." : parent);
  return target;
}

bool holds_club_files(Env& env, const std::string& folder) {
  for (const std::string& name : Club::file_names()) {
    std::string path = path_in(folder, name);
    if (env.exists(path) && env.open(path)->size() > 0) return true;
  }
  return false;
}

void restore_club(Env& env, const std::string& backup, const std::string& folder) {
  Unit unit;
  for (const std::string& name : Club::file_names()) {
    std::string from = path_in(backup, name);
    if (env.exists(from)) {
      unit.push_back({FileChange::Kind::kTruncate, name, 0, {}});
      unit.push_back({FileChange::Kind::kWrite, name, 0, read_all(*env.open(from))});
    } else if (env.exists(path_in(folder, name))) {
      unit.push_back({FileChange::Kind::kRemove, name, 0, {}});
    }
  }
  // Committed whole to the journal first; applying it is a recovery.
  Journal journal(env, folder, Club::file_names());
  journal.open();
  journal.append(unit);
  journal.recover();
}

}  // namespace golf
