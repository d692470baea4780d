#include "database/name_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "database/player_lookup.h"

namespace golf {
namespace {

TEST(NameTable, GrowsBeyondFiveHundredPlayers) {
  NameTable names;
  names.set(5000, "LAST");
  EXPECT_EQ(names[5000], "LAST");
  EXPECT_EQ(names[0], "");
  EXPECT_EQ(names[1], "");
  EXPECT_EQ(names[4999], "");
}

// Names loaded from stored records are read where they lie while a keeper
// keeps them (a mapped file), or from a copy; either way the caller's bytes
// may go, a record cut short gives a padded name, and names set later, new
// or over a stored one, are held beside them.
TEST(NameTable, LoadsStoredNamesAndHoldsNamesSetLater) {
  std::string alpha(18, 'A'), bravo(18, 'B'), charlie(18, 'C');
  std::string cut("CUT SHORT");
  std::string padded = cut + std::string(18 - cut.size(), '\0');
  for (bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept" : "copied");
    NameTable names;
    {
      // Records of 20 bytes: the name, then two bytes of something else.
      auto records =
          std::make_shared<std::string>(alpha + "xx" + bravo + "yy" + charlie + "zz" + cut);
      names.load(2, *records, 20, kept ? records : nullptr);
    }
    EXPECT_EQ(names.slot_count(), 6);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], alpha);
    EXPECT_EQ(names[4], charlie);
    EXPECT_EQ(names[5], padded);
    names.set(6, "ADDED");
    EXPECT_EQ(names[6], "ADDED");
    EXPECT_EQ(names[5], padded);
    names.set(3, "SET AGAIN");
    EXPECT_EQ(names[3], "SET AGAIN");
    EXPECT_EQ(names[2], alpha);
    EXPECT_EQ(names[4], charlie);
    EXPECT_EQ(names[6], "ADDED");
    EXPECT_EQ(names.slot_count(), 7);
  }
}

// The lookup as described, step by step: the coarse skip through the sorted
// run, the scan from there, then records sorted_count..record_count.
std::optional<int> described_lookup(const PlayerLookup& lookup, std::string_view key) {
  const NameTable& names = lookup.names;
  int record_count = std::min(lookup.record_count, names.slot_count() - 1);
  int sorted_count = std::clamp(lookup.sorted_count, 0, record_count);
  int start = 2;
  if (lookup.sorted_step >= 2) {
    for (int i = lookup.sorted_step; i <= sorted_count; i += lookup.sorted_step) {
      if (names[i] > key) break;
      start = i;
    }
  }
  for (int i = start; i <= sorted_count; ++i) {
    if (names[i] == key) return i;
    if (names[i] > key) break;
  }
  for (int i = sorted_count; i <= record_count; ++i)
    if (names[i] == key) return i;
  return std::nullopt;
}

std::string random_name(std::mt19937& random, int alphabet) {
  std::string name(18, ' ');
  size_t letters = 1 + random() % 18;  // up to the whole field
  for (size_t i = 0; i < letters; ++i) name[i] = static_cast<char>('A' + random() % alphabet);
  return name;
}

TEST(NameTable, FastLookupGivesTheDescribedAnswersOnRandomClubs) {
  std::mt19937 random(2026);
  int compared = 0;
  for (int club = 0; club < 300; ++club) {
    // Few letters give many equal names; a sorted run, then an unsorted tail
    // (or a run that is not in order at all).
    int alphabet = 2 + static_cast<int>(random() % 4);
    int players = 1 + static_cast<int>(random() % 200);
    std::vector<std::string> all;
    for (int i = 0; i < players; ++i) all.push_back(random_name(random, alphabet));
    int sorted_count = 1 + static_cast<int>(random() % (players + 1));
    bool in_order = random() % 4 != 0;
    if (in_order) std::sort(all.begin(), all.begin() + (sorted_count - 1));
    // Names set one by one, or loaded from stored records.
    NameTable names;
    if (club % 2) {
      for (int i = 0; i < players; ++i) names.set(i + 2, all[static_cast<size_t>(i)]);
    } else {
      auto records = std::make_shared<std::string>();
      for (const std::string& name : all) *records += name + "RECORD";
      names.load(2, *records, 24, records);
    }
    int record_count = players + 1 - static_cast<int>(random() % 3);  // at times below the table
    int steps[] = {0, 1, 2, 3, static_cast<int>((sorted_count + 2) / 4), 7};
    for (int step : steps) {
      PlayerLookup lookup{names, record_count, sorted_count, step};
      for (int k = 0; k < 40; ++k) {
        std::string key = k % 2 ? all[random() % all.size()] : random_name(random, alphabet);
        ASSERT_EQ(lookup_player(lookup, key), described_lookup(lookup, key))
            << "club " << club << ", step " << step << ", key '" << key << "'";
        ++compared;
      }
    }
    // Players added during the run are found as well.
    names.set(players + 2, "ADDED LATER       ");
    PlayerLookup grown{names, players + 2, sorted_count, 0};
    ASSERT_EQ(lookup_player(grown, "ADDED LATER       "),
              described_lookup(grown, "ADDED LATER       "));
  }
  EXPECT_GT(compared, 50000);
}

}  // namespace
}  // namespace golf
