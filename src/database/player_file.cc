/*
 * Moves a player record's numbers between the shared record buffer and a PlayerWorkingSet through
 * the byte offsets in player_field. It also reads or writes the name and active flag in the
 * buffer, and reads the history head and active flag from a stored record's raw bytes.
 */
#include "database/player_file.h"

namespace golf {

void unpack_player(const RecordFile& data, PlayerWorkingSet& player) {
  using namespace player_field;
  // The handicap is read here but not written back by `pack_player`, so the buffer keeps whatever
  // handicap was set there directly.
  data.get_ints(kLast10, player.last10);
  data.get_ints(kOverParTotals, player.over_par_totals);
  data.get_ints(kRoundRobin, player.round_robin);
  player.games = data.get_int(kGames);
  player.best = data.get_int(kBest);
  player.year_best = data.get_int(kYearBest);
  player.average = data.get_int(kAverage);
  player.handicap = data.get_int(kHandicap);
  player.history_head = data.get_int(kHistoryHead);
  player.wins = data.get_int(kWins);
}

void pack_player(const PlayerWorkingSet& player, RecordFile& data) {
  using namespace player_field;
  data.set_ints(kLast10, player.last10);
  data.set_ints(kOverParTotals, player.over_par_totals);
  data.set_ints(kRoundRobin, player.round_robin);
  data.set_int(kBest, player.best);
  data.set_int(kYearBest, player.year_best);
  data.set_int(kGames, player.games);
  data.set_int(kAverage, player.average);
  data.set_int(kHistoryHead, player.history_head);
  data.set_int(kWins, player.wins);
}

std::string_view player_name_view(const RecordFile& data) {
  return data.text_view(player_field::kName, kNameWidth);
}

std::string player_name(const RecordFile& data) {
  return data.get_text(player_field::kName, kNameWidth);
}

void set_player_name(RecordFile& data, std::string_view name) {
  data.set_text(player_field::kName, kNameWidth, name);
}

bool is_active(const RecordFile& data) {
  // Only an exact "Y" counts as active; any other byte reads as inactive.
  return data.get_text(player_field::kActive, 1) == "Y";
}

void set_active(RecordFile& data, bool active) {
  // Inactive is stored as "N", not as a blank.
  data.set_text(player_field::kActive, 1, active ? "Y" : "N");
}

int16_t stored_history_head(std::string_view record) {
  return stored_int(record, player_field::kHistoryHead);
}

bool stored_active(std::string_view record) {
  // A record too short to reach the active byte reads as inactive instead of being indexed past
  // its end.
  return record.size() > static_cast<size_t>(player_field::kActive) &&
         record[player_field::kActive] == 'Y';
}

}  // namespace golf
