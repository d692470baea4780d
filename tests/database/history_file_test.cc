/*
 * Tests the history file, whose 33-byte records form one chain per player: each entry holds a date
 * cut to 8 characters, a club name padded or cut to 20, a score, a reserved byte and the number of
 * the next entry, 0 ending the chain. Appending takes a chain head by reference, sets it when the
 * head is 0 or lies beyond the file, and otherwise links the new entry from the last good entry.
 * The record count given by set_count or taken from the file length decides where a new record
 * goes, and walking a chain reports whether it ended without a break.
 */
#include "database/history_file.h"

#include <gtest/gtest.h>

#include "support/memory_env.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

using testing::HistoryFixture;

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { history.open(); }
  // Closes first so the next open sees the overwritten bytes, then counts records from the new
  // length.
  void reopen_with(const std::string& bytes) {
    history.close();
    folder.write("GOLFHIST", bytes);
    history.open();
    history.set_count_from_length();
  }
  // Collects the entries of the chain starting at head; whole, when given, receives whether the
  // chain ended without a break.
  std::vector<HistoryEntry> walk(int head, bool* whole = nullptr) {
    std::vector<HistoryEntry> entries;
    bool complete = history.walk(head, [&](const HistoryEntry& e) { entries.push_back(e); });
    if (whole) *whole = complete;
    return entries;
  }
  HistoryFixture stored(int record) {
    return testing::decode_history(folder.read("GOLFHIST"), record);
  }

  testing::TempFolder folder;
  HistoryFile history{folder.file("GOLFHIST")};
};

TEST_F(HistoryTest, TwoPlayersPostingInTurnInterleave) {
  history.set_count(1);  // a new database: the first entry goes to record 2
  // A head of 0 marks a player with no history yet.
  int16_t a = 0;
  int16_t b = 0;
  history.append(a, {"01/05/1993", "PINE VALLEY       ", 95});
  history.append(b, {"AWAY", "A CLUB NAME LONGER THAN TWENTY", 7});
  history.append(a, {"01/12/93", "PINE VALLEY       ", 90});

  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  // The date is cut to 8 characters and the club padded to 20; record 2 links to record 4 because
  // B's entry took record 3 in between.
  EXPECT_EQ(stored(2), (HistoryFixture{"01/05/19", "PINE VALLEY         ", 95, 4}));
  EXPECT_EQ(stored(3), (HistoryFixture{"AWAY    ", "A CLUB NAME LONGER T", 7, 0}));
  EXPECT_EQ(stored(4), (HistoryFixture{"01/12/93", "PINE VALLEY         ", 90, 0}));
  EXPECT_EQ(folder.read("GOLFHIST").size(), 4u * 33);
  EXPECT_EQ(folder.read("GOLFHIST")[2 * 33 + 30], '\0');  // the reserved byte
  EXPECT_EQ(walk(2).size(), 2u);
  EXPECT_EQ(walk(2)[1].score, 90);
}

TEST(HistoryOrder, TheNewEntryIsWrittenBeforeTheLinkToIt) {
  testing::TempFolder folder;
  testing::HookedEnv env;
  HistoryFile history(folder.file("GOLFHIST"), env);
  history.open();
  int16_t head = 0;
  history.append(head, {"D1", "C", 1});
  // At each write: the file as it stands, so the order of the writes shows.
  std::vector<std::string> files;
  // Runs before each change to the file, so each snapshot is the file just before that write: 33
  // bytes before the entry is added, 66 before the link is set.
  env.before_change = [&](const std::string&, const char*) {
    files.push_back(folder.read("GOLFHIST"));
  };
  history.append(head, {"D2", "C", 2});

  ASSERT_EQ(files.size(), 2u);  // the entry, then the link
  EXPECT_EQ(files[0].size(), 33u);
  ASSERT_EQ(files[1].size(), 66u);  // the entry is there before the link
  EXPECT_EQ(testing::decode_history(files[1], 1).next, 0);
  EXPECT_EQ(testing::decode_history(folder.read("GOLFHIST"), 1).next, 2);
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
  // A head beyond the file yields no entries and counts as broken.
  EXPECT_TRUE(walk(40, &whole).empty());
  EXPECT_FALSE(whole);

  int16_t head = 2;
  history.append(head, {"D3", "C", 3});
  // The chain from 2 looped to itself, so the new record 3 is linked from record 2 and the chain
  // is whole again.
  EXPECT_EQ(stored(2).next, 3);
  EXPECT_EQ(stored(3).next, 0);
  EXPECT_EQ(walk(2, &whole).size(), 2u);
  EXPECT_TRUE(whole);
}

TEST_F(HistoryTest, AHeadBeyondTheFileIsReplacedByTheNewEntry) {
  int16_t head = 12;
  history.append(head, {"D", "C", 5});
  // The file is empty, so the new entry goes to record 1 and replaces the head.
  EXPECT_EQ(head, 1);
}

}  // namespace
}  // namespace golf
