/*
 * Runs menu choice 1, home posting, end to end: the date prompt, course setup when GOLFCLUB is
 * empty, stroke entry, confirmation and points. It then checks the rabbit/skin sheet in LPT1.TXT,
 * the copy in GOLFPOST, the GOLFHIST record and the updated player record. The fixture stores
 * SMITH, a second player and a club record; post adds choice 1 and a date before the rounds and
 * "END" and exit choice 8 after them. The example strokes total 95, which is 23 over the club's
 * par of 72.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/course.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

const std::string kHoleNumbers =
    "   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18\n";
// The name is padded to 20 columns and the strokes take 3 columns each, followed by the gross 95,
// 23 over par and 20 net after SMITH's handicap of 3.
const std::string kExampleLine =
    "SMITH               6  7  4  5  8  6  3  5  7  4  5  6  5  4  5  5  4  6   95  23  20\n";

// Builds one round's answers: the name, "Y" to confirm the player, 18 stroke entries, "Y" to
// confirm the data, then the points.
std::vector<std::string> round_of(const std::string& name, std::vector<std::string> strokes,
                                  const std::string& points) {
  std::vector<std::string> lines = {name, "Y"};
  lines.insert(lines.end(), strokes.begin(), strokes.end());
  lines.push_back("Y");
  lines.push_back(points);
  return lines;
}

class HomePostingTest : public ClubTest {
 protected:
  void SetUp() override {
    smith.round_robin[1] = 1;  // hole 2 played 3 over: stays 1
    smith.round_robin[4] = 4;  // hole 5 played 4 over: equal, stays 4
    smith.over_par_totals[0] = 10;
    smith.last10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    folder.write("GOLFDATA", player_file({smith, {.name = "JONES"}}));
    folder.write("GOLFCLUB", club_record());
  }
  SessionResult post(std::vector<std::string> rounds, const std::string& date = "01/05/93") {
    std::vector<std::string> lines = {"1", date};
    lines.insert(lines.end(), rounds.begin(), rounds.end());
    lines.push_back("END");
    lines.push_back("8");
    return run(lines);
  }

  PlayerFixture smith{
      .name = "SMITH", .year_best = 18, .best = 18, .games = 4, .handicap = 3, .wins = 5};
};

TEST_F(HomePostingTest, WorkedExampleEndToEnd) {
  // Points of 2 are added to SMITH's wins, taking them from 5 to 7.
  SessionResult run = post(round_of("SMITH", kExampleStrokes, "2"));
  std::string dialogue = run.screen.substr(run.screen.find("ENTER POSTING DATE"));
  EXPECT_EQ(dialogue,
            "ENTER POSTING DATE AS MM/DD/YY ? \n"
            "POST... ENTER PLAYER NAME OR END? \n"
            "IS SMITH             THE PLAYER YOU WANT?\n"
            "Y/N? \n"
            "\n"
            "ENTER SCORE FOR SMITH             \n"
            "\n" +
                kHoleNumbers + std::string(18 * 3, ' ') + "    95 \n" +
                "DATA CORRECT (Y/N)? \n"
                "Enter points OR wins earned? \n"
                "    *****  DATA BASE UPDATED FOR SMITH              *****\n"
                "\n"
                "POST... ENTER PLAYER NAME OR END? \n"
                "\n" +
                menu_text() + "\n   PROGRAM ENDED \n");
  EXPECT_EQ(kExampleLine.size(), 86u);  // 85 columns and the end of line
  // The sheet and GOLFPOST each start with the date heading written when the date is entered, then
  // one 85-column line per posted round.
  EXPECT_EQ(folder.read("LPT1.TXT"),
            "        01/05/93             RABBIT/SKIN SHEET \n\n" + kExampleLine);
  EXPECT_EQ(folder.read("GOLFPOST"), "        01/05/93          \n" + kExampleLine);
  EXPECT_EQ(folder.read("GOLFHIST"), encode_history({"01/05/93", "PINE VALLEY", 95, 0}));
  // The posting date is stored in the first 18 bytes of GOLFDATA.
  EXPECT_EQ(folder.read("GOLFDATA").substr(0, 18), "01/05/93          ");

  PlayerFixture expected = smith;
  expected.name = padded("SMITH", 18);
  expected.games = 5;
  expected.wins = 7;
  expected.history_head = 1;
  // With a handicap, the score entered in the last ten is 15 rather than the 23 over par; the test
  // below without a handicap stores 23.
  expected.last10 = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
  // Each hole adds strokes minus par: hole 1's 6 strokes on par 4 take 10 to 12, and hole 2's 7
  // add 3.
  expected.over_par_totals = {12, 3, 1, 0, 4, 2, 0, 1, 2, 0, 1, 3, 0, 0, 1, 2, 0, 1};
  // Holes not set in SetUp take this round's over-par figure because it is the lower value.
  expected.round_robin = {2, 1, 1, 0, 4, 2, 0, 1, 2, 0, 1, 3, 0, 0, 1, 2, 0, 1};
  EXPECT_EQ(stored(2), expected);  // best and year_best 18 stay: 23 is not lower
}

TEST_F(HomePostingTest, BestsTakeOnlyAStrictlyLowerRound) {
  // The round is 23 over, so year_best falls from 30 to 23, while best stays 23 because an equal
  // round does not replace it.
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .year_best = 30, .best = 23}}));
  post(round_of("SMITH", kExampleStrokes, "0"));
  EXPECT_EQ(stored(2).best, 23);
  EXPECT_EQ(stored(2).year_best, 23);
  std::vector<std::string> under_par(18, "4");
  under_par[0] = "2";  // 70: two under par
  post(round_of("SMITH", under_par, "0"));
  EXPECT_EQ(stored(2).best, -2);
  EXPECT_EQ(stored(2).last10[9], -2);
  // SMITH here has no handicap, so the net column after the -2 is left blank.
  EXPECT_THAT(folder.read("LPT1.TXT"), HasSubstr("   70  -2    \n"));
}

TEST_F(HomePostingTest, PlayerWithoutHandicapGetsNoNetAndNoStrokeControl) {
  folder.write("GOLFDATA", player_file({{.name = "SMITH"}}));
  post(round_of("SMITH", kExampleStrokes, "0"));
  EXPECT_EQ(stored(2).last10[9], 23);
  // The first 81 columns match the example line, and the net figure is replaced by four spaces.
  std::string line = kExampleLine.substr(0, 81) + "    \n";
  EXPECT_EQ(folder.read("GOLFPOST"), "        01/05/93          \n" + line);
}

TEST_F(HomePostingTest, RefusalsStoreNothing) {
  // After NOBODY and a declined SMITH, the lowercase "y" at DATA CORRECT is not taken as yes, so
  // the round is dropped.
  std::vector<std::string> lines = {"NOBODY", "SMITH", "N", "SMITH", "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  lines.push_back("y");
  SessionResult run = post(lines);
  EXPECT_THAT(run.screen, HasSubstr("NOBODY NOT ON FILE\n"));
  EXPECT_EQ(folder.read("GOLFHIST"), "");
  // Only the date heading was written; no round line follows it.
  EXPECT_EQ(folder.read("GOLFPOST"), "        01/05/93          \n");
  EXPECT_EQ(stored(2).games, 4);
}

TEST_F(HomePostingTest, DatePromptAndImmediateEnd) {
  folder.write("GOLFCLUB", "");
  // "1/5/93" and "END" are both refused as dates; the long date is accepted, and because GOLFCLUB
  // is empty the club name and 18 pars are asked before the "END" that finishes posting.
  SessionResult run = run_session(folder, {"1",           "1/5/93", "END", "01/05/1993 A LONG DATE",
                                           "PINE VALLEY", "4",      "4",   "3",
                                           "5",           "4",      "4",   "3",
                                           "4",           "5",      "4",   "4",
                                           "3",           "5",      "4",   "4",
                                           "3",           "4",      "5",   "Y",
                                           "END",         "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("ENTER POSTING DATE AS MM/DD/YY ? \nENTER POSTING DATE AS MM/DD/YY ? \n"
                        "ENTER POSTING DATE AS MM/DD/YY ? \nENTER COUNTRY CLUB NAME ? \n"));
  // Only the first 18 characters of the date are kept, both here and in the GOLFPOST and sheet
  // headings.
  EXPECT_EQ(folder.read("GOLFDATA").substr(0, 18), "01/05/1993 A LONG ");
  EXPECT_EQ(folder.read("GOLFPOST"), "        01/05/1993 A LONG \n");
  EXPECT_EQ(folder.read("LPT1.TXT"), "        01/05/1993 A LONG    RABBIT/SKIN SHEET \n\n");
  EXPECT_EQ(folder.read("GOLFCLUB"), club_record());
}

TEST_F(HomePostingTest, CourseSetupDialogue) {
  folder.write("GOLFCLUB", "");
  std::vector<std::string> pars = {"4", "4", "3", "5", "4", "4", "3", "4", "5",
                                   "4", "4", "3", "5", "4", "4", "3", "4", "5"};
  // The empty club name is refused; the "FIRST TRY" pars are then rejected by the lowercase "y",
  // so the club name is asked again.
  std::vector<std::string> lines = {"1", "01/05/93", "", "FIRST TRY"};
  lines.insert(lines.end(), pars.begin(), pars.end());
  lines.push_back("y");
  lines.push_back("PINE VALLEY COUNTRY CLUB");
  lines.insert(lines.end(), pars.begin(), pars.end());
  lines.push_back("Y");
  lines.push_back("END");
  lines.push_back("8");
  SessionResult run = run_session(folder, lines);
  // The par heading shows the club name cut to 18 characters, and the total is 72 for the pars
  // given.
  std::string entry = "\nENTER PAR FOR PINE VALLEY COUNTR\n\n" + kHoleNumbers +
                      std::string(54, ' ') + "    72 \nDATA CORRECT (Y/N)? \n";
  EXPECT_THAT(run.screen, HasSubstr("ENTER COUNTRY CLUB NAME ? \nENTER COUNTRY CLUB NAME ? \n\n"
                                    "ENTER PAR FOR FIRST TRY         \n"));
  EXPECT_THAT(run.screen, HasSubstr("DATA CORRECT (Y/N)? \nENTER COUNTRY CLUB NAME ? \n" + entry));
  EXPECT_EQ(folder.read("GOLFCLUB"), club_record("PINE VALLEY COUNTRY CLUB"));
}

TEST_F(HomePostingTest, AWholeNumberRefusedInTheRowStartsANewRow) {
  std::vector<std::string> strokes = kExampleStrokes;
  // The "x" ends the row after two holes and the refused entry (9 columns); a new row takes the
  // remaining 16 holes, so the total is still 95.
  strokes.insert(strokes.begin() + 2, "x");
  SessionResult run = post(round_of("SMITH", strokes, "0"));
  EXPECT_THAT(run.screen,
              HasSubstr(kHoleNumbers + std::string(9, ' ') + "\nENTER A WHOLE NUMBER\n" +
                        std::string(16 * 3, ' ') + "    95 \n"));
}

TEST_F(HomePostingTest, FullHistoryFileRefusesTheRound) {
  // With the history file at 32767 records, the round is refused after the points, so GOLFPOST
  // keeps only its heading and games stays 4.
  folder.write("GOLFHIST", std::string(32767u * 33, '\0'));
  SessionResult run = post(round_of("SMITH", kExampleStrokes, "0"));
  EXPECT_THAT(run.screen, HasSubstr("Enter points OR wins earned? \nHISTORY FILE FULL\n"));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 32767u * 33);
  EXPECT_EQ(folder.read("GOLFPOST"), "        01/05/93          \n");
  EXPECT_EQ(stored(2).games, 4);
}

TEST_F(HomePostingTest, EndOfInputBeforeThePointsStoresNothingOfTheRound) {
  // The answers stop at the points prompt with no "END" or exit choice, so the session ends there
  // and nothing of the round is stored.
  std::vector<std::string> lines = {"1", "01/05/93", "SMITH", "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  lines.push_back("Y");
  SessionResult run = run_session(folder, lines);
  EXPECT_THAT(run.screen, HasSubstr("Enter points OR wins earned? \n   PROGRAM ENDED \n"));
  EXPECT_EQ(folder.read("GOLFHIST"), "");
  EXPECT_EQ(stored(2).games, 4);
}

}  // namespace
}  // namespace golf::testing
