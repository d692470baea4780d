/*
 * Tests the name index and the player lookup built on a name table. Names go into the table by
 * record number from 2 upward, record 1 holding no player. A lookup takes the table, the record
 * count, the length of the sorted run and a skip step, and must answer as a linear scan of records
 * 2 to the record count does. The index file is a count followed by 16-bit record numbers in name
 * order; is_current checks it against a record count, and a file with no bytes is never current.
 */
#include "database/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "database/player_lookup.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

class NameIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { index.open(); }
  // Each name takes the next record number, padded to the 18-byte field.
  void add(const std::string& name) {
    record_count += 1;
    names.set(record_count, testing::padded(name, 18));
  }
  // Builds the lookup from the fixture's current counts, so changes to sorted_count or sorted_step
  // apply to the next call.
  PlayerLookup lookup() const { return {names, record_count, sorted_count, sorted_step}; }
  std::optional<int> find(const std::string& typed) { return find_player(lookup(), typed); }
  // Reads the index file as 16-bit values, two bytes each; a trailing odd byte is ignored.
  std::vector<int16_t> index_records() {
    std::string bytes = folder.read("GOLF.INX");
    std::vector<int16_t> records;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) records.push_back(testing::int_at(bytes, i));
    return records;
  }
  // Reference answer: the first record from 2 upward whose name equals the key.
  std::optional<int> linear_lookup(const std::string& key) {
    for (int i = 2; i <= record_count; ++i)
      if (names[i] == key) return i;
    return std::nullopt;
  }
  void rebuild() {
    // The progress callback is ignored.
    index.rebuild(names, record_count, [](NameIndex::Step, int) {});
  }

  testing::TempFolder folder;
  RecordFile player_file{folder.file("GOLFDATA"), kPlayerRecordLength};
  NameIndex index{folder.file("GOLF.INX")};
  NameTable names;
  // Starts at 1 because record 1 holds no player, so the first name added becomes record 2.
  int record_count = 1;
  int sorted_count = 0;
  int sorted_step = 0;
};

// Matching is exact on the whole name: a change of case, a prefix, an empty key, and names before
// or after every stored name all miss.
TEST_F(NameIndexTest, LookupIsExactAndCaseSensitive) {
  add("SMITH");
  add("ADAMS");
  EXPECT_EQ(find("SMITH"), 2);
  EXPECT_EQ(find("ADAMS"), 3);
  EXPECT_EQ(find("smith"), std::nullopt);
  EXPECT_EQ(find("AARON"), std::nullopt);  // before every name
  EXPECT_EQ(find("ZZZ"), std::nullopt);    // after every name
  EXPECT_EQ(find("SMIT"), std::nullopt);
  EXPECT_EQ(find(""), std::nullopt);
}

TEST_F(NameIndexTest, LongNamesAreCutTo18Characters) {
  add("ABCDEFGHIJKLMNOPQR");
  // The typed name is cut to 18 characters before matching.
  EXPECT_EQ(find("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 2);
  set_player_name(player_file, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // as a new player's name
  EXPECT_EQ(player_name(player_file), "ABCDEFGHIJKLMNOPQR");
}

TEST_F(NameIndexTest, SortedRunGivesTheAnswersOfALinearScan) {
  // Records 2..10 in name order, then a tail in any order.
  for (const char* name : {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOX", "GRAY", "HILL",
                           "IRWIN", "ZED", "CARTER", "ABEL"})
    add(name);
  sorted_count = 10;
  // The keys cover every stored name plus absent ones that sort before, after or between them.
  sorted_step = 2;
  for (const char* key : {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOX", "GRAY", "HILL",
                          "IRWIN", "ZED", "CARTER", "ABEL", "AAA", "ZZZ", "FIX", "HILLS"}) {
    std::string field = testing::padded(key, 18);
    EXPECT_EQ(lookup_player(lookup(), field), linear_lookup(field)) << key;
  }
}

TEST_F(NameIndexTest, SortedCountBeyondTheTableReadsNoSlotBeyondIt) {
  add("ADAMS");
  add("BAKER");
  // A sorted run and step far beyond the two stored names must still find BAKER and miss ZED.
  sorted_count = 30000;
  sorted_step = 7500;
  EXPECT_EQ(lookup_player(lookup(), testing::padded("BAKER", 18)), 3);
  EXPECT_EQ(lookup_player(lookup(), testing::padded("ZED", 18)), std::nullopt);
}

TEST_F(NameIndexTest, RebuildWritesRecordNumbersInNameOrder) {
  add("SMITH");
  add("ADAMS");
  add("JONES");
  EXPECT_FALSE(index.is_current(record_count));
  rebuild();
  // The first value is the record count, 4; then come ADAMS at 3, JONES at 4 and SMITH at 2.
  EXPECT_EQ(index_records(), (std::vector<int16_t>{4, 3, 4, 2}));
  EXPECT_EQ(index.count(), 4);
  EXPECT_TRUE(index.is_current(record_count));
  EXPECT_EQ(index.entry(2, record_count), 3);
  EXPECT_EQ(index.entry(3, 3), 0);  // record 4 is not a record 2..3
}

TEST_F(NameIndexTest, AnEmptyIndexFileIsNeverCurrent) {
  // A file with no bytes is not current even for a record count of 0; after write_empty it is.
  EXPECT_FALSE(index.is_current(0));
  index.write_empty();
  EXPECT_TRUE(index.is_current(0));
  rebuild();  // no players: the count only
  // With record_count 1 the index holds only its count.
  EXPECT_EQ(index_records(), (std::vector<int16_t>{1}));
}

TEST_F(NameIndexTest, EqualNamesEachGetAnEntry) {
  add("SAME");
  add("ADAMS");
  add("SAME");
  add("SAME");
  rebuild();
  // Count 5, ADAMS at 3, then the three SAME records as 4, 5 and 2.
  EXPECT_EQ(index_records(), (std::vector<int16_t>{5, 3, 4, 5, 2}));
}

TEST(SortPlayerNames, AnyOrderComesOutSortedAndStable) {
  NameTable names;
  std::mt19937 random(7);
  // Random names for records 2 to 600, drawn from only 300 values so many repeat.
  for (int r = 2; r <= 600; ++r) names.set(r, testing::padded(std::to_string(random() % 300), 18));
  std::vector<int> sorted = sort_player_names(names, 600);
  // One entry for each of records 2 to 600, 599 in all, sorted by name with equal names kept in
  // record order.
  ASSERT_EQ(sorted.size(), 599u);
  for (size_t i = 1; i < sorted.size(); ++i) {
    std::string_view a = names[sorted[i - 1]];
    std::string_view b = names[sorted[i]];
    EXPECT_TRUE(a < b || (a == b && sorted[i - 1] < sorted[i]));
  }
}

}  // namespace
}  // namespace golf
