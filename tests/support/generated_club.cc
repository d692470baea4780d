/*
 * Builds the three club files in memory: one player record per member, then a history where day
 * d's rounds follow day d-1's for all players in the same order, each round linking to that
 * player's round of the next day.
 */
#include "support/generated_club.h"

#include <cstdio>
#include <vector>

#include "support/course.h"
#include "support/records.h"

namespace golf::testing {

std::string generated_member(int index, int players) {
  char name[19];
  // With 10 players, index 1 gives (1 * 7919) % 10 = 9, so "MEMBER 00009" padded to 18.
  std::snprintf(name, sizeof name, "MEMBER %05d", (index * 7919) % players);
  return padded(name, 18);
}

std::map<std::string, std::string> generated_club(int players, int days) {
  std::vector<PlayerFixture> fixtures;
  for (int i = 0; i < players; ++i) {
    PlayerFixture p{
        .name = generated_member(i, players), .games = static_cast<int16_t>(days), .handicap = 12};
    p.last10 = {20, 21, 22, 18, 25, 19, 30, 17, 23, 24};
    p.over_par_totals.fill(static_cast<int16_t>(days));
    // Day 0 fills history records 1 to players in order, so player i's first round is record i +
    // 1.
    p.history_head = days > 0 ? static_cast<int16_t>(i + 1) : 0;
    fixtures.push_back(p);
  }
  std::string history;
  for (int day = 0; day < days; ++day)
    for (int i = 0; i < players; ++i) {
      int record = day * players + i + 1;
      // The same player's next round lies `players` records later: with 3 players, day 0, player 1
      // is record 2 and links to 5; 0 ends the chain on the last day.
      int16_t next = day + 1 < days ? static_cast<int16_t>(record + players) : 0;
      history += encode_history({"01/05/93", "PINE VALLEY", 95, next});
    }
  return {{"GOLFDATA", player_file(fixtures)}, {"GOLFHIST", history}, {"GOLFCLUB", club_record()}};
}

}  // namespace golf::testing
