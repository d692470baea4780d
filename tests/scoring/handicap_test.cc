#include "scoring/handicap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace golf {
namespace {

constexpr int16_t N = NO_SCORE;

TEST(Factors, HaveTheirExactValues) {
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

TEST(SeedScore, ForTheHandicapEntriesOfNewPlayers) {
  const std::pair<int16_t, int16_t> cases[] = {{1, 1},   {10, 11}, {18, 19}, {25, 27},
                                               {36, 38}, {40, 43}, {-2, -2}, {-99, -105}};
  for (auto [entry, seed] : cases) EXPECT_EQ(seed_score(entry), seed) << entry;
  EXPECT_EQ(seed_score(30801), 32767);
  EXPECT_EQ(seed_score(30802), std::nullopt);
  EXPECT_EQ(seed_score(-30802), -32768);
  EXPECT_EQ(seed_score(-30803), std::nullopt);
}

TEST(SeedScore, TheThreeScoreRuleGivesEveryEntryBack) {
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
