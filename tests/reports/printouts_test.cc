/*
 * Drives whole menu sessions to check the printed player list and the season history sheets,
 * comparing both the screen dialogue and the printer file LPT1.TXT. The fixture writes three
 * players to GOLFDATA before each test, and tests that need other data overwrite it. Expected
 * lines are built with placed and padded, so each column position comes from their arguments.
 */
#include "reports/printouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/columns.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// Expected list page header: a form feed, two blank lines, the title and the page number at fixed
// columns, then the NAME and HDCP headings; the page number is wrapped in spaces, so page 2 reads
// " 2 ".
std::string list_header(int page) {
  return "\f\n\n" +
         placed({{20, "PLAYER LIST "}, {50, "PAGE "}, {55, " " + std::to_string(page) + " "}}) +
         "\n" + placed({{1, "NAME"}, {22, "HDCP"}}) + "\n";
}

class PrintoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ADAMS is inactive, so the full list marks him "** INACTIVE **" and the active-only list
    // leaves him out.
    folder.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 12},
                                          {.name = "ADAMS", .handicap = -99, .active = 'N'},
                                          {.name = "JONES", .handicap = -2}}));
  }
  TempFolder folder;
};

TEST_F(PrintoutsTest, PlayerListAllOrActiveOnly) {
  // Choice 9 runs twice: the lowercase "y" is not taken as yes and prints every player, while "Y"
  // prints only the active ones.
  SessionResult run = run_session(folder, {"9", "y", "9", "Y", "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("ENTER SELECTION? \n\f\nPRINT ONLY ACTIVE PLAYERS? Y/N ? \n"
                        "PRINTING PLAYER LIST\nSORTING...WRITING INX...\n" +
                        menu_text() +
                        "\n\f\nPRINT ONLY ACTIVE PLAYERS? Y/N ? \nPRINTING ACTIVE PLAYERS\n\n"));
  // Names come out in alphabetical order from the rebuilt index, each padded to 18 columns; a new
  // header restarts the second printout at page 1.
  EXPECT_EQ(folder.read("LPT1.TXT"),
            list_header(1) + "ADAMS             " + "  -99   ** INACTIVE **\n" +
                "JONES             " + "  -2 \n" + "SMITH             " + "   12 \n" +
                list_header(1) + "JONES               -2 \n" + "SMITH                12 \n");
}

TEST_F(PrintoutsTest, PlayerListPages) {
  // Every fixture name is the same, so the page break, and not the sort order, decides what lands
  // on page 2.
  std::vector<PlayerFixture> players(53, PlayerFixture{.name = "SAME"});
  players.push_back({.name = "ZED", .active = 'N'});
  folder.write("GOLFDATA", player_file(players));
  run_session(folder, {"9", "Y", "8"});
  std::string printed = folder.read("LPT1.TXT");
  size_t page2 = printed.find(list_header(2));
  ASSERT_NE(page2, std::string::npos);
  // 52 lines on page 1, one on page 2; the inactive entry prints nothing.
  EXPECT_EQ(printed.substr(page2 + list_header(2).size()), "SAME                -99 \n");
}

TEST_F(PrintoutsTest, YearHistorySheetsOldestFirst) {
  // SMITH's chain is record 1, then 3, then the end (next 0); ADAMS has no history; JONES starts
  // at record 2, whose next is 4, and record 4 points back to 2.
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .history_head = 1},
                                        {.name = "ADAMS", .history_head = 0},
                                        {.name = "JONES", .history_head = 2, .active = 'N'}}));
  folder.write("GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 3}) +
                               encode_history({"01/06/93", "AWAY CLUB", -3, 4}) +
                               encode_history({"01/12/93", "PINE VALLEY", 90, 0}) +
                               encode_history({"01/13/93", "LOOPING", 7, 2}));
  // Choice 6 rebuilds the index first, printing three dots per step for the three players.
  SessionResult run = run_session(folder, {"6", "8"});
  EXPECT_THAT(run.screen, HasSubstr("ENTER SELECTION? \nSORTING...WRITING INX...\n" + menu_text()));
  // Sheets print in name order, inactive players included; JONES's loop back to record 2 stops the
  // sheet with the broken-chain line, and ADAMS, with head 0, gets no sheet.
  auto heading = [](const std::string& name) {
    return "\f\n\n   SEASON HISTORY FOR  " + padded(name, 18) + "\n\n" +
           placed({{3, "DATE"}, {19, "CLUB"}, {33, "SCORE"}}) + "\n";
  };
  EXPECT_EQ(folder.read("LPT1.TXT"), heading("JONES") + "01/06/93  AWAY CLUB             -3 \n" +
                                         "01/13/93  LOOPING                7 \n" +
                                         "** HISTORY CHAIN BROKEN **\n" + heading("SMITH") +
                                         "01/05/93  PINE VALLEY            95 \n" +
                                         "01/12/93  PINE VALLEY            90 \n");
}

// The fixture players have no history, so no sheet is printed and the printer file is never
// created.
TEST_F(PrintoutsTest, NoHistoryPrintsNothing) {
  run_session(folder, {"6", "8"});
  EXPECT_FALSE(folder.exists("LPT1.TXT"));
}

}  // namespace
}  // namespace golf::testing
