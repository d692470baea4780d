#include "maintenance/add_player.h"

#include "database/club.h"
#include "scoring/handicap.h"

namespace golf {

namespace {

constexpr int16_t kStartingRoundRobin = 6;  // above any hole a player can best
constexpr int kSeedSlots = 3;               // the newest slots of the last ten

void reset_hole_values(PlayerWorkingSet& player) {
  player.over_par_totals.fill(0);
  player.round_robin.fill(kStartingRoundRobin);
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
  std::fill(club.player.last10.end() - kSeedSlots, club.player.last10.end(), seed);
  return entry;
}

void store_new_player(Club& club, int16_t handicap) {
  RecordFile& player_file = club.player_file;
  player_file.set_int(player_field::kHandicap, handicap);
  player_file.set_int(player_field::kPrevAverage, 0);
  player_file.zero(player_field::kReserved, player_field::kReservedWidth);
  pack_player(club.player, player_file);
  club.record_count += 1;
  club.names.set(club.record_count, player_name(player_file));
  player_file.write(club.record_count);
  club.commit_unit();
}

}  // namespace

void add_player(Club& club) {
  Screen& screen = club.screen;
  reset_hole_values(club.player);
  for (;;) {
    reset_season_values(club.player);
    set_active(club.player_file, true);
    std::string answer = screen.ask("ADD PLAYER... ENTER PLAYER NAME OR END ");
    if (answer == "END") return;
    if (answer.empty()) continue;
    // The typed name stays in the buffer's name field: it is the name stored.
    if (find_player(club.player_file, club.lookup(), answer)) {
      screen.field(player_name(club.player_file)).text(" ALREADY ON FILE").end_line();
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
