#include "maintenance/add_player.h"

#include "database/club.h"
#include "scoring/handicap.h"
#include "text/format.h"

namespace golf {

namespace {

constexpr int16_t kStartingRoundRobin = 6;  // above any hole a player can best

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

// The handicap entry seeded into the last ten; the handicap to store.
int16_t seed_handicap(PlayerWorkingSet& player, int16_t entry) {
  if (entry == 0) return NO_SCORE;
  int16_t seed = *seed_score(entry);
  std::fill(player.last10.end() - kSeedSlots, player.last10.end(), seed);
  return entry;
}

std::optional<int16_t> enter_handicap(Screen& screen, PlayerWorkingSet& player) {
  std::optional<int16_t> entry =
      screen.ask_number("HDCP", [](int16_t h) { return seed_score(h).has_value(); });
  if (!entry) return std::nullopt;
  return seed_handicap(player, *entry);
}

// Writes the record buffer (the typed name, `player` and `handicap`) as a
// new record at the end of GOLFDATA, and its name into the name table; the
// caller ends the unit.
void store_new_player(Club& club, const PlayerWorkingSet& player, int16_t handicap) {
  RecordFile& player_file = club.player_file;
  player_file.set_int(player_field::kHandicap, handicap);
  player_file.set_int(player_field::kPrevAverage, 0);
  player_file.zero(player_field::kReserved, player_field::kReservedWidth);
  pack_player(player, player_file);
  club.record_count += 1;
  club.names.set(club.record_count, player_name(player_file));
  player_file.write(club.record_count);
}

}  // namespace

void add_new_player(Club& club, std::string_view name, int16_t handicap_entry) {
  PlayerWorkingSet player;
  reset_hole_values(player);
  reset_season_values(player);
  set_active(club.player_file, true);
  set_player_name(club.player_file, name);
  store_new_player(club, player, seed_handicap(player, handicap_entry));
}

void add_player(Screen& screen, Club& club) {
  // One working set for the whole loop: the hole values are reset only at
  // the start and after a name already on file.
  PlayerWorkingSet player;
  reset_hole_values(player);
  for (;;) {
    club.begin_dialogue(DialogueStart::kAddPlayers);
    reset_season_values(player);
    set_active(club.player_file, true);
    std::optional<std::string> answer = screen.ask("ADD PLAYER... ENTER PLAYER NAME OR END ");
    if (!answer || *answer == kEndOfNames) return;
    if (answer->empty()) continue;
    // The typed name goes into the buffer's name field: it is the name stored.
    set_player_name(club.player_file, *answer);
    if (find_player(club.lookup(), *answer)) {
      screen.field(player_name(club.player_file)).text(" ALREADY ON FILE").end_line();
      reset_hole_values(player);
      continue;
    }
    if (club.record_count >= kMaxRecordNumber) {
      screen.text("PLAYER FILE FULL").end_line();
      continue;
    }
    std::optional<int16_t> handicap = enter_handicap(screen, player);
    if (!handicap) return;
    store_new_player(club, player, *handicap);
    club.commit_unit("PLAYER ADDED " + std::string(trim_blanks(player_name(club.player_file))));
  }
}

}  // namespace golf
