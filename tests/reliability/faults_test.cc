// Files that cannot be written: a clear message naming the file and the
// reason, exit status 1, and everything stored before the fault intact.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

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
  EXPECT_NE(run.screen.find("GOLFDATA: File too large"), std::string::npos);
  EXPECT_EQ(run.screen.find("PROGRAM ENDED"), std::string::npos);
  EXPECT_EQ(folder.read("GOLFDATA"), data);  // no torn record left behind
  // What the next start makes of the file: the two players, unharmed.
  SessionResult restart = run_binary(folder, "8\n");
  EXPECT_NE(restart.screen.find("TOTAL MEMBERS =  2 "), std::string::npos);
}

TEST_F(FaultsTest, FullDiskWhilePostingARound) {
  folder.write("GOLFHIST", std::string(30 * 33, '\0'));
  std::vector<std::string> lines = {"1", "05/01/93", "SMITH", "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  for (std::string line : {"Y", "0", "END", "8"}) lines.push_back(line);
  SessionResult run = run_binary(folder, typed(lines), {}, 1000);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.screen.find("GOLFHIST: File too large"), std::string::npos);
  EXPECT_EQ(run.screen.find("DATA BASE UPDATED"), std::string::npos);
  EXPECT_EQ(folder.read("GOLFDATA").substr(132), data.substr(132));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 30u * 33);
  SessionResult restart = run_binary(folder, "8\n");
  EXPECT_EQ(restart.status, 0);
  EXPECT_EQ(restart.screen.find("HISTORY FILE NOT CORRECT"), std::string::npos);
}

TEST_F(FaultsTest, DataFileReplacedByAFolder) {
  unlink(folder.file("GOLFDATA").c_str());
  mkdir(folder.file("GOLFDATA").c_str(), 0755);
  SessionResult run = run_binary(folder, "8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.screen.find("GOLFDATA: Is a directory"), std::string::npos);
}

TEST_F(FaultsTest, PostingLogReplacedByAFolder) {
  mkdir(folder.file("GOLFPOST").c_str(), 0755);
  SessionResult run = run_binary(folder, "8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.screen.find("GOLFPOST: Is a directory"), std::string::npos);
  EXPECT_EQ(folder.read("GOLFDATA"), data);
}

TEST_F(FaultsTest, FileWithoutWritePermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  chmod(folder.file("GOLFDATA").c_str(), 0444);
  SessionResult run = run_binary(folder, "8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.screen.find("GOLFDATA: Permission denied"), std::string::npos);
}

TEST_F(FaultsTest, PrinterThatCannotBeWritten) {
  mkdir(folder.file("LPT1.TXT").c_str(), 0755);
  SessionResult run = run_binary(folder, typed({"9", "N", "8"}));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.screen.find("LPT1.TXT: Is a directory"), std::string::npos);
  EXPECT_EQ(folder.read("GOLFDATA"), data);
}

}  // namespace
}  // namespace golf::testing
