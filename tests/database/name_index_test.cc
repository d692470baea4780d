#include "database/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "database/club.h"
#include "support/records.h"
#include "support/script_terminal.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

class NameIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    club.data.open();
    club.index.open();
    club.record_count = 1;
  }
  void add(const std::string& name) {
    club.record_count += 1;
    club.names.set(club.record_count, testing::padded(name, 18));
  }
  std::vector<int16_t> index_records() {
    std::string bytes = folder.read("GOLF.INX");
    std::vector<int16_t> records;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) records.push_back(testing::int_at(bytes, i));
    return records;
  }
  std::optional<int> linear_lookup(const std::string& key) {
    for (int i = 2; i <= club.record_count; ++i)
      if (club.names[i] == key) return i;
    return std::nullopt;
  }

  testing::TempFolder folder;
  testing::ScriptTerminal terminal;
  Club club{folder.path(), terminal};
};

TEST_F(NameIndexTest, LookupIsExactAndCaseSensitive) {
  add("SMITH");
  add("ADAMS");
  EXPECT_EQ(find_player(club, "SMITH"), 2);
  EXPECT_EQ(find_player(club, "ADAMS"), 3);
  EXPECT_EQ(find_player(club, "smith"), std::nullopt);
  EXPECT_EQ(find_player(club, "AARON"), std::nullopt);  // before every name
  EXPECT_EQ(find_player(club, "ZZZ"), std::nullopt);    // after every name
  EXPECT_EQ(find_player(club, "SMIT"), std::nullopt);
  EXPECT_EQ(find_player(club, ""), std::nullopt);
}

TEST_F(NameIndexTest, LongNamesAreCutTo18Characters) {
  add("ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(find_player(club, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 2);
}

TEST_F(NameIndexTest, SortedRunGivesTheAnswersOfALinearScan) {
  // Records 2..10 in name order, then a tail in any order.
  for (const char* name : {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOX", "GRAY", "HILL",
                           "IRWIN", "ZED", "CARTER", "ABEL"})
    add(name);
  club.sorted_count = 10;
  club.sorted_step = 2;
  for (const char* key : {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOX", "GRAY", "HILL",
                          "IRWIN", "ZED", "CARTER", "ABEL", "AAA", "ZZZ", "FIX", "HILLS"}) {
    std::string field = testing::padded(key, 18);
    EXPECT_EQ(lookup_player(club, field), linear_lookup(field)) << key;
  }
}

TEST_F(NameIndexTest, SortedCountBeyondTheTableReadsNoSlotBeyondIt) {
  add("ADAMS");
  add("BAKER");
  club.sorted_count = 30000;
  club.sorted_step = 7500;
  EXPECT_EQ(lookup_player(club, testing::padded("BAKER", 18)), 3);
  EXPECT_EQ(lookup_player(club, testing::padded("ZED", 18)), std::nullopt);
}

TEST_F(NameIndexTest, RebuildWritesRecordNumbersInNameOrder) {
  add("SMITH");
  add("ADAMS");
  add("JONES");
  rebuild_name_index(club);
  EXPECT_EQ(terminal.output(), "SORTING...WRITING INX...");
  EXPECT_EQ(index_records(), (std::vector<int16_t>{4, 3, 4, 2}));
  EXPECT_EQ(club.index_count, 4);
}

TEST_F(NameIndexTest, SecondRebuildWithNothingAddedShowsAndWritesNothing) {
  add("SMITH");
  rebuild_name_index(club);
  folder.write("GOLF.INX", testing::le16(2) + testing::le16(2) + "junk");
  std::string before = terminal.output();
  rebuild_name_index(club);
  EXPECT_EQ(terminal.output(), before);
  EXPECT_EQ(folder.read("GOLF.INX"), testing::le16(2) + testing::le16(2) + "junk");
}

TEST_F(NameIndexTest, EmptyIndexFileIsRebuilt) {
  add("SMITH");
  rebuild_name_index(club);
  folder.write("GOLF.INX", "");
  rebuild_name_index(club);
  EXPECT_EQ(index_records(), (std::vector<int16_t>{2, 2}));
}

TEST_F(NameIndexTest, NoPlayersWritesTheCountOnly) {
  club.index.set_int(0, 0);
  club.index.write(1);
  rebuild_name_index(club);
  EXPECT_EQ(terminal.output(), "SORTINGWRITING INX");
  EXPECT_EQ(index_records(), (std::vector<int16_t>{1}));
  EXPECT_EQ(club.index_count, 1);
}

TEST_F(NameIndexTest, EqualNamesEachGetAnEntry) {
  add("SAME");
  add("ADAMS");
  add("SAME");
  add("SAME");
  rebuild_name_index(club);
  EXPECT_EQ(index_records(), (std::vector<int16_t>{5, 3, 4, 5, 2}));
}

TEST(SortPlayerNames, NamesAddedInOrderCostOneComparisonEach) {
  NameTable names;
  for (int r = 2; r <= 1001; ++r) {
    char name[19];
    std::snprintf(name, sizeof name, "P%05d            ", r);
    names.set(r, name);
  }
  long comparisons = 0;
  std::vector<int> sorted = sort_player_names(names, 1001, &comparisons);
  EXPECT_EQ(comparisons, 999);  // the first name needs none
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST(SortPlayerNames, AnyOrderComesOutSortedAndStable) {
  NameTable names;
  std::mt19937 random(7);
  for (int r = 2; r <= 600; ++r) names.set(r, testing::padded(std::to_string(random() % 300), 18));
  std::vector<int> sorted = sort_player_names(names, 600);
  ASSERT_EQ(sorted.size(), 599u);
  for (size_t i = 1; i < sorted.size(); ++i) {
    const std::string& a = names[sorted[i - 1]];
    const std::string& b = names[sorted[i]];
    EXPECT_TRUE(a < b || (a == b && sorted[i - 1] < sorted[i]));
  }
}

}  // namespace
}  // namespace golf
