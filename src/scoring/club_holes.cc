/*
 * Builds the season's hole figures: a club's per-hole totals over par summed from its players, a
 * per-game season average, and a difficulty ranking of the holes with a fixed tie-break.
 */
#include "scoring/club_holes.h"

#include "text/format.h"

namespace golf {

namespace {

// Ties go to the hole this order reaches first, because only a strictly greater total replaces the
// candidate; with holes 3 and 6 equal, hole 3 takes the higher rank.
constexpr int kScanOrder[kHoles] = {3, 6, 9, 12, 15, 18, 2, 5, 8, 11, 14, 17, 1, 4, 7, 10, 13, 16};

}  // namespace

int64_t season_average(const HoleTotals& holes, int64_t games) {
  NineSums sums = sum_nines(holes);
  return round_half_even(sums.front + sums.back, games);
}

void ClubHoles::add(const PlayerWorkingSet& player) {
  if (player.games == 0) return;
  for (int hole = 0; hole < kHoles; ++hole)
    over_par[static_cast<size_t>(hole)] += player.over_par_totals[static_cast<size_t>(hole)];
  games += player.games;
}

std::array<int, kHoles> rank_holes(const HoleTotals& totals) {
  std::array<int, kHoles> ranks{};
  std::array<bool, kHoles> ranked{};
  for (int rank = 1; rank <= kHoles; ++rank) {
    int candidate = -1;
    for (int hole : kScanOrder) {
      int i = hole - 1;
      if (ranked[i]) continue;
      if (candidate < 0 || totals[i] > totals[candidate]) candidate = i;
    }
    ranks[candidate] = rank;
    ranked[candidate] = true;
  }
  return ranks;
}

}  // namespace golf
