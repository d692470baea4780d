/*
 * Pins down the handicap arithmetic: the two single-precision factors, compute_handicap over a
 * table of last-ten cases, the step-by-step working that player pages show, and seed_score, which
 * turns a handicap entered for a new player into a score that the three-score rule maps back. N
 * marks an empty slot, and the -93 case shows that it equals -99.
 */
#include "scoring/handicap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace golf {
namespace {

constexpr int16_t N = NO_SCORE;

TEST(Factors, HaveTheirExactValues) {
  // Both factors are floats just below 0.94 and 0.96, so products fall slightly short: ten 50s
  // give 47.999996, whose whole part is 47.
  EXPECT_EQ(static_cast<double>(THREE_SCORE_FACTOR), 0.939999878406524658203125);
  EXPECT_EQ(static_cast<double>(AVERAGE_FACTOR), 0.95999991893768310546875);
}

struct HandicapCase {
  Last10 last10;
  int16_t expected;
};

class ComputeHandicap : public ::testing::TestWithParam<HandicapCase> {};

TEST_P(ComputeHandicap, WorkedExamples) {
  Last10 last10 = GetParam().last10;
  // Both calls leave the caller's array as it was, and reversing it must give the same result.
  EXPECT_EQ(compute_handicap(last10), GetParam().expected);
  EXPECT_EQ(last10, GetParam().last10);
  // The order of the entries does not matter.
  std::reverse(last10.begin(), last10.end());
  EXPECT_EQ(compute_handicap(last10), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComputeHandicap,
    ::testing::Values(HandicapCase{{N, N, N, N, N, N, N, N, N, N}, N},
                      HandicapCase{{N, N, N, N, N, N, N, N, 20, 22}, N},
                      HandicapCase{{N, N, N, N, N, N, N, 18, 21, 17}, 18},
                      HandicapCase{{N, N, N, N, N, N, N, 25, 24, 26}, 23},
                      HandicapCase{{N, N, N, N, N, N, 10, 14, 12, 20}, 11},
                      HandicapCase{{12, 30, 17, 22, 15, 28, 18, 20, 19, 27}, 16},
                      HandicapCase{{25, 25, 25, 30, 31, 32, 25, 25, 25, 25}, 23},
                      HandicapCase{{N, N, N, N, N, N, N, -1, -1, -1}, -1},
                      HandicapCase{{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 47},
                      // an empty slot between scores counts like any other
                      HandicapCase{{10, N, 14, 12, N, 20, N, N, N, N}, 11},
                      // the average rule's whole part goes toward zero: -1.5 * 0.96
                      HandicapCase{{-1, -2, -1, -2, N, N, N, N, N, 9}, -1}));

// The working the players' pages show: which slots count, the sum, the
// count, the factor and the product before rounding.
TEST(WorkOutHandicap, ShowsTheStepsOfTheWorkedExamples) {
  using Rule = HandicapWorking::Rule;
  // The three highest scores (30, 28, 27) are dropped; 123 / 7 = 17.5714, times the factor gives
  // 16.87, and the average rule keeps the whole part, 16.
  HandicapWorking ten = work_out_handicap({12, 30, 17, 22, 15, 28, 18, 20, 19, 27});
  EXPECT_EQ(ten.rule, Rule::kAverage);
  EXPECT_EQ(ten.counted, (std::array<bool, 10>{1, 0, 1, 1, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(ten.sum, 123);
  EXPECT_EQ(ten.count, 7);
  EXPECT_NEAR(ten.quotient, 17.5714, 1e-4);
  EXPECT_EQ(ten.factor, 0.95999991893768310546875);
  EXPECT_NEAR(ten.product, 16.868570, 1e-6);
  EXPECT_EQ(ten.handicap, 16);

  // Ties: the older of equal scores is dropped first.
  HandicapWorking just_below = work_out_handicap({25, 25, 25, 30, 31, 32, 25, 25, 25, 25});
  EXPECT_EQ(just_below.counted, (std::array<bool, 10>{1, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(just_below.sum, 175);
  EXPECT_EQ(just_below.quotient, 25);
  // 25 times the float factor is 23.999998, not 24, so the whole part is 23.
  EXPECT_EQ(just_below.product,
            static_cast<double>(std::bit_cast<float>(0x41BFFFFFu)));  // 23.999998
  EXPECT_EQ(just_below.handicap, 23);

  // 75 / 3 = 25, times 0.94 is just under 23.5, so rounding to the nearest whole gives 23; by the
  // same rule 18, 21 and 17 give 17.55, which rounds to 18.
  HandicapWorking three = work_out_handicap({N, N, N, N, N, N, N, 25, 24, 26});
  EXPECT_EQ(three.rule, Rule::kThreeScore);
  EXPECT_EQ(three.counted, (std::array<bool, 10>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(three.sum, 75);
  EXPECT_EQ(three.factor, 0.939999878406524658203125);
  EXPECT_LT(three.product, 23.5);
  EXPECT_GT(three.product, 23.49999);
  EXPECT_EQ(three.handicap, 23);

  // Two scores are too few for either rule: nothing is counted and the handicap is N.
  HandicapWorking too_few = work_out_handicap({N, N, N, N, N, N, N, N, 20, 22});
  EXPECT_EQ(too_few.rule, Rule::kTooFewScores);
  EXPECT_EQ(too_few.valid_count, 2);
  EXPECT_EQ(too_few.counted, (std::array<bool, 10>{}));
  EXPECT_EQ(too_few.handicap, N);
}

TEST(SeedScore, ForTheHandicapEntriesOfNewPlayers) {
  // Each seed is a score that the three-score rule maps back to the entry, e.g. 10 gives 11 and 11
  // times 0.94 is 10.34, which rounds to 10.
  const std::pair<int16_t, int16_t> cases[] = {{1, 1},   {10, 11}, {18, 19}, {25, 27},
                                               {36, 38}, {40, 43}, {-2, -2}, {-99, -105}};
  for (auto [entry, seed] : cases) EXPECT_EQ(seed_score(entry), seed) << entry;
  // Seeds must fit in int16_t: 30801 still seeds 32767 and -30802 seeds -32768, while one step
  // further either way gives no seed.
  EXPECT_EQ(seed_score(30801), 32767);
  EXPECT_EQ(seed_score(30802), std::nullopt);
  EXPECT_EQ(seed_score(-30802), -32768);
  EXPECT_EQ(seed_score(-30803), std::nullopt);
}

TEST(SeedScore, TheThreeScoreRuleGivesEveryEntryBack) {
  // three_score_rule takes the sum of three equal seeds; 0 is skipped.
  for (int h = -999; h <= 999; ++h) {
    if (h == 0) continue;
    int16_t seed = *seed_score(static_cast<int16_t>(h));
    EXPECT_EQ(three_score_rule(3 * seed), h);
    // -93 seeds -99, which reads as three empty slots: no handicap.
    int16_t expected = h == -93 ? NO_SCORE : static_cast<int16_t>(h);
    EXPECT_EQ(compute_handicap({N, N, N, N, N, N, N, seed, seed, seed}), expected) << h;
  }
}

}  // namespace
}  // namespace golf
