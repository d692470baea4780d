// Files larger than their formats can use (sparse, so they cost no disk):
// answered at once, by reading no further than the format reaches or by a
// file error; never an abort, a hang or a false success.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "storage/journal.h"
#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// Makes `name` in `folder` `length` bytes long, its start as given.
void make_sparse(const TempFolder& folder, const std::string& name, const std::string& start,
                 long long length) {
  // The start is written first; truncate then extends the file with a hole that reads as zero
  // bytes and takes no disk space.
  folder.write(name, start);
  // A failed ASSERT here returns only from this helper, so the caller's test goes on with whatever
  // file was made.
  ASSERT_EQ(truncate(folder.file(name).c_str(), length), 0);
}

// Runs build/golf, timed.
SessionResult timed(const TempFolder& folder, const std::string& input,
                    const std::vector<std::string>& arguments, double& seconds) {
  // steady_clock is used because it is not moved by changes to the wall clock during the run.
  auto start = std::chrono::steady_clock::now();
  SessionResult run = run_binary(folder, input, arguments);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

// Every run in this file must answer within this many seconds, however large its files.
constexpr double kPromptly = 5;  // seconds, with room for the sanitizers' build

TEST(OversizedFiles, AJournalOfThreeGigabytesIsAFileErrorAtOnce) {
  TempFolder club;
  club.write("GOLFDATA", player_file({{.name = "SMITH"}}));
  // 3LL << 30 is 3221225472 bytes, the figure the message below must name.
  make_sparse(club, "GOLF.JNL", "", 3LL << 30);
  double seconds = 0;
  SessionResult run = timed(club, "8\n", {}, seconds);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr("GOLF.JNL: 3221225472 bytes, more than a journal holds"));
  EXPECT_LT(seconds, kPromptly);
  SessionResult check = timed(club, "", {"check"}, seconds);
  EXPECT_THAT(check.screen, HasSubstr("more than a journal holds"));
  // Setting the journal aside is what lets the following start run with status 0.
  EXPECT_EQ(run_binary(club, "", {"journal", "--set-aside"}).status, 0);
  EXPECT_EQ(run_binary(club, "8\n").status, 0);
}

TEST(OversizedFiles, RecordFilesPastTheLastRecordNumberAreReadNoFurther) {
  TempFolder club;
  std::string players = player_file({{.name = "SMITH", .history_head = 1}});
  // The member count stays at the last record number the format can reach, not the 1 TB divided by
  // 132.
  make_sparse(club, "GOLFDATA", players, 1LL << 40);  // 1 TB
  make_sparse(club, "GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 0}),
              80LL << 30);  // 80 GB
  club.write("GOLFCLUB", club_record());
  double seconds = 0;
  SessionResult run = timed(club, "7\nSM\nEND\n8\n", {}, seconds);
  EXPECT_EQ(run.status, 0) << run.screen;
  EXPECT_THAT(run.screen, HasSubstr("TOTAL MEMBERS =  32766 "));
  EXPECT_THAT(run.screen, HasSubstr("SMITH"));
  EXPECT_LT(seconds, kPromptly);
  for (std::vector<std::string> tool :
       {std::vector<std::string>{"check"}, {"export", "players"}, {"export", "history"}}) {
    SessionResult done = timed(club, "", tool, seconds);
    // Status 0 or 1 counts as an answer; an abort or a signal gives a larger status.
    EXPECT_LT(done.status, 2) << tool[0];  // an answer, not an abort
    EXPECT_LT(seconds, kPromptly) << tool[0];
  }
}

TEST(OversizedFiles, ARestoreTooLargeForTheJournalFailsWithAMessage) {
  TempFolder backup;
  backup.write("GOLFDATA", player_file({{.name = "SMITH"}}));
  // 5368709120 bytes taken modulo 2^32 would read as 1073741824, a length small enough to pass a
  // check.
  make_sparse(backup, "GOLFPOST", "", 5LL << 30);  // past 4 GiB: 32-bit lengths would wrap
  // The manifest states the full 5 GiB length, so the restore can refuse by size alone.
  backup.write("MANIFEST", "golf backup manifest 1\nGOLFDATA 264 " + std::string(64, '0') +
                               "\nGOLFPOST 5368709120 " + std::string(64, '0') + "\n");
  TempFolder club;
  club.write("GOLFDATA", player_file({{.name = "JONES"}}));
  std::string before = club.read("GOLFDATA");
  double seconds = 0;
  SessionResult run = timed(club, "", {"restore", backup.path(), "--replace"}, seconds);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr("GOLFPOST: 5368709120 bytes, more than a restore can hold"));
  EXPECT_THAT(run.screen, ::testing::Not(HasSubstr("RESTORED FROM")));
  // The refusal comes before any club file is replaced, so JONES's file is byte for byte as
  // before.
  EXPECT_EQ(club.read("GOLFDATA"), before);
  EXPECT_LT(seconds, kPromptly);
}

TEST(OversizedFiles, AJournalUnitNeverMakesAFileLonger) {
  TempFolder club;
  club.write("GOLFDATA", player_file({{.name = "SMITH"}}));
  club.write("GOLFPOST", "A LINE\n");
  // A truncate to 1 TB on a 7-byte file would lengthen it; the next start must leave the file at
  // its own length instead.
  Unit unit = {{FileChange::Kind::kTruncate, "GOLFPOST", 1LL << 40, {}}};
  club.write("GOLF.JNL", encode_unit(unit));
  EXPECT_EQ(run_binary(club, "8\n").status, 0);
  EXPECT_EQ(club.read("GOLFPOST"), "A LINE\n");
}

}  // namespace
}  // namespace golf::testing
