// The handicap from a player's last ten scores.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "database/player_file.h"

namespace golf {

// 0.94 and 0.96 as the single-precision values the handicaps were always
// computed with: they decide results that fall on a whole number or a half.
inline constexpr float THREE_SCORE_FACTOR = std::bit_cast<float>(0x3F70A3D5u);
inline constexpr float AVERAGE_FACTOR = std::bit_cast<float>(0x3F75C28Eu);

// How the handicap comes out of the last ten, step by step: what the
// report stores and what a player's web page explains are one computation.
struct HandicapWorking {
  enum class Rule { kTooFewScores, kThreeScore, kAverage };
  Rule rule = Rule::kTooFewScores;
  int valid_count = 0;
  std::array<bool, kLastTenSlots> counted{};  // by slot, in stored order
  int sum = 0;                                // of the scores counted
  int count = 0;                              // the scores counted
  double quotient = 0;                        // the average rule: sum / count
  double factor = 0;                          // the factor exactly as stored
  // The three-score rule: sum × factor ÷ 3; the average rule: quotient ×
  // factor, as the single-precision number it is rounded to.
  double product = 0;
  int16_t result = NO_SCORE;    // what the rule gives, not capped
  int16_t handicap = NO_SCORE;  // the result capped at MAX_HANDICAP
};
HandicapWorking work_out_handicap(const Last10& last10);

// NO_SCORE with fewer than three scores; otherwise the three-score rule
// (rounded to nearest) or the average of the best scores (whole part).
// Not capped.
int16_t compute_handicap(const Last10& last10);

// The handicap a report run stores: compute_handicap capped at MAX_HANDICAP.
int16_t next_handicap(const Last10& last10);

// The three-score rule over the sum of three scores, rounded to nearest.
int16_t three_score_rule(int sum);

// The score seeded into the newest kSeedSlots slots of a new player's last
// ten for handicap H, or nothing when it does not fit a 16-bit field.
constexpr int kSeedSlots = 3;
std::optional<int16_t> seed_score(int16_t handicap);

}  // namespace golf
