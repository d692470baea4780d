/*
 * Reads GOLF.UNDO for the tools and takes units back through it. Reading refuses a log over the
 * size limit before decoding it. Only a log that decodes without a problem is then checked against
 * the record files' current lengths. Taking back gathers the changes of every chosen entry into
 * one unit, together with the log's truncation and the GOLFPOST lines, and commits that unit at
 * once.
 */
#include "database/club_undo.h"

#include <ctime>

#include "database/club_files.h"
#include "database/unit_commit.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "text/format.h"

namespace golf {

namespace {

int64_t length_of(Env& env, const std::string& path) {
  // kNoFile marks a missing file, so the fit check can tell it apart from an empty one.
  return env.exists(path) ? env.open_to_read(path)->size() : kNoFile;
}

}  // namespace

UndoLogContents read_undo_log(Env& env, const std::string& folder) {
  std::string path = path_in(folder, club_file::kUndo);
  // No log means no entries and no problem.
  if (!env.exists(path)) return {};
  std::unique_ptr<File> file = env.open_to_read(path);
  if (file->size() > kMaxUndoLogBytes)
    return {{},
            std::string(club_file::kUndo) + ": " + std::to_string(file->size()) +
                " bytes, more than an undo log holds",
            {}};
  UndoLogContents log = decode_undo_log(read_all(*file));
  if (log.problem.empty())
    log.problem = undo_log_misfit(log, undo_log_files(), [&](const std::string& name) {
      return length_of(env, path_in(folder, name));
    });
  return log;
}

std::string undo_line(const UndoEntry& entry) {
  return local_date_time(static_cast<std::time_t>(entry.time)) + "  " + entry.what;
}

void take_back_units(Env& env, const std::string& folder, const UndoLogContents& log,
                     size_t count) {
  Unit unit;
  std::string taken_back;
  for (size_t i = 0; i < count; ++i) {
    // With i = 0 this is the newest entry, so the changes are gathered newest first.
    const UndoEntry& entry = log.entries[log.entries.size() - 1 - i].entry;
    Unit changes = take_back(entry);
    unit.insert(unit.end(), changes.begin(), changes.end());
    taken_back += "TAKEN BACK: " + entry.what + "\n";
  }
  // The entries taken back go; with none left, the log starts again.
  int64_t undo_length = count < log.entries.size() ? log.entries[log.entries.size() - count].at : 0;
  unit.push_back({FileChange::Kind::kTruncate, club_file::kUndo, undo_length, {}});
  append_lines(env, folder, club_file::kPostingLog, std::move(taken_back), unit);
  commit_changes(env, folder, std::move(unit));
}

}  // namespace golf
