/*
 * Runs menu choice 3 end to end and checks its three printed sections (the handicap list, the hole
 * averages and the round-robin sheet), along with the handicaps, averages and index that it writes
 * back. ReportRunTest stores four players and an index whose count is 0, so the first run always
 * rebuilds the index. Header helpers take a page number and a date, so each test can match later
 * pages and the empty date that comes with a bare control record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/columns.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The report emits its own form feed before page 1, so only later pages start with "\f\n" here;
// the second heading row is placed right after the first with no newline between them.
std::string handicap_header(int page, const std::string& date = "01/05/93") {
  return std::string(page == 1 ? "" : "\f\n") + "\n" +
         placed({{10, padded(date, 18)}, {70, "  PAGE "}, {77, " " + std::to_string(page) + " "}}) +
         "\n" + placed({{64, "YEAR        PREV       PTS/"}}) +
         placed({{1, "NAME"},
                 {12, "     "},
                 {36, "LAST 10"},
                 {64, "BEST  BEST  AVG  GAMES WINS HDCP"}});
}

// The averages flag picks the title; hole numbers are right-aligned four wide, with OUT after hole
// 9 and IN and TOT at the end.
std::string hole_header(bool averages, int page, const std::string& date = "01/05/93") {
  return "\f\n\n\n" +
         placed({{10, padded(date, 18)}, {80, "PAGE "}, {85, " " + std::to_string(page) + " "}}) +
         (averages ? placed({{38, " AVERAGES FOR THIS YEAR"}}) : placed({{43, "ROUND ROBBIN"}})) +
         "\n\n" + "NAME      " + right_aligned({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 4) +
         "  OUT " + " 10  11  12  13  14  15  16  17  18 " + " IN " + " TOT\n\n";
}

class ReportRunTest : public ClubTest {
 protected:
  void SetUp() override {
    // With 3 games these give hole averages of 1.0, 2.0 and -0.3 and, for hole 10, 1.7; OUT is 8 /
    // 3 = 2.7.
    smith.over_par_totals[0] = 3;
    smith.over_par_totals[1] = 6;
    smith.over_par_totals[2] = -1;
    smith.over_par_totals[9] = 5;
    smith.round_robin = {2, 1, 0, -1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // BROWN's 45 over 2 games is 22.5 on hole 1 and also on OUT; 22 is printed under TOT and
    // stored as his average.
    brown.over_par_totals[0] = 45;
    folder.write("GOLFDATA", player_file({smith, adams, jones, brown}));
    folder.write("GOLF.INX", le16(0));
  }

  PlayerFixture smith{.name = padded("SMITH", 18),
                      .prev_average = 7,
                      .year_best = 4,
                      .best = 2,
                      .games = 3,
                      .last10 = {N, N, N, N, N, N, N, 18, 21, 17},
                      .handicap = 0,
                      .wins = 5};
  PlayerFixture adams{.name = padded("ADAMS", 18),
                      .average = 9,
                      .prev_average = -3,
                      .last10 = {50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                      .handicap = 12};
  PlayerFixture jones{.name = padded("JONES", 18), .games = 4, .handicap = 7, .active = 'N'};
  PlayerFixture brown{.name = padded("BROWN", 18),
                      .games = 2,
                      .last10 = {N, N, N, N, N, N, N, N, 20, 22},
                      .handicap = 5};
};

TEST_F(ReportRunTest, ThreeSectionsStoreHandicapsAndAverages) {
  SessionResult run = run_session(folder, {"3", "3", "8"});
  // Both steps print four dots, one per player, including the inactive JONES; the second run only
  // prints.
  EXPECT_THAT(run.screen,
              HasSubstr("ENTER SELECTION? \nSORTING....WRITING INX....PRINTING\n\f\n\n" +
                        menu_text() + "\nPRINTING\n\f\n\n" + menu_text()));

  std::string sixes = right_aligned(std::vector<std::string>(9, "6"), 4);
  // Players print alphabetically and JONES, who is inactive, is left out; empty last-ten slots
  // print -99; the columns after the scores are year best, best, previous average, games, wins and
  // handicap.
  std::string report =
      "\f\n" + handicap_header(1) +
      placed({{1, padded("ADAMS", 18)},
              {20, right_aligned(std::vector<std::string>(10, "50"), 4)},
              {64, " 99"},
              {70, " 99"},
              {76, " -3"},
              {81, "  0"},
              {87, "  0"},
              {92, " 40"}}) +
      placed({{1, padded("BROWN", 18)},
              {20, right_aligned(
                       {"-99", "-99", "-99", "-99", "-99", "-99", "-99", "-99", "20", "22"}, 4)},
              {64, " 99"},
              {70, " 99"},
              {76, "  0"},
              {81, "  2"},
              {87, "  0"},
              {92, "-99"}}) +
      placed({{1, padded("SMITH", 18)},
              {20, right_aligned(
                       {"-99", "-99", "-99", "-99", "-99", "-99", "-99", "18", "21", "17"}, 4)},
              {64, "  4"},
              {70, "  2"},
              {76, "  7"},
              {81, "  3"},
              {87, "  5"},
              {92, " 18"}}) +
      hole_header(true, 1) +
      "BROWN     22.5 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 22.5 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"
      "  0.0  22\n"
      "SMITH      1.0 2.0-0.3 0.0 0.0 0.0 0.0 0.0 0.0  2.7 1.7 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"
      "  1.7   4\n"
      "\n"
      "TOTAL      9.6 1.2-0.2 0.0 0.0 0.0 0.0 0.0 0.0 10.6 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"
      "  1.0  12\n"
      "\n"
      "HDCP         1   2  18  14   9   4  15  10   5        3  11   6  16  12   7  17  13   8\n"
      "\n" +
      hole_header(false, 1) + "ADAMS     " + sixes + "   54" + sixes + "  54 108\n" + "BROWN     " +
      sixes + "   54" + sixes + "  54 108\n" +
      "SMITH        2   1   0  -1   2   2   2   2   2   12   3   3   3   3   3   3   3   3   3"
      "  27  39\n";
  // The second run finds the index current and prints the same, with the
  // handicaps and averages the first stored.
  EXPECT_EQ(folder.read("LPT1.TXT"), report + report);

  // SMITH's three scores give 18 and his average becomes 4; ADAMS, who has no games, keeps average
  // 9; BROWN has two scores and gets no handicap; JONES stays exactly as written.
  PlayerFixture expected_smith = smith, expected_adams = adams, expected_brown = brown;
  expected_smith.handicap = 18;
  expected_smith.average = 4;
  expected_adams.handicap = 40;
  expected_brown.handicap = N;
  expected_brown.average = 22;
  EXPECT_EQ(stored(2), expected_smith);
  EXPECT_EQ(stored(3), expected_adams);
  EXPECT_EQ(stored(4), jones);
  EXPECT_EQ(stored(5), expected_brown);
  std::string index = folder.read("GOLF.INX");
  // The index holds the record count, then the record numbers in name order (ADAMS 3, BROWN 5,
  // JONES 4, SMITH 2), with inactive JONES included and player records starting at 2.
  EXPECT_EQ(index, le16(5) + le16(3) + le16(5) + le16(4) + le16(2));
}

TEST_F(ReportRunTest, NoPlayersPrintsOnlyTheFirstHeaders) {
  // With only the control record, each section still prints its page-1 header, here with an empty
  // date.
  folder.write("GOLFDATA", control_record());
  run_session(folder, {"3", "8"});
  EXPECT_EQ(folder.read("LPT1.TXT"),
            "\f\n" + handicap_header(1, "") + hole_header(true, 1, "") + hole_header(false, 1, ""));
}

TEST_F(ReportRunTest, PagesHoldTheirLinesAndInactiveEntriesStillTestThePage) {
  std::vector<PlayerFixture> players;
  for (int i = 0; i < 53; ++i) {
    char name[8];
    // Zero-padded names keep the sort order equal to the creation order, P00 to P52.
    std::snprintf(name, sizeof name, "P%02d", i);
    players.push_back({.name = name, .games = 1});
  }
  players.push_back({.name = "ZED", .active = 'N'});
  folder.write("GOLFDATA", player_file(players));
  run_session(folder, {"3", "8"});
  std::string printed = folder.read("LPT1.TXT");
  size_t averages = printed.find("AVERAGES FOR THIS YEAR");
  size_t robin = printed.find("ROUND ROBBIN");
  std::string handicaps = printed.substr(0, averages);
  // 53 players fill page 1; the inactive entry still starts page 2.
  EXPECT_THAT(handicaps, HasSubstr("P52"));
  EXPECT_LT(handicaps.find("P52"), handicaps.find(handicap_header(2)));
  EXPECT_THAT(handicaps, HasSubstr(handicap_header(2)));
  // The averages hold 49 players a page; the TOTAL block stays on page 2.
  std::string averages_part = printed.substr(averages, robin - averages);
  size_t page2 = averages_part.find("PAGE  2 ");
  ASSERT_NE(page2, std::string::npos);
  EXPECT_LT(averages_part.find("P48"), page2);
  EXPECT_GT(averages_part.find("P49"), page2);
  EXPECT_GT(averages_part.find("TOTAL"), page2);
  EXPECT_THAT(averages_part, Not(HasSubstr("PAGE  3 ")));
  // The round-robin sheet also runs onto a second page.
  EXPECT_THAT(printed.substr(robin), HasSubstr("PAGE  2 "));
}

}  // namespace
}  // namespace golf::testing
