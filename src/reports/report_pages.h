// What every printed report shares: the walk over the players in name order,
// and pages that start with a heading and count their lines.
#pragma once

#include <functional>

#include "database/name_index.h"
#include "database/player_file.h"
#include "text/text_out.h"

namespace golf {

struct Club;

// Walks IndexRecords 2..index_count (the bound taken once) and calls `visit`
// with each entry's player record number, or 0 for an entry that names no
// player record.
void for_each_indexed_player(NameIndex& index, int record_count,
                             const std::function<void(int record)>& visit);

// The pages of one report section: page_number counts from 1, line_count
// the lines on the current page.
class PagedPrintout {
 public:
  // Prints the heading of page `page_number` after the page eject.
  using Heading = std::function<void(TextOut& out, int page_number)>;

  // A heading counts `heading_lines`; a page is full once more than
  // `last_line` lines are counted. Without `eject_first_page`, the first
  // page goes on the paper as it stands (a run that began with an eject).
  PagedPrintout(TextOut& out, Heading heading, int heading_lines, int last_line,
                bool eject_first_page = true);

  void start_page();
  // The page test: a new page when this one is full.
  void start_page_if_full() {
    if (line_count_ > last_line_) start_page();
  }
  void count_line() { ++line_count_; }

 private:
  TextOut& out_;
  Heading heading_;
  int heading_lines_;
  int last_line_;
  bool eject_first_page_;
  int page_number_ = 0;
  int line_count_ = 0;
};

// Which players a printed list shows.
enum class Listed { kAllPlayers, kActivePlayers };

// Walks the players in name order for a printed list: the page test comes
// at every index entry, before a player is read or left out (one left out
// can still start a page); each player listed is read into GOLFDATA's
// buffer and its record number handed to `visit`.
void for_each_listed_player(Club& club, PagedPrintout& pages, Listed listed,
                            const std::function<void(int record)>& visit);

// The same over the active players, each unpacked into `player` first.
void for_each_active_player(Club& club, PagedPrintout& pages, PlayerWorkingSet& player,
                            const std::function<void(int record)>& visit);

}  // namespace golf
