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

// The described scan on a club whose claimed sorted run 2..5 is out of
// order at record 4: the coarse skip, the scan that stops at a name above the
// key, the tail from sorted_count on, and the first match winning.
TEST(PlayerLookup, TheScanFindsWhatTheDescribedAlgorithmFinds) {
  NameTable names;
  const char* stored[] = {"B", "D", "A", "F", "C", "D"};  // records 2..7
  for (int r = 2; r <= 7; ++r) names.set(r, stored[r - 2]);
  struct Case {
    int step;
    const char* key;
    std::optional<int> found;
  };
  const Case cases[] = {
      {0, "D", 3},             // the first D
      {0, "F", 5},             // the scan passes the A out of order
      {0, "C", 6},             // past the run's end: the tail
      {0, "A", std::nullopt},  // B above it stops the scan; the tail starts at 5
      {0, "Z", std::nullopt},
      {2, "D", 7},  // the skip lands on record 4 (A), the scan stops at F
      {2, "F", 5},
      {2, "A", std::nullopt},
  };
  for (const Case& c : cases) {
    PlayerLookup lookup{names, 7, 5, c.step};
    EXPECT_EQ(scan_for_player(lookup, c.key), c.found) << "step " << c.step << ", " << c.key;
    EXPECT_EQ(lookup_player(lookup, c.key), c.found) << "step " << c.step << ", " << c.key;
  }
}

std::string random_name(std::mt19937& random, int alphabet) {
  std::string name(18, ' ');
  size_t letters = 1 + random() % 18;  // up to the whole field
  for (size_t i = 0; i < letters; ++i) name[i] = static_cast<char>('A' + random() % alphabet);
  return name;
}

// The fast lookup answers as the scan does (shown above to be the described
// algorithm).
TEST(NameTable, FastLookupGivesTheScansAnswersOnRandomClubs) {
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
        ASSERT_EQ(lookup_player(lookup, key), scan_for_player(lookup, key))
            << "club " << club << ", step " << step << ", key '" << key << "'";
        ++compared;
      }
    }
    // Players added during the run are found as well.
    names.set(players + 2, "ADDED LATER       ");
    PlayerLookup grown{names, players + 2, sorted_count, 0};
    ASSERT_EQ(lookup_player(grown, "ADDED LATER       "),
              scan_for_player(grown, "ADDED LATER       "));
  }
  EXPECT_GT(compared, 50000);
}

}  // namespace
}  // namespace golf
