/*
 * Exercises the year clear (menu 2) and the history purge (11), each confirmed only by an
 * upper-case Y. The data is three players and a GOLFHIST of five zeroed 33-byte entries. PLAYED
 * has a history chain and non-zero year figures, AWAY is inactive with a chain at entry 5, and
 * IDLE has only an average. The clear moves PLAYED's average into prev_average, zeroes its year
 * figures and sets year_best to 99. Both commands remove GOLFHIST and every history_head.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

class SeasonEndTest : public ClubTest {
 protected:
  void SetUp() override {
    played.last10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    played.over_par_totals.fill(4);
    played.round_robin.fill(1);
    folder.write("GOLFDATA", player_file({played, away_only, idle}));
    folder.write("GOLFHIST", std::string(5 * 33, '\0'));
  }

  PlayerFixture played{.name = padded("PLAYED", 18),
                       .average = 7,
                       .prev_average = 1,
                       .year_best = 4,
                       .best = 2,
                       .games = 3,
                       .handicap = 11,
                       .history_head = 1,
                       .wins = 5};
  PlayerFixture away_only{
      .name = padded("AWAY", 18), .average = 2, .history_head = 5, .active = 'N'};
  PlayerFixture idle{.name = padded("IDLE", 18), .average = 6};
};

TEST_F(SeasonEndTest, YearClearStartsANewSeason) {
  SessionResult run = run_session(folder, {"2", "Y"});
  EXPECT_THAT(run.screen,
              HasSubstr("DO YOU WANT TO CLEAR THE YEAR TOTALS? Y/N? \n   PROGRAM ENDED \n"));
  // Only the fields set below change; last10, best, handicap and round_robin are kept.
  PlayerFixture expected = played;
  expected.prev_average = 7;
  expected.average = 0;
  expected.year_best = 99;
  expected.games = 0;
  expected.wins = 0;
  expected.history_head = 0;
  expected.over_par_totals.fill(0);
  EXPECT_EQ(stored(2), expected);
  PlayerFixture away_expected = away_only;
  away_expected.history_head = 0;  // its chain goes with the history file
  EXPECT_EQ(stored(3), away_expected);
  // IDLE keeps average 6 and AWAY keeps 2; neither average moves into prev_average.
  EXPECT_EQ(stored(4), idle);
  EXPECT_EQ(folder.read("GOLFPOST"), " \n*** YEAR TOTALS CLEARED ***\n");
  EXPECT_FALSE(folder.exists("GOLFHIST"));

  // The next start passes the history check, and the history starts at record 1.
  run = run_session(folder, {"12", "PLAYED", "Y", "D", "3", "C", "END", "8"});
  // The second session counts 3 members, 1 inactive, and its first history entry becomes record 1
  // of a fresh 33-byte file.
  EXPECT_THAT(run.screen, HasSubstr("TOTAL MEMBERS =  3 INACTIVE =  1 \n"));
  EXPECT_EQ(stored(2).history_head, 1);
  EXPECT_EQ(folder.read("GOLFHIST").size(), 33u);
}

TEST_F(SeasonEndTest, AnythingButYChangesNothing) {
  std::string before = folder.read("GOLFDATA");
  // Lower-case y is refused by both prompts.
  SessionResult run = run_session(folder, {"2", "y", "11", "N", "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("DO YOU WANT TO CLEAR THE YEAR TOTALS? Y/N? \n\n" + menu_text() +
                        "\n DO YOU WANT TO REMOVE THE HISTORY FILE? Y/N? \n\n" + menu_text()));
  EXPECT_EQ(folder.read("GOLFDATA"), before);
  EXPECT_EQ(folder.read("GOLFPOST"), "");
  EXPECT_EQ(folder.read("GOLFHIST").size(), 5u * 33);
}

TEST_F(SeasonEndTest, PurgeDropsEveryChainAndNothingElse) {
  SessionResult run = run_session(folder, {"11", "Y"});
  EXPECT_THAT(run.screen, HasSubstr("REMOVE THE HISTORY FILE? Y/N? \n   PROGRAM ENDED \n"));
  PlayerFixture p = played, a = away_only;
  p.history_head = 0;
  a.history_head = 0;
  EXPECT_EQ(stored(2), p);
  EXPECT_EQ(stored(3), a);
  EXPECT_EQ(stored(4), idle);
  EXPECT_EQ(folder.read("GOLFPOST"), "");
  EXPECT_FALSE(folder.exists("GOLFHIST"));
}

TEST_F(SeasonEndTest, DatabaseWithOnlyTheControlRecord) {
  // With no player records there is nothing to clear, and the control record stays byte for byte.
  folder.write("GOLFDATA", control_record());
  run_session(folder, {"2", "Y"});
  EXPECT_EQ(folder.read("GOLFDATA"), control_record());
  EXPECT_FALSE(folder.exists("GOLFHIST"));
}

}  // namespace
}  // namespace golf::testing
