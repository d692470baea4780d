#include "reports/season_averages.h"

#include <gtest/gtest.h>

#include "scoring/club_holes.h"
#include "support/records.h"
#include "support/session.h"

namespace golf {
namespace {

TEST(RankHoles, EqualTotalsFollowTheScanOrder) {
  std::array<int64_t, 18> totals{};
  EXPECT_EQ(rank_holes(totals),
            (std::array<int, 18>{13, 7, 1, 14, 8, 2, 15, 9, 3, 16, 10, 4, 17, 11, 5, 18, 12, 6}));
}

TEST(RankHoles, TotalsOfMinus9999AndLowerRankLikeAnyOther) {
  std::array<int64_t, 18> totals{};
  totals.fill(-20000);
  totals[0] = -9999;
  totals[1] = -10000;
  std::array<int, 18> ranks = rank_holes(totals);
  EXPECT_EQ(ranks[0], 1);
  EXPECT_EQ(ranks[1], 2);
  EXPECT_EQ(ranks[2], 3);  // hole 3 leads the scan among the rest
  EXPECT_EQ(ranks[15], 18);
}

TEST(SeasonAverages, TotalsBeyondSixteenBitsStayRight) {
  testing::TempFolder folder;
  testing::PlayerFixture big{.name = "BIG", .games = 1};
  big.over_par_totals.fill(30000);
  folder.write("GOLFDATA", testing::player_file({big, big}));
  testing::run_session(folder, {"3", "8"});
  std::string printed = folder.read("LPT1.TXT");
  size_t total = printed.find("TOTAL     ");
  ASSERT_NE(total, std::string::npos);
  // Each hole 60000 over 2 games; the nines 540000 over 2; in all 540000.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "%30000.0";
  std::string expected = "TOTAL     " + nine + "%270000.0" + nine + "%270000.0%540000\n";
  expected.insert(132, "\n");  // the printer's width
  EXPECT_EQ(printed.substr(total, expected.size()), expected);
  // Each player's own season average wraps into the 16-bit field.
  EXPECT_EQ(testing::decode_player(folder.read("GOLFDATA"), 2).average,
            static_cast<int16_t>(540000));
}

}  // namespace
}  // namespace golf
