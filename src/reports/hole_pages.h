// The pages of the season averages and of the round robin report: a title
// over the hole numbers, and lines of eighteen hole values with the sums of
// the front and back nine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/player_file.h"
#include "reports/report_pages.h"

namespace golf {

struct Club;

// Pages whose heading shows `title` at `title_column` over the hole numbers.
PagedPrintout hole_pages(TextOut& out, const std::string& posting_date, int title_column,
                         std::string_view title);

// Walks the players in name order for a hole report: reads each indexed
// player's record into GOLFDATA's buffer, makes the page test (before
// inactive players are skipped, so they can start a page), unpacks each
// active player into `player` and hands its record number to `visit`.
void for_each_active_player(Club& club, PagedPrintout& pages, PlayerWorkingSet& player,
                            const std::function<void(int record)>& visit);

struct NineSums {
  int64_t front = 0;  // holes 1-9
  int64_t back = 0;   // holes 10-18
};

template <typename HoleArray>
NineSums sum_nines(const HoleArray& holes) {
  NineSums sums;
  for (int hole = 0; hole < kHoles; ++hole)
    (hole < kNineHoles ? sums.front : sums.back) += holes[hole];
  return sums;
}

}  // namespace golf
