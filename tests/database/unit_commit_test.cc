#include "database/unit_commit.h"

#include <gtest/gtest.h>

#include "database/club_files.h"
#include "support/memory_env.h"
#include "support/temp_folder.h"

namespace golf::testing {
namespace {

// A unit made by a tool, its changes listed in any order: the journal gets
// it whole first, then the files change in the club files' write order
// (GOLFPOST, LPT1.TXT, GOLFHIST, GOLFDATA, GOLF.INX, GOLFCLUB, GOLF.UNDO),
// each file's changes in the order they were made.
TEST(UnitCommit, AToolsUnitIsJournalledThenMadeInTheWriteOrder) {
  TempFolder folder;
  HookedEnv env;
  std::vector<std::string> writes;
  env.before_change = [&](const std::string& path, const char* what) {
    if (std::string(what) == "write") writes.push_back(file_name_of(path));
  };
  using Kind = FileChange::Kind;
  Unit unit = {{Kind::kWrite, "GOLF.UNDO", 0, "u"}, {Kind::kWrite, "GOLFDATA", 0, "d"},
               {Kind::kWrite, "GOLFPOST", 0, "p1"}, {Kind::kWrite, "GOLFCLUB", 0, "c"},
               {Kind::kWrite, "GOLFHIST", 0, "h"},  {Kind::kWrite, "GOLFPOST", 2, "p2"},
               {Kind::kWrite, "LPT1.TXT", 0, "l"},  {Kind::kWrite, "GOLF.INX", 0, "i"}};
  commit_changes(env, folder.path(), unit);
  EXPECT_EQ(writes,
            (std::vector<std::string>{"GOLF.JNL", "GOLFPOST", "GOLFPOST", "LPT1.TXT", "GOLFHIST",
                                      "GOLFDATA", "GOLF.INX", "GOLFCLUB", "GOLF.UNDO"}));
  EXPECT_EQ(folder.read("GOLFPOST"), "p1p2");
  EXPECT_EQ(folder.read("GOLF.JNL"), "");  // applied, then emptied
}

// The table the program and the tools read: every file once, a write order
// that is a permutation, GOLF.UNDO last, and undo keeping the record files.
TEST(ClubFiles, OneTableWithAWriteOrderAndWhatUndoKeeps) {
  std::vector<int> orders;
  for (const ClubFileKind& file : club_files()) orders.push_back(file.write_order);
  std::sort(orders.begin(), orders.end());
  EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(club_files_in_write_order().back()->name, club_file::kUndo);
  EXPECT_EQ(undo_log_files().names,
            (std::vector<std::string>{"GOLFDATA", "GOLFHIST", "GOLFCLUB", "GOLF.INX"}));
  EXPECT_EQ(undo_log_files().longest, int64_t{32767} * 132);
}

}  // namespace
}  // namespace golf::testing
