/*
 * Runs menu choice 12, which posts away rounds, and checks the dialogue, the record appended to
 * GOLFHIST and the player's last-ten scores. post wraps the given answers in the menu choice,
 * "END" and the exit choice 8. JONES starts with hole totals, round-robin values, games and wins
 * set, so the stored record shows that an away round changes none of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

const std::string kBanner =
    "\f\nYOU MUST MANUALLY ADJUST AWAY SCORES TO OVER/UNDER PAR\n"
    "    ****  BE SURE TO APPLY ESC STROKE CONTROL ****\n\n";

class AwayPostingTest : public ClubTest {
 protected:
  void SetUp() override {
    jones.over_par_totals[3] = 9;
    jones.round_robin[3] = 2;
    jones.last10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    folder.write("GOLFDATA", player_file({jones}));
  }
  SessionResult post(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "12");
    lines.push_back("END");
    lines.push_back("8");
    return run(lines);
  }

  PlayerFixture jones{.name = "JONES",
                      .average = 4,
                      .prev_average = 3,
                      .year_best = 5,
                      .best = 2,
                      .games = 6,
                      .handicap = 12,
                      .wins = 8};
};

TEST_F(AwayPostingTest, RoundGoesIntoHistoryAndLastTenOnly) {
  // "NOBODY" is reported as not on file, and "N" declines JONES, so the name is asked again; the
  // banner is shown again after each posted round.
  SessionResult run = post(
      {"NOBODY", "JONES", "N", "JONES", "Y", "01/05/1993", "7", "A COUNTRY CLUB FAR FAR AWAY"});
  std::string dialogue = run.screen.substr(run.screen.find("ENTER SELECTION? \n") + 18);
  EXPECT_EQ(dialogue,
            kBanner +
                "ENTER PLAYER NAME OR END ? \nNOBODY NOT ON FILE\n"
                "ENTER PLAYER NAME OR END ? \n IS JONES             THE PLAYER YOU WANT?\n"
                "Y/N? \n"
                "ENTER PLAYER NAME OR END ? \n IS JONES             THE PLAYER YOU WANT?\n"
                "Y/N? \nDATE PLAYED ? \n SCORE ? \n CLUB PLAYED ? \n" +
                kBanner + "ENTER PLAYER NAME OR END ? \n\n" + menu_text() +
                "\n   PROGRAM ENDED \n");
  // The date keeps only its first 8 characters and the club its first 20; the score 7 is stored as
  // typed, with no par adjustment.
  EXPECT_EQ(folder.read("GOLFHIST"), encode_history({"01/05/19", "A COUNTRY CLUB FAR F", 7, 0}));
  PlayerFixture expected = jones;
  expected.name = padded("JONES", 18);
  // The new score enters the last slot and the oldest one, 1, drops out.
  expected.last10 = {2, 3, 4, 5, 6, 7, 8, 9, 10, 7};
  // With no earlier history, the new record 1 becomes the head, and its next of 0 ends the chain.
  expected.history_head = 1;
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(folder.read("GOLFPOST"), "");
  EXPECT_FALSE(folder.exists("LPT1.TXT"));
}

TEST_F(AwayPostingTest, TenRoundsReplaceTheLastTenAndMinus99EmptiesASlot) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 10; ++i) {
    // Each round gives date "D", an empty club and a score; the tenth score is -99.
    for (std::string line :
         std::vector<std::string>{"JONES", "Y", "D", std::to_string(i == 10 ? -99 : 20 + i), ""})
      lines.push_back(line);
  }
  post(lines);
  // Ten postings replace every earlier slot, and -99 is stored in the last one; games stays 6
  // because away rounds are not counted.
  EXPECT_EQ(stored().last10, (std::array<int16_t, 10>{21, 22, 23, 24, 25, 26, 27, 28, 29, -99}));
  EXPECT_EQ(stored().games, 6);
  std::string history = folder.read("GOLFHIST");
  // History records are 33 bytes each; each new record is linked from the one before it, so record
  // 9 points to 10.
  ASSERT_EQ(history.size(), 10u * 33);
  EXPECT_EQ(decode_history(history, 10),
            (HistoryFixture{"D       ", std::string(20, ' '), -99, 0}));
  EXPECT_EQ(decode_history(history, 9).next, 10);
}

TEST_F(AwayPostingTest, FullHistoryFileRefusesTheRound) {
  // 32767 records fill the history file, so the round is refused after the club prompt and neither
  // GOLFHIST nor the last ten change.
  folder.write("GOLFHIST", std::string(32767u * 33, '\0'));
  SessionResult run = post({"JONES", "Y", "D", "7", "C"});
  EXPECT_THAT(run.screen,
              HasSubstr(" CLUB PLAYED ? \nHISTORY FILE FULL\nENTER PLAYER NAME OR END ? \n"));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 32767u * 33);
  EXPECT_EQ(stored().last10, jones.last10);
}

}  // namespace
}  // namespace golf::testing
