#include "maintenance/add_player.h"

#include "database/club.h"
#include "database/name_index.h"
#include "scoring/handicap.h"

namespace golf {

namespace {

void reset_hole_values(PlayerWorkingSet& player) {
  player.over_par_totals.fill(0);
  player.round_robin.fill(6);
}

void reset_season_values(PlayerWorkingSet& player) {
  player.last10.fill(NO_SCORE);
  player.best = NO_BEST;
  player.games = 0;
  player.average = 0;
  player.wins = 0;
  player.year_best = NO_BEST;
  player.history_head = 0;
}

// Asks for the handicap and seeds the last ten with it; returns the handicap
// to store.
int16_t enter_handicap(Club& club) {
  int16_t entry =
      club.screen.ask_number("HDCP", [](int16_t h) { return seed_score(h).has_value(); });
  if (entry == 0) return NO_SCORE;
  int16_t seed = *seed_score(entry);
  std::fill(club.player.last10.begin() + 7, club.player.last10.end(), seed);
  return entry;
}

void store_new_player(Club& club, int16_t handicap) {
  RecordFile& data = club.data;
  data.set_int(player_field::kHandicap, handicap);
  data.set_int(player_field::kPrevAverage, 0);
  data.zero(player_field::kReserved, player_field::kReservedWidth);
  pack_player(club.player, data);
  club.record_count += 1;
  club.names.set(club.record_count, player_name(data));
  data.write(club.record_count);
  club.sync();
}

}  // namespace

void add_player(Club& club) {
  Screen& screen = club.screen;
  reset_hole_values(club.player);
  for (;;) {
    reset_season_values(club.player);
    set_active(club.data, true);
    std::string answer = screen.ask("ADD PLAYER... ENTER PLAYER NAME OR END ");
    if (answer == "END") return;
    if (answer.empty()) continue;
    if (find_player(club, answer)) {
      screen.field(player_name(club.data)).text(" ALREADY ON FILE").end_line();
      reset_hole_values(club.player);
      continue;
    }
    if (club.record_count >= kMaxRecordNumber) {
      screen.text("PLAYER FILE FULL").end_line();
      continue;
    }
    store_new_player(club, enter_handicap(club));
  }
}

}  // namespace golf
