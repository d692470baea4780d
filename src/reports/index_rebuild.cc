/*
 * Brings the name index up to date, echoing each step's progress on the screen.
 */
#include "reports/index_rebuild.h"

#include <string>

namespace golf {

void rebuild_name_index(Screen& screen, NameIndex& index, const NameTable& names,
                        int record_count) {
  // A current index is left alone and nothing is shown on the screen.
  if (index.is_current(record_count)) return;
  index.rebuild(names, record_count, [&](NameIndex::Step step, int players) {
    switch (step) {
      case NameIndex::Step::kSorting:
        screen.text("SORTING");
        break;
      case NameIndex::Step::kWriting:
        screen.text("WRITING INX");
        break;
      case NameIndex::Step::kSorted:
      case NameIndex::Step::kWritten:
        // One dot per player: 12 players give "............" after SORTING and again after WRITING
        // INX.
        screen.text(std::string(static_cast<size_t>(players), '.'));
        break;
    }
  });
}

}  // namespace golf
