// Files that cannot be written: a clear message naming the file and the
// reason, exit status 1, and everything stored before the fault intact.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class FaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = player_file({{.name = "SMITH", .handicap = 3}, {.name = "JONES"}});
    folder.write("GOLFDATA", data);
    folder.write("GOLFCLUB", club_record());
  }
  TempFolder folder;
  std::string data;
};

TEST_F(FaultsTest, FullDiskWhileAddingAPlayer) {
  SessionResult run = run_binary(folder, typed({"5", "ADAMS", "4", "END", "8"}), {}, 400);
  EXPECT_EQ(run.status, 1);
  // The unit was in the journal before the file failed: the run says it is
  // stored, never that it failed, so no one types it again.
  EXPECT_THAT(run.screen,
              HasSubstr("STORED: THE NEXT START FINISHES IT IN THE CLUB FILES (GOLFDATA: File too "
                        "large)"));
  EXPECT_THAT(run.screen, Not(HasSubstr("FILE ERROR")));
  EXPECT_THAT(run.screen, Not(HasSubstr("PROGRAM ENDED")));
  EXPECT_EQ(folder.read("GOLFDATA"), data);  // no torn record left behind
  // The unit was in the journal before the file failed: the next start,
  // with room on the disk, stores it whole.
  SessionResult restart = run_binary(folder, "8\n");
  EXPECT_THAT(restart.screen, HasSubstr("TOTAL MEMBERS =  3 "));
  EXPECT_EQ(folder.read("GOLFDATA").substr(0, 396), data);
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 4).name, padded("ADAMS", 18));
}

TEST_F(FaultsTest, FullDiskWhilePostingARound) {
  // Room for the journal's unit (with its GOLF.UNDO entry), none for the
  // history's next entry.
  folder.write("GOLFHIST", std::string(60 * 33, '\0'));
  std::vector<std::string> lines = {"1", "05/01/93", "SMITH", "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  for (std::string line : {"Y", "0", "END", "8"}) lines.push_back(line);
  SessionResult run = run_binary(folder, typed(lines), {}, 2000);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen,
              HasSubstr("STORED: THE NEXT START FINISHES IT IN THE CLUB FILES (GOLFHIST: File too "
                        "large)"));
  EXPECT_THAT(run.screen, Not(HasSubstr("FILE ERROR")));
  EXPECT_THAT(run.screen, Not(HasSubstr("DATA BASE UPDATED")));
  EXPECT_EQ(folder.read("GOLFDATA").substr(132), data.substr(132));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 60u * 33);
  // The next start stores the journalled round whole: its entry, its log
  // line and the player's figures together.
  SessionResult restart = run_binary(folder, "8\n");
  EXPECT_EQ(restart.status, 0);
  EXPECT_THAT(restart.screen, Not(HasSubstr("HISTORY FILE NOT CORRECT")));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 61u * 33);
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 2).history_head, 61);
  EXPECT_THAT(folder.read("GOLFPOST"), HasSubstr("SMITH "));
}

TEST_F(FaultsTest, AFolderInPlaceOfAFileIsAFileError) {
  for (const char* name :
       {"GOLFDATA", "GOLFHIST", "GOLFCLUB", "GOLF.INX", "GOLFPOST", "LPT1.TXT"}) {
    TempFolder club;
    club.write("GOLFDATA", data);
    if (std::string(name) == "GOLFDATA") unlink(club.file(name).c_str());
    mkdir(club.file(name).c_str(), 0755);
    SessionResult run = run_binary(club, typed({"9", "N", "8"}));  // a printout too
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_THAT(run.screen, HasSubstr(std::string(name) + ": Is a directory"));
    if (std::string(name) != "GOLFDATA") {
      EXPECT_EQ(club.read("GOLFDATA"), data) << name;
    }
  }
}

TEST_F(FaultsTest, AFifoInPlaceOfAFileIsAFileErrorAtOnce) {
  for (const char* name : {"GOLFDATA", "GOLFHIST", "GOLFPOST", "LPT1.TXT", "GOLF.JNL"}) {
    TempFolder club;
    club.write("GOLFDATA", data);
    unlink(club.file(name).c_str());
    ASSERT_EQ(mkfifo(club.file(name).c_str(), 0644), 0);
    auto start = std::chrono::steady_clock::now();
    SessionResult run = run_binary(club, typed({"9", "N", "8"}));  // a printout too
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_THAT(run.screen, HasSubstr(std::string(name) + ": not a regular file"));
  }
}

// The shell runs the program with a standard descriptor closed.
int run_with_closed(const TempFolder& folder, const std::string& redirection) {
  std::string command = "cd '" + folder.path() + "' && printf '5\\nADAMS\\n3\\nEND\\n8\\n' | " +
                        GOLF_BINARY + " " + redirection + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FaultsTest, ClosedScreenOrKeyboardNeverReachesAClubFile) {
  // No screen: the dialogue runs as typed, and the player is added whole.
  EXPECT_EQ(run_with_closed(folder, ">&-"), 0);
  EXPECT_EQ(folder.read("GOLFDATA").size(), 4u * 132);
  EXPECT_EQ(folder.read("GOLFDATA").substr(0, 396), data);
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 4).name, padded("ADAMS", 18));
  // No keyboard: the end of input at once, nothing changed.
  std::string before = folder.read("GOLFDATA");
  EXPECT_EQ(run_with_closed(folder, "<&- >/dev/null"), 0);
  EXPECT_EQ(folder.read("GOLFDATA"), before);
}

TEST_F(FaultsTest, FileWithoutWritePermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  chmod(folder.file("GOLFDATA").c_str(), 0444);
  SessionResult run = run_binary(folder, "8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr("GOLFDATA: Permission denied"));
}

}  // namespace
}  // namespace golf::testing
