#include "scoring/handicap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace golf {

namespace {

// The first sorted position (1-based) that enters the average.
int first_counted(int valid_count) {
  if (valid_count > 8) return 4;
  if (valid_count > 5) return 3;
  return 2;
}

}  // namespace

int16_t compute_handicap(const Last10& last10) {
  // Empty slots are set aside before the scores are ranked.
  std::array<int, kLastTenSlots> scores{};
  int valid_count = 0;
  for (int16_t value : last10)
    if (value != NO_SCORE) scores[static_cast<size_t>(valid_count++)] = value;
  std::sort(scores.begin(), scores.begin() + valid_count, std::greater<>());
  if (valid_count < 3) return NO_SCORE;

  if (valid_count == 3) {
    return three_score_rule(scores[0] + scores[1] + scores[2]);
  }
  int first = first_counted(valid_count);
  int sum = 0;
  for (int position = first; position <= valid_count; ++position) sum += scores[position - 1];
  double average = static_cast<double>(sum) / (valid_count - first + 1);
  auto product = static_cast<float>(average * static_cast<double>(AVERAGE_FACTOR));
  return static_cast<int16_t>(std::trunc(product));
}

int16_t three_score_rule(int sum) {
  double handicap = sum * static_cast<double>(THREE_SCORE_FACTOR) / 3.0;
  return static_cast<int16_t>(std::nearbyint(handicap));  // halves to even
}

std::optional<int16_t> seed_score(int16_t handicap) {
  double seed = std::nearbyint(handicap / static_cast<double>(THREE_SCORE_FACTOR));
  if (seed < -32768 || seed > 32767) return std::nullopt;
  return static_cast<int16_t>(seed);
}

}  // namespace golf
