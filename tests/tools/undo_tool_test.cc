// golf undo as an official uses it, run as build/golf on a club the program
// built: the list, the question, the refusals, the log line, and the files
// as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "storage/undo_log.h"
#include "support/course.h"
#include "support/season.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The files a take-back puts back; a missing one and an empty one are alike.
Files record_files(const TempFolder& folder) {
  return golf::testing::record_files(Env::posix(), folder.path());
}

// The club created, SMITH and JONES added, and a posting day with its
// course set up; with `round`, SMITH's round of the worked example.
std::vector<std::string> first_evening(bool round) {
  std::vector<std::string> lines = {"Y",  "5",   "SMITH", "10",       "JONES",
                                    "12", "END", "1",     "05/01/93", "PINE VALLEY"};
  for (int16_t par : kPars) lines.push_back(std::to_string(par));
  lines.push_back("Y");
  if (!round) return lines;
  lines.insert(lines.end(), {"SMITH", "Y"});
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  lines.insert(lines.end(), {"Y", "2", "END", "8"});
  return lines;
}

constexpr const char* kStamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}  ";

TEST(UndoTool, ListsAsksAndTakesTheNewestUnitBack) {
  TempFolder club;
  TempFolder before_round;
  run_binary(club, typed(first_evening(true)));
  run_binary(before_round, typed(first_evening(false)));

  SessionResult list = run_tool_apart(club, {"undo", "--list"});
  EXPECT_EQ(list.status, 0);
  const char* newest_first[] = {"HOME ROUND SMITH 05/01/93 GROSS 95",
                                "COURSE SET UP",
                                "POSTING DAY 05/01/93",
                                "PLAYER ADDED JONES",
                                "PLAYER ADDED SMITH",
                                "CLUB CREATED"};
  std::string expected;
  for (int n = 0; n < 6; ++n)
    expected += std::to_string(n + 1) + "  " + kStamp + newest_first[n] + "\n";
  EXPECT_THAT(list.screen, MatchesRegex(expected));
  EXPECT_EQ(list.errors, "");

  auto files = record_files(club);
  std::string log = club.read("GOLFPOST");
  SessionResult too_many = run_tool_apart(club, {"undo", "7", "--yes"});
  EXPECT_EQ(too_many.status, 1);
  EXPECT_EQ(too_many.errors, "ONLY 6 UNITS CAN BE TAKEN BACK: NOTHING TAKEN BACK\n");
  SessionResult declined = run_binary(club, "N\n", {"undo"}, -1, true);
  EXPECT_EQ(declined.status, 1);
  EXPECT_EQ(declined.errors, "TAKE BACK? Y/N NOTHING TAKEN BACK\n");
  EXPECT_EQ(record_files(club), files);
  EXPECT_EQ(club.read("GOLFPOST"), log);

  SessionResult taken = run_binary(club, "Y\n", {"undo"}, -1, true);
  EXPECT_EQ(taken.status, 0);
  EXPECT_THAT(taken.screen, MatchesRegex(std::string("1  ") + kStamp + newest_first[0] + "\n"));
  EXPECT_EQ(taken.errors, "TAKE BACK? Y/N TAKEN BACK: HOME ROUND SMITH 05/01/93 GROSS 95\n");
  // The round, its history entry, its statistics and its index are gone;
  // the log keeps it, and says it was taken back.
  EXPECT_EQ(record_files(club), record_files(before_round));
  EXPECT_EQ(club.read("GOLFPOST"), log + "TAKEN BACK: HOME ROUND SMITH 05/01/93 GROSS 95\n");
  EXPECT_THAT(run_tool_apart(club, {"check"}).errors, HasSubstr("CLUB FILES OK"));

  // Taken back cannot be brought back: the newest is now the course.
  SessionResult again = run_tool_apart(club, {"undo", "--list"});
  EXPECT_THAT(again.screen, MatchesRegex(std::string("1  ") + kStamp + "COURSE SET UP\n(.|\n)*"));
}

TEST(UndoTool, ARestoreOrFilesThatNoLongerFitLeaveNothingToTakeBack) {
  TempFolder club;
  run_binary(club, typed(first_evening(true)));
  // Files changed behind the program's back: GOLF.UNDO no longer fits them.
  std::string course = club.read("GOLFCLUB");
  club.write("GOLFCLUB", course + course);
  SessionResult check = run_tool_apart(club, {"check"});
  EXPECT_THAT(check.errors, HasSubstr("GOLF.UNDO: its newest unit left GOLFCLUB at 56 bytes, "
                                      "but it has 112\n"));
  auto files = record_files(club);
  SessionResult refused = run_tool_apart(club, {"undo", "--yes"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors, HasSubstr("NOTHING CAN BE TAKEN BACK"));
  EXPECT_EQ(record_files(club), files);
  club.write("GOLFCLUB", course);

  TempFolder backups;
  ASSERT_EQ(run_tool_apart(club, {"backup", backups.path()}).status, 0);
  std::string backup = backups.path() + "/" + Env::posix().list_folder(backups.path()).at(0);
  EXPECT_TRUE(Env::posix().exists(backup + "/GOLF.UNDO"));
  ASSERT_EQ(run_tool_apart(club, {"restore", backup, "--replace"}).status, 0);
  EXPECT_FALSE(club.exists("GOLF.UNDO"));
  SessionResult nothing = run_tool_apart(club, {"undo"});
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.errors, "NOTHING TO TAKE BACK\n");
}

// A GOLF.UNDO made to harm (sound, but naming another file or a length no
// record file has) is refused whole: its take-back could never be applied,
// and a journal holding it would stop every start.
TEST(UndoTool, AnUndoLogMadeToHarmIsRefused) {
  const UndoEntry harmful[] = {
      {0, "LOG", {{"GOLFPOST", 0, 10, {}}}, false, {}, {}},
      {0, "FAR", {{"GOLFCLUB", int64_t{1} << 50, 56, {{int64_t{1} << 49, "x"}}}}, false, {}, {}},
  };
  for (const UndoEntry& entry : harmful) {
    TempFolder club;
    run_binary(club, typed(first_evening(true)));
    std::remove(club.file("GOLF.UNDO").c_str());
    UndoLog log(club.file("GOLF.UNDO"), Env::posix());
    Unit unit;
    log.add(entry, unit);
    log.apply_staged();
    auto files = record_files(club);
    SessionResult refused = run_tool_apart(club, {"undo", "--yes"});
    EXPECT_EQ(refused.status, 1) << entry.what;
    EXPECT_THAT(refused.errors, HasSubstr("NOTHING CAN BE TAKEN BACK")) << entry.what;
    EXPECT_EQ(record_files(club), files);
    EXPECT_EQ(club.read("GOLF.JNL"), "");
    EXPECT_THAT(run_tool_apart(club, {"check"}).errors,
                HasSubstr("GOLF.UNDO: the unit at byte 16"));
  }
}

}  // namespace
}  // namespace golf::testing
