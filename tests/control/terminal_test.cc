// The program at a real terminal: colours, clear screen, echo and line
// editing, rows built by inline prompts, and the terminal restored however
// the program ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <functional>

#include "support/pty_session.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Cursor home, then erase the whole display: the clear screen sent at a terminal where a file gets
// a form feed.
constexpr const char* kClear = "\x1b[H\x1b[2J";

// Each test starts with a database of one player, SMITH, in record 2, so the program loads without
// asking to create one.
class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("GOLFDATA", player_file({{.name = "SMITH"}})); }
  // Compares the local, input and output mode flags with those saved before the program started,
  // showing the program put the terminal back.
  void expect_restored(const PtySession& session) {
    termios now = session.modes_now();
    EXPECT_EQ(now.c_lflag, session.modes_before().c_lflag);
    EXPECT_EQ(now.c_iflag, session.modes_before().c_iflag);
    EXPECT_EQ(now.c_oflag, session.modes_before().c_oflag);
  }
  TempFolder folder;
};

TEST_F(TerminalTest, ColoursClearScreenAndLineEditing) {
  PtySession session(folder.path());
  ASSERT_TRUE(session.wait_for(std::string("\x1b[92;40m") + kClear));  // colour 10, cleared
  ASSERT_TRUE(session.wait_for("TOTAL MEMBERS =  1 INACTIVE =  0 \r\n\x1b[97;40m"));  // then 15
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  session.type("5\r");
  ASSERT_TRUE(session.wait_for("5\r\n\x1b[37;40mADD PLAYER... ENTER PLAYER NAME OR END ? "));
  // DEL removes the B, echoed as backspace, blank, backspace.
  session.type("AB\x7f");
  session.type("C\x15");  // Ctrl-U erases the line
  session.type("JOO\x7fNES\r");
  // Ctrl-U erased both letters of AC with two backspace-blank-backspace triples, and the line then
  // reads JONES.
  ASSERT_TRUE(session.wait_for("AB\b \bC\b \b\b \bJOO\b \bNES\r\nHDCP? "));
  session.type("12\rEND\r8\r");
  ASSERT_TRUE(session.wait_for("\x1b[92;40m   PROGRAM ENDED \r\n"));
  EXPECT_EQ(session.wait_exit(), 0);
  // The attribute reset is sent before the program exits.
  EXPECT_THAT(session.screen(), HasSubstr("\x1b[0m"));
  expect_restored(session);
  // JONES lands in record 3, after SMITH in record 2.
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 3).name, padded("JONES", 18));
}

// NO_COLOR: no colour, the clear screen as ever; TERM=dumb: no escape
// sequence at all, a clear screen as on a file.
TEST_F(TerminalTest, NoColorAndADumbTerminalGetNoColourCodes) {
  for (bool dumb : {false, true}) {
    // The variable is set in the test process so the child inherits it, and unset after each pass
    // so the dumb pass runs without NO_COLOR.
    setenv(dumb ? "TERM" : "NO_COLOR", dumb ? "dumb" : "1", 1);
    PtySession session(folder.path());
    ASSERT_TRUE(session.wait_for("ENTER SELECTION? ")) << dumb;
    session.type("5\rEND\r8\r");
    ASSERT_TRUE(session.wait_for("   PROGRAM ENDED \r\n")) << dumb;
    EXPECT_EQ(session.wait_exit(), 0);
    // Neither case sends any colour sequence.
    EXPECT_THAT(session.screen(), Not(::testing::ContainsRegex("\x1b\\[[0-9]+m"))) << dumb;
    if (dumb) {
      EXPECT_THAT(session.screen(), Not(HasSubstr("\x1b"))) << dumb;
      // With TERM=dumb the form feed stands for the clear screen.
      EXPECT_THAT(session.screen(), HasSubstr("\f\r\nLOADING DATA BASE"));
    } else {
      EXPECT_THAT(session.screen(), HasSubstr(std::string(kClear) + "\r\nLOADING DATA BASE"));
    }
    expect_restored(session);
    unsetenv(dumb ? "TERM" : "NO_COLOR");
  }
}

TEST_F(TerminalTest, InlinePromptsBuildOneRow) {
  folder.write("GOLFCLUB", std::string(56, '\0'));  // any course
  PtySession session(folder.path());
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  // Posting selection 1, the date, the player and Y bring up the hole header, which ends at hole
  // 18.
  session.type("1\r01/05/93\rSMITH\rY\r");
  ASSERT_TRUE(session.wait_for("  17  18\r\n"));
  // Scores 1 to 9 then 0 to 8, each typed on its own line but echoed on the one row; the total 81
  // is 45 plus 36.
  for (int hole = 1; hole <= 18; ++hole) session.type(std::to_string(hole % 10) + "\r");
  ASSERT_TRUE(
      session.wait_for("   1   2   3   4   5   6   7   8   9   0   1   2   3   4   5"
                       "   6   7   8    81 \r\n"));
  session.type("N\rEND\r8\r");
  EXPECT_EQ(session.wait_exit(), 0);
  expect_restored(session);
}

