#include "database/name_table.h"

#include <gtest/gtest.h>

#include <random>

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
    NameTable names;
    for (int i = 0; i < players; ++i) names.set(i + 2, all[static_cast<size_t>(i)]);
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
