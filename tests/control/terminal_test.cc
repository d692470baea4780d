// The program at a real terminal: colours, clear screen, echo and line
// editing, rows built by inline prompts, and the terminal restored however
// the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/pty_session.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace golf::testing {
namespace {

constexpr const char* kClear = "\x1b[H\x1b[2J";

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("GOLFDATA", player_file({{.name = "SMITH"}})); }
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
  ASSERT_TRUE(session.wait_for(std::string("\x1b[92m") + kClear));  // colour 10, cleared
  ASSERT_TRUE(session.wait_for("TOTAL MEMBERS =  1 INACTIVE =  0 \r\n\x1b[97m"));  // then 15
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  session.type("5\r");
  ASSERT_TRUE(session.wait_for("5\r\n\x1b[37mADD PLAYER... ENTER PLAYER NAME OR END ? "));
  session.type("AB\x7f");
  session.type("C\x15");  // Ctrl-U erases the line
  session.type("JOO\x7fNES\r");
  ASSERT_TRUE(session.wait_for("AB\b \bC\b \b\b \bJOO\b \bNES\r\nHDCP? "));
  session.type("12\rEND\r8\r");
  ASSERT_TRUE(session.wait_for("\x1b[92m   PROGRAM ENDED \r\n"));
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_NE(session.screen().find("\x1b[0m"), std::string::npos);
  expect_restored(session);
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 3).name, padded("JONES", 18));
}

TEST_F(TerminalTest, InlinePromptsBuildOneRow) {
  folder.write("GOLFCLUB", std::string(56, '\0'));  // any course
  PtySession session(folder.path());
  ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
  session.type("1\r01/05/93\rSMITH\rY\r");
  ASSERT_TRUE(session.wait_for("  17  18\r\n"));
  for (int hole = 1; hole <= 18; ++hole) session.type(std::to_string(hole % 10) + "\r");
  ASSERT_TRUE(
      session.wait_for("   1   2   3   4   5   6   7   8   9   0   1   2   3   4   5"
                       "   6   7   8    81 \r\n"));
  session.type("N\rEND\r8\r");
  EXPECT_EQ(session.wait_exit(), 0);
  expect_restored(session);
}

TEST_F(TerminalTest, InterruptsEndCleanlyAndRestoreTheTerminal) {
  for (int way : {0, 1, 2}) {
    PtySession session(folder.path());
    ASSERT_TRUE(session.wait_for("ENTER SELECTION? "));
    session.type("5\rHALF TYPED");
    ASSERT_TRUE(session.wait_for("HALF TYPED"));
    if (way == 0) session.type("\x03");  // Ctrl-C
    if (way == 1) session.signal(SIGTERM);
    if (way == 2) session.hang_up();
    EXPECT_EQ(session.wait_exit(), 0) << way;
    if (way != 2) {  // a closed terminal shows nothing more, and has no modes to read
      EXPECT_NE(session.screen().find("HALF TYPED\r\n   PROGRAM ENDED \r\n"), std::string::npos);
      expect_restored(session);
    }
    EXPECT_EQ(folder.read("GOLFDATA").size(), 264u) << way;
  }
}

}  // namespace
}  // namespace golf::testing
