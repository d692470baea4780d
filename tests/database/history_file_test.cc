#include "database/history_file.h"

#include <gtest/gtest.h>

#include "database/club.h"
#include "support/records.h"
#include "support/script_terminal.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

using testing::HistoryFixture;

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { club.history.open(); }
  void reopen_with(const std::string& bytes) {
    club.history.close();
    folder.write("GOLFHIST", bytes);
    club.history.open();
    club.history_count = static_cast<int>(bytes.size() / 33);
  }
  std::vector<HistoryEntry> walk(int head, bool* whole = nullptr) {
    std::vector<HistoryEntry> entries;
    bool complete = walk_history(club, head, [&](const HistoryEntry& e) { entries.push_back(e); });
    if (whole) *whole = complete;
    return entries;
  }
  HistoryFixture stored(int record) {
    return testing::decode_history(folder.read("GOLFHIST"), record);
  }

  testing::TempFolder folder;
  testing::ScriptTerminal terminal;
  Club club{folder.path(), terminal};
};

TEST_F(HistoryTest, TwoPlayersPostingInTurnInterleave) {
  club.history_count = 1;  // a new database: the first entry goes to record 2
  PlayerWorkingSet a, b;
  club.player = a;
  append_history(club, 95, "01/05/1993", "PINE VALLEY       ");
  a = club.player;
  club.player = b;
  append_history(club, 7, "AWAY", "A CLUB NAME LONGER THAN TWENTY");
  b = club.player;
  club.player = a;
  append_history(club, 90, "01/12/93", "PINE VALLEY       ");
  a = club.player;

  EXPECT_EQ(a.history_head, 2);
  EXPECT_EQ(b.history_head, 3);
  EXPECT_EQ(stored(2), (HistoryFixture{"01/05/19", "PINE VALLEY         ", 95, 4}));
  EXPECT_EQ(stored(3), (HistoryFixture{"AWAY    ", "A CLUB NAME LONGER T", 7, 0}));
  EXPECT_EQ(stored(4), (HistoryFixture{"01/12/93", "PINE VALLEY         ", 90, 0}));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 4u * 33);
  EXPECT_EQ(folder.read("GOLFHIST")[2 * 33 + 30], '\0');  // the reserved byte
  EXPECT_EQ(walk(2).size(), 2u);
  EXPECT_EQ(walk(2)[1].score, 90);
}

TEST_F(HistoryTest, FirstEntryCostsOneWriteAndLaterOnesTwo) {
  struct CountingObserver : WriteObserver {
    void before_write(const std::string&) override { ++writes; }
    int writes = 0;
  } counter;
  club.set_write_observer(&counter);
  club.history_count = 0;
  append_history(club, 1, "D", "C");
  EXPECT_EQ(counter.writes, 1);
  append_history(club, 2, "D", "C");
  append_history(club, 3, "D", "C");
  EXPECT_EQ(counter.writes, 5);
  EXPECT_EQ(stored(2).next, 3);
  club.set_write_observer(nullptr);
}

TEST_F(HistoryTest, BrokenChainsStopAndAppendsLinkFromTheLastGoodEntry) {
  // Record 1 links beyond the file, record 2 loops back to itself.
  reopen_with(testing::encode_history({"D1", "C", 1, 9}) +
              testing::encode_history({"D2", "C", 2, 2}));
  bool whole = true;
  EXPECT_EQ(walk(1, &whole).size(), 1u);
  EXPECT_FALSE(whole);
  EXPECT_EQ(walk(2, &whole).size(), 1u);
  EXPECT_FALSE(whole);
  EXPECT_TRUE(walk(40, &whole).empty());
  EXPECT_FALSE(whole);

  club.player.history_head = 2;
  append_history(club, 3, "D3", "C");
  EXPECT_EQ(stored(2).next, 3);
  EXPECT_EQ(stored(3).next, 0);
  EXPECT_EQ(walk(2, &whole).size(), 2u);
  EXPECT_TRUE(whole);
}

TEST_F(HistoryTest, AHeadBeyondTheFileIsReplacedByTheNewEntry) {
  club.history_count = 0;
  club.player.history_head = 12;
  append_history(club, 5, "D", "C");
  EXPECT_EQ(club.player.history_head, 1);
}

}  // namespace
}  // namespace golf
