// Start-up, creation of a database, the load and its summary.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// Summary line for a database that has no players: ten blanks stand where the stored date would
// be, and both counts are zero.
const std::string kSummaryOfNewDatabase =
    "DATE BASE DATE IS " + std::string(10, ' ') + "TOTAL MEMBERS =  0 INACTIVE =  0 \n";

TEST(StartUp, EmptyFolderCreatesADatabase) {
  TempFolder folder;
  // Answers the create question with Y, then gives menu selection 8, which ends the program as the
  // later tests show.
  SessionResult run = run_session(folder, {"Y", "8"});
  EXPECT_EQ(run.screen,
            "\f\n** WARNING DATA BASE NOT FOUND **\n"
            "CREATE NEW DATA BASE? Y/N? \n" +
                kSummaryOfNewDatabase + "\n" + menu_text() + "\n   PROGRAM ENDED \n");
  // The marked screen carries each colour change as <n>: the run opens in colour 10, switches to
  // 15 right after the summary, and is back in 10 for the closing line.
  EXPECT_EQ(run.marked_screen.substr(0, 4), "<10>");
  EXPECT_THAT(run.marked_screen, HasSubstr(kSummaryOfNewDatabase + "<15>\n"));
  EXPECT_THAT(run.marked_screen, HasSubstr("? \n<10>   PROGRAM ENDED"));
  EXPECT_EQ(run.status, 0);
  // The new player file is one all-zero record of 132 bytes holding no player, and the index is
  // two zero bytes; the three other club files exist but are empty, and no printer file is made.
  EXPECT_EQ(folder.read("GOLFDATA"), std::string(132, '\0'));
  EXPECT_EQ(folder.read("GOLF.INX"), std::string(2, '\0'));
  for (const char* name : {"GOLFHIST", "GOLFCLUB", "GOLFPOST"}) {
    EXPECT_TRUE(folder.exists(name)) << name;
    EXPECT_EQ(folder.read(name), "") << name;
  }
  EXPECT_FALSE(folder.exists("LPT1.TXT"));
}

// Only a capital N declines: an empty answer, a lowercase n and YES all create the 132-byte file.
TEST(StartUp, AnyAnswerButCapitalNCreates) {
  for (const char* answer : {"", "n", "YES"}) {
    TempFolder folder;
    run_session(folder, {answer, "8"});
    EXPECT_EQ(folder.read("GOLFDATA").size(), 132u) << answer;
  }
}

// Declining ends at once with status 0 and without the ended line, while running out of input
// prints it; neither leaves any content in the five club files.
TEST(StartUp, DecliningOrEndOfInputCreatesNothing) {
  TempFolder declined;
  SessionResult run = run_session(declined, {"N"});
  EXPECT_EQ(run.screen, "\f\n** WARNING DATA BASE NOT FOUND **\nCREATE NEW DATA BASE? Y/N? \n");
  EXPECT_EQ(run.status, 0);

  TempFolder ended;
  run = run_session(ended, {});
  EXPECT_EQ(run.screen,
            "\f\n** WARNING DATA BASE NOT FOUND **\nCREATE NEW DATA BASE? Y/N? \n"
            "   PROGRAM ENDED \n");
  for (TempFolder* folder : {&declined, &ended})
    for (const char* name : {"GOLFDATA", "GOLFHIST", "GOLFCLUB", "GOLFPOST", "GOLF.INX"})
      EXPECT_EQ(folder->read(name), "") << name;
}

// Of the four players only the one with the default flag counts as active: N, a blank and a
// lowercase y are all counted inactive, giving 4 members and 3 inactive. Only the first ten
// characters of the stored date text are shown, so LATE never appears.
TEST(StartUp, LoadShowsBannerAndSummary) {
  TempFolder folder;
  PlayerFixture active{.name = "SMITH"};
  PlayerFixture inactive{.name = "JONES", .active = 'N'};
  PlayerFixture blank{.name = "BROWN", .active = ' '};
  PlayerFixture lower{.name = "GREEN", .active = 'y'};
  folder.write("GOLFDATA", player_file({active, inactive, blank, lower}, "01/05/1993 LATE"));
  SessionResult run = run_session(folder, {"8"});
  EXPECT_EQ(run.screen,
            "\f\nLOADING DATA BASE,  PROGRAM VERSION KZ\n"
            "DATE BASE DATE IS 01/05/1993TOTAL MEMBERS =  4 INACTIVE =  3 \n\n" +
                menu_text() + "\n   PROGRAM ENDED \n");
}

TEST(StartUp, RecordCountRoundsTheFileLength) {
  struct Case {
    size_t players;
    size_t extra_bytes;  // beyond the whole records
    std::string members;
  };
  // A record and a half rounds to the even neighbour: 3.5 to 4, 4.5 to 4.
  const Case cases[] = {{39, 0, "39"}, {2, 66, "3"}, {3, 66, "3"}, {1, 65, "1"}, {1, 67, "2"}};
  for (const Case& c : cases) {
    TempFolder folder;
    std::vector<PlayerFixture> players(c.players, PlayerFixture{.name = "P"});
    folder.write("GOLFDATA", player_file(players) + std::string(c.extra_bytes, 'x'));
    EXPECT_THAT(run_session(folder, {"8"}).screen, HasSubstr("TOTAL MEMBERS =  " + c.members + " "))
        << c.players << " players and " << c.extra_bytes << " bytes";
  }
}

