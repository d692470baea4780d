// The season per hole: the sums of the nines, a season average, and the
// club's holes over its players with their ranking by difficulty. The
// season averages print them and the web pages show them.
#pragma once

#include <array>
#include <cstdint>

#include "database/player_file.h"

namespace golf {

// Hole totals over a season, too wide for 16 bits once a club's are summed.
using HoleTotals = std::array<int64_t, kHoles>;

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

// Strokes over par a game over `games` games, rounded to the nearest (a
// half to the even one).
int64_t season_average(const HoleTotals& holes, int64_t games);

// The club's holes: every active player with games adds their totals over
// par and their games (a player without games adds nothing).
struct ClubHoles {
  HoleTotals over_par{};
  int64_t games = 0;
  void add(const PlayerWorkingSet& player);
};

// Ranks the holes from 1 (the highest total over par) to 18; among equal
// totals the scan order 3, 6, 9, ..., 16 decides.
std::array<int, kHoles> rank_holes(const HoleTotals& totals);

}  // namespace golf
