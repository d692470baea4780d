/*
 * Computes a handicap from the last ten slots. Non-empty scores are ranked worst first and the
 * worst few are dropped by count. The rest go through the three-score rule or the average rule,
 * each step recorded in one HandicapWorking that both the uncapped and capped entry points read.
 */
#include "scoring/handicap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace golf {

namespace {

// The first sorted position (1-based) that enters the average.
int first_counted(int valid_count) {
  // With 9 or 10 scores the worst three are dropped, with 6 to 8 the worst two, with 4 or 5 the
  // worst one.
  if (valid_count > 8) return 4;
  if (valid_count > 5) return 3;
  return 2;
}

}  // namespace

HandicapWorking work_out_handicap(const Last10& last10) {
  // The slots of the scores, empty ones set aside, ranked worst (highest)
  // first; among equal scores the older slot ranks first.
  std::array<int, kLastTenSlots> ranked{};
  HandicapWorking working;
  for (int slot = 0; slot < kLastTenSlots; ++slot)
    if (last10[static_cast<size_t>(slot)] != NO_SCORE)
      ranked[static_cast<size_t>(working.valid_count++)] = slot;
  std::stable_sort(ranked.begin(), ranked.begin() + working.valid_count, [&](int a, int b) {
    return last10[static_cast<size_t>(a)] > last10[static_cast<size_t>(b)];
  });
  if (working.valid_count < 3) return working;

  bool three = working.valid_count == 3;
  // With exactly three scores all count; for example 12, 15 and 20 sum to 47, and 47 × 0.94 ÷ 3 ≈
  // 14.73 rounds to 15.
  int first = three ? 1 : first_counted(working.valid_count);
  for (int position = first; position <= working.valid_count; ++position) {
    int slot = ranked[static_cast<size_t>(position - 1)];
    working.counted[static_cast<size_t>(slot)] = true;
    working.sum += last10[static_cast<size_t>(slot)];
    ++working.count;
  }
  if (three) {
    working.rule = HandicapWorking::Rule::kThreeScore;
    working.factor = THREE_SCORE_FACTOR;
    working.product = working.sum * working.factor / 3.0;
    working.result = three_score_rule(working.sum);
    working.handicap = std::min(working.result, MAX_HANDICAP);
    return working;
  }
  working.rule = HandicapWorking::Rule::kAverage;
  working.factor = AVERAGE_FACTOR;
  working.quotient = static_cast<double>(working.sum) / working.count;
  working.product = static_cast<float>(working.quotient * working.factor);
  // The average rule truncates toward zero: sum 60 over 6 scores gives 10, times 0.96 gives about
  // 9.6, stored as 9.
  working.result = static_cast<int16_t>(std::trunc(working.product));
  working.handicap = std::min(working.result, MAX_HANDICAP);
  return working;
}

int16_t compute_handicap(const Last10& last10) {
  return work_out_handicap(last10).result;
}

int16_t next_handicap(const Last10& last10) {
  return work_out_handicap(last10).handicap;
}

int16_t three_score_rule(int sum) {
  double handicap = sum * static_cast<double>(THREE_SCORE_FACTOR) / 3.0;
  return static_cast<int16_t>(std::nearbyint(handicap));  // halves to even
}

std::optional<int16_t> seed_score(int16_t handicap) {
  // Inverts the three-score rule for seeding: for example handicap 15 gives 15 ÷ 0.94 ≈ 15.96,
  // seeded as 16, and three 16s sum to 48, which the rule turns back into 48 × 0.94 ÷ 3 ≈ 15.04,
  // or 15.
  double seed = std::nearbyint(handicap / static_cast<double>(THREE_SCORE_FACTOR));
  if (seed < -32768 || seed > 32767) return std::nullopt;
  return static_cast<int16_t>(seed);
}

}  // namespace golf
