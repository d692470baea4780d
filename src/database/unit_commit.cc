/*
 * Commits a unit of work by ordering its file changes, appending it to the journal and only then
 * making it in place. A failure after the append is reported as KeptInJournal. `append_lines`
 * builds the append-to-text-file change that such a unit carries, and `commit_changes` runs the
 * whole path with recovery doing the in-place step.
 */
#include "database/unit_commit.h"

#include <algorithm>

#include "database/club_files.h"
#include "storage/file_error.h"

namespace golf {

void commit_to_journal(Journal& journal, Unit& unit,
                       const std::function<void(const Unit& ordered)>& make_in_place) {
  auto earlier = [](const FileChange& a, const FileChange& b) {
    return write_order_of(a.file) < write_order_of(b.file);
  };
  // The stable sort keeps changes to the same file in the order they were made. An already ordered
  // unit is left untouched.
  if (!std::is_sorted(unit.begin(), unit.end(), earlier))
    std::stable_sort(unit.begin(), unit.end(), earlier);
  // The unit reaches the journal before any in-place write, so a failure past this point leaves it
  // stored for the next start.
  journal.append(unit);
  try {
    make_in_place(unit);
  } catch (const FileError& error) {
    throw KeptInJournal(error);  // stored: the next start finishes it
  }
}

void append_lines(Env& env, const std::string& folder, std::string_view name, std::string lines,
                  Unit& unit) {
  if (lines.empty()) return;
  std::string path = path_in(folder, name);
  int64_t end = 0;
  if (env.exists(path)) {
    std::unique_ptr<File> file = env.open_to_read(path);
    end = file->size();
    char last = '\n';
    // An empty file counts as ending with a line end, so nothing is prefixed.
    if (end > 0) file->read(end - 1, &last, 1);
    // Example: a file ending "ABC" with lines "XYZ\n" is written "\nXYZ\n" at its end. A missing
    // file is written from offset 0 unchanged.
    if (last != '\n') lines = '\n' + lines;
  }
  unit.push_back({FileChange::Kind::kWrite, std::string(name), end, std::move(lines)});
}

void commit_changes(Env& env, const std::string& folder, Unit unit) {
  Journal journal = club_journal(env, folder);
  journal.open();
  // The ordered unit is ignored: recovery replays what the journal now holds.
  commit_to_journal(journal, unit, [&](const Unit&) { journal.recover(); });
}

}  // namespace golf
