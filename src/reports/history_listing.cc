/*
 * Prints a player's history chain, one line per entry, with a marker when the chain breaks.
 */
#include "reports/history_listing.h"

namespace golf {

void list_history(TextOut& out, HistoryFile& history, int head) {
  // walk returns false on a broken link; the entries already printed stay on the page.
  bool whole = history.walk(head, [&](const HistoryEntry& entry) {
    out.field(entry.date).text("  ").field(entry.club).text("  ").number(entry.score).end_line();
  });
  if (!whole) out.text("** HISTORY CHAIN BROKEN **").end_line();
}

}  // namespace golf
