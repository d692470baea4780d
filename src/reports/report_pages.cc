/*
 * Walks the name index in order and keeps pages of a report. for_each_listed_player puts the page
 * test at every index entry, then reads each record and filters inactive players.
 * for_each_active_player also unpacks each record into a working set. PagedPrintout counts lines
 * and starts a new page with an eject and a heading when the count passes the last line.
 */
#include "reports/report_pages.h"

#include "database/club.h"

namespace golf {

void for_each_indexed_player(NameIndex& index, int record_count,
                             const std::function<void(int record)>& visit) {
  // The bound is read once, so entries added during the walk are not visited.
  int bound = index.count();
  for (int k = kFirstIndexEntry; k <= bound; ++k) visit(index.entry(k, record_count));
}

void for_each_listed_player(Club& club, PagedPrintout& pages, Listed listed,
                            const std::function<void(int record)>& visit) {
  RecordFile& player_file = club.player_file;
  for_each_indexed_player(club.index, club.record_count, [&](int r) {
    // The page test comes before the empty-entry and inactive checks, so a full page breaks even
    // at an entry that prints nothing.
    pages.start_page_if_full();
    if (r == 0) return;
    player_file.read(r);
    if (listed == Listed::kActivePlayers && !is_active(player_file)) return;
    visit(r);
  });
}

void for_each_active_player(Club& club, PagedPrintout& pages, PlayerWorkingSet& player,
                            const std::function<void(int record)>& visit) {
  for_each_listed_player(club, pages, Listed::kActivePlayers, [&](int r) {
    // Unpacking follows the read in for_each_listed_player, so `player` always matches record r.
    unpack_player(club.player_file, player);
    visit(r);
  });
}

PagedPrintout::PagedPrintout(TextOut& out, Heading heading, int heading_lines, int last_line,
                             bool eject_first_page)
    : out_(out),
      heading_(std::move(heading)),
      heading_lines_(heading_lines),
      last_line_(last_line),
      eject_first_page_(eject_first_page) {}

void PagedPrintout::start_page() {
  page_number_ += 1;
  // Every page after the first starts with an eject; the first does only when eject_first_page is
  // set.
  if (page_number_ > 1 || eject_first_page_) out_.text("\f").end_line();
  heading_(out_, page_number_);
  // The count restarts at the heading's lines, not at 0, so the heading counts toward last_line.
  line_count_ = heading_lines_;
}

}  // namespace golf