TEST_F(TerminalTest, InterruptsEndCleanlyAndRestoreTheTerminal) {
  struct Way {
    const char* name;
    std::function<void(PtySession&)> stop;
    bool terminal_stays = true;  // a closed one shows nothing more, and has no modes
  };
  const Way ways[] = {
      {"Ctrl-C", [](PtySession& s) { s.type("\x03"); }},
      {"SIGTERM", [](PtySession& s) { s.signal(SIGTERM); }},
      {"hang-up", [](PtySession& s) { s.hang_up(); }, false},
      {"SIGQUIT", [](PtySession& s) { s.signal(SIGQUIT); }},  // ends as SIGTERM does
  };
  for (const Way& way : ways) {
    PtySession session(folder.path());
    ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
    // A half-typed name is left in the line when the program is stopped.
    session.type("5\rHALF TYPED");
    ASSERT_TRUE(session.wait_for("HALF TYPED"));
    way.stop(session);
    // Every way of stopping ends with status 0.
    EXPECT_EQ(session.wait_exit(), 0) << way.name;
    if (way.terminal_stays) {
      EXPECT_THAT(session.screen(), HasSubstr("HALF TYPED\r\n   PROGRAM ENDED \r\n"));
      expect_restored(session);
    }
    // The player file is still its two 132-byte records, so the half-typed player was not written.
    EXPECT_EQ(folder.read("GOLFDATA").size(), 264u) << way.name;
  }
}

TEST_F(TerminalTest, SpecialKeysAreIgnoredWhole) {
  PtySession session(folder.path());
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  session.type("5\r");
  ASSERT_TRUE(session.wait_for("ADD PLAYER... ENTER PLAYER NAME OR END ? "));
  session.type("SM");
  // Each sequence is dropped whole, with no bytes put in the line and no cursor movement, so the
  // later letters still follow SM.
  for (const char* key : {"\x1b[D", "\x1b[D", "\x1b[C",                   // Left, Left, Right
                          "\x1b[H", "\x1b[1~", "\x1bOH",                  // Home, three ways
                          "\x1b[F", "\x1b[4~",                            // End
                          "\x1b[3~", "\x1b[2~", "\x1b[5~", "\x1b[6~",     // Delete, Insert, pages
                          "\x1bOP", "\x1b[[A", "\x1b[15~", "\x1b[1;5D"})  // F1, F1, F5, Ctrl-Left
    session.type(key);
  session.type("\x1b");  // Escape alone: taken as such once no byte follows in time
  // Waits until the lone Escape has been taken as a key on its own, so YTH is not read as the rest
  // of a sequence.
  ASSERT_TRUE(session.wait_until_waiting_for_keys());
  session.type("YTH\r");
  ASSERT_TRUE(session.wait_for("SMYTH\r\nHDCP? "));
  session.type("0\rEND\r8\r");
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 3).name, padded("SMYTH", 18));
}

TEST_F(TerminalTest, QuitAndFlowControlKeysDoNothing) {
  PtySession session(folder.path());
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  session.type("\x1c\x13");  // Ctrl-\\, Ctrl-S
  session.type("8\r");
  // Ctrl-S did not stop the output, since the echo of 8 and the closing line still arrive.
  ASSERT_TRUE(session.wait_for("8\r\n\x1b[92;40m   PROGRAM ENDED \r\n"));
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_THAT(session.screen(), Not(HasSubstr("Quit")));
  expect_restored(session);
}

TEST_F(TerminalTest, KeysTypedBeforeTheFirstPromptAreKept) {
  // The keys are handed to the session before any prompt appears, and the program still reads
  // every one of them.
  PtySession session(folder.path(), "7\rS\rEND\r8\r");
  ASSERT_TRUE(session.wait_for("SEARCH... ENTER 1ST FEW CHAR OF NAME OR END ? "));
  ASSERT_TRUE(session.wait_for("SMITH               ** END LIST **"));
  ASSERT_TRUE(session.wait_for("   PROGRAM ENDED "));
  EXPECT_EQ(session.wait_exit(), 0);
  expect_restored(session);
}

}  // namespace
}  // namespace golf::testing