// The history file holds two 33-byte records, so a head of 2 passes the check quietly. A head of 3
// lies beyond them: the load prints the pointer and the file size, then the warning, in place of
// the date and member summary, and the menu still follows.
TEST(StartUp, HistoryCheckWarnsWhenAHeadLiesBeyondTheFile) {
  TempFolder folder;
  folder.write("GOLFHIST", std::string(2 * 33, '\0'));
  folder.write("GOLFDATA", player_file({{.name = "A", .history_head = 2}}));
  EXPECT_THAT(run_session(folder, {"8"}).screen, HasSubstr("TOTAL MEMBERS =  1 "));

  folder.write("GOLFDATA",
               player_file({{.name = "A", .history_head = 3}, {.name = "B", .history_head = 1}}));
  SessionResult run = run_session(folder, {"8"});
  EXPECT_EQ(run.screen,
            "\f\nLOADING DATA BASE,  PROGRAM VERSION KZ\n"
            "DATA BASE HISTORY POINTER =  3 \nHISTORY FILE SIZE =  2 \n\n"
            "HISTORY FILE NOT CORRECT, REPLACE OR PURGE HISTORY\n\n" +
                menu_text() + "\n   PROGRAM ENDED \n");
}

// Selections 0, 13 and -5 each bring the menu back, while abc gets the whole-number message and a
// bare prompt. The 15 skipped is the length of the INACTIVE line, so the compared tail starts just
// after the summary.
TEST(Menu, InvalidSelectionsBringTheMenuBack) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({}));
  SessionResult run = run_session(folder, {"0", "13", "-5", "abc", "8"});
  std::string after_load = run.screen.substr(run.screen.find("INACTIVE =  0 \n") + 15);
  EXPECT_EQ(after_load, "\n" + menu_text() + "\n" + menu_text() + "\n" + menu_text() + "\n" +
                            menu_text() + "\nENTER A WHOLE NUMBER\nENTER SELECTION? \n" +
                            "   PROGRAM ENDED \n");
}

// The 56 zero bytes give selection 1 a course to use. Read in order, the markers show each
// selection's colour and then 15 on the return to the menu: 5 gives 7, 7 gives 9, 10 gives 12, 12
// gives 14, 4 gives 12, 2 gives 15, 11 gives 13 and 1 gives 3, after which 8 ends in 10.
TEST(Menu, EachSelectionSetsItsColour) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({}));
  folder.write("GOLFCLUB", std::string(56, '\0'));
  SessionResult run = run_session(folder, {"5", "END", "7", "END", "10", "END", "12", "END", "4",
                                           "END", "2", "n", "11", "", "1", "01/05/93", "END", "8"});
  std::vector<int> expected = {10, 15, 7, 15, 9, 15, 12, 15, 14, 15, 12, 15, 15, 15, 13, 15, 3, 10};
  std::vector<int> colours;
  // std::stoi reads the digits after each '<' and stops at the closing '>'.
  for (size_t at = run.marked_screen.find('<'); at != std::string::npos;
       at = run.marked_screen.find('<', at + 1))
    colours.push_back(std::stoi(run.marked_screen.substr(at + 1)));
  EXPECT_EQ(colours, expected);
}

TEST(Program, RefusesArguments) {
  TempFolder folder;
  // Any command-line argument gives status 2 and a usage text before any club file is made.
  SessionResult run = run_binary(folder, "", {"extra"});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.screen, HasSubstr("usage"));
  EXPECT_FALSE(folder.exists("GOLFDATA"));
}

TEST(Program, EndOfInputEndsLikeEndProgram) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({}));
  SessionResult run = run_binary(folder, "5\nNEW");  // a last line without its end counts
  EXPECT_EQ(run.status, 0);
  // Input ends at the handicap prompt, and the run closes as if 8 had been chosen.
  EXPECT_THAT(run.screen,
              HasSubstr("ADD PLAYER... ENTER PLAYER NAME OR END ? \nHDCP? \n   PROGRAM ENDED \n"));
  EXPECT_EQ(folder.read("GOLFDATA").size(), 132u);  // the player without handicap is not stored
}

TEST(Program, ASecondRunIsRefusedAndWritesNothing) {
  TempFolder folder;
  // The test holds an exclusive flock on the player file for the whole run; the program exits with
  // status 1 and the file the test created stays empty, with no other club or printer file made.
  int held = open(folder.file("GOLFDATA").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  SessionResult run = run_binary(folder, "Y\n8\n");
  close(held);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr("THE CLUB FILES ARE IN USE\n"));
  EXPECT_EQ(folder.read("GOLFDATA"), "");
  for (const char* name : {"GOLFHIST", "GOLFCLUB", "GOLFPOST", "GOLF.INX", "LPT1.TXT"})
    EXPECT_FALSE(folder.exists(name)) << name;
}

TEST(Program, AFileThatCannotBeOpenedEndsWithItsNameAndReason) {
  TempFolder folder;
  // A directory in place of the history file cannot be opened as a file, so the program stops with
  // status 1, printing the file name, a colon and the reason.
  mkdir(folder.file("GOLFHIST").c_str(), 0755);
  SessionResult run = run_binary(folder, "Y\n8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr("GOLFHIST: "));
}

}  // namespace
}  // namespace golf::testing
