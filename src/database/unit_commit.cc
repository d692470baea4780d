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
  if (!std::is_sorted(unit.begin(), unit.end(), earlier))
    std::stable_sort(unit.begin(), unit.end(), earlier);
  journal.append(unit);
  try {
    make_in_place(unit);
  } catch (const FileError& error) {
    throw KeptInJournal(error);  // stored: the next start finishes it
  }
}

void commit_changes(Env& env, const std::string& folder, Unit unit) {
  Journal journal = club_journal(env, folder);
  journal.open();
  commit_to_journal(journal, unit, [&](const Unit&) { journal.recover(); });
}

}  // namespace golf
