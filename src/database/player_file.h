// GOLFDATA: record 1 is the control record, records 2.. one player each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/club_files.h"
#include "storage/record_file.h"

namespace golf {

constexpr int kPlayerRecordLength = 132;
constexpr int kNameWidth = 18;
constexpr int kFirstPlayerRecord = 2;  // record 1 is the control record
constexpr int kHoles = 18;
constexpr int kNineHoles = 9;
constexpr int kLastTenSlots = 10;

constexpr int16_t NO_SCORE = -99;  // an empty last-ten slot; as a handicap, none
constexpr int16_t NO_BEST = 99;    // a best not yet set
constexpr int16_t MAX_HANDICAP = 40;
constexpr int16_t ENTER_ZERO = -999;  // typed in file maintenance to store 0

// Byte offsets of the player record.
namespace player_field {
constexpr int kName = 0;  // kNameWidth characters
constexpr int kAverage = 18;
constexpr int kPrevAverage = 20;
constexpr int kYearBest = 22;
constexpr int kBest = 24;
constexpr int kGames = 26;
constexpr int kLast10 = 28;         // kLastTenSlots values, oldest first
constexpr int kOverParTotals = 48;  // kHoles values
constexpr int kRoundRobin = 84;     // kHoles values
constexpr int kHandicap = 120;
constexpr int kHistoryHead = 122;
constexpr int kActive = 124;    // one character
constexpr int kWins = 125;      // odd offset: the record has no alignment
constexpr int kReserved = 127;  // 5 bytes, zero
constexpr int kReservedWidth = 5;
}  // namespace player_field

// Byte offsets of the control record (record 1); every other byte is zero.
namespace control_field {
constexpr int kPostingDate = 0;  // kNameWidth characters
constexpr int kSortedCount = 120;
}  // namespace control_field

using Last10 = std::array<int16_t, kLastTenSlots>;
using HoleValues = std::array<int16_t, kHoles>;

// GOLFDATA with its one record buffer, which operations share: a record is
// read into it, changed through the field offsets above, and written back.
class PlayerFile : public RecordFile {
 public:
  explicit PlayerFile(std::string path, Env& env = Env::posix())
      : RecordFile(std::move(path), kPlayerRecordLength, env) {}

  // record_count as the file's length gives it (see records_in).
  int records_stored() const { return records_in(length(), kPlayerRecordLength); }
};

// The numbers of the one player being worked on.
struct PlayerWorkingSet {
  Last10 last10{};
  HoleValues over_par_totals{};
  HoleValues round_robin{};
  int16_t games = 0;
  int16_t best = 0;
  int16_t year_best = 0;
  int16_t average = 0;
  int16_t handicap = 0;
  int16_t history_head = 0;
  int16_t wins = 0;
};

// The oldest score drops out, the others move up one slot, `newest` goes last.
inline void push_last10(Last10& last10, int16_t newest) {
  std::copy(last10.begin() + 1, last10.end(), last10.begin());
  last10.back() = newest;
}

// Copies the numbers of the player record in the buffer into the working set.
void unpack_player(const RecordFile& data, PlayerWorkingSet& player);
// Copies the working set back; name, handicap, active, prev_average and the
// reserved bytes keep what the buffer holds.
void pack_player(const PlayerWorkingSet& player, RecordFile& data);

std::string player_name(const RecordFile& data);
// The same without a copy: valid until the buffer changes.
std::string_view player_name_view(const RecordFile& data);
// The same fields read from a stored record's bytes (zero past their end).
int16_t stored_history_head(std::string_view record);
bool stored_active(std::string_view record);
void set_player_name(RecordFile& data, std::string_view name);
bool is_active(const RecordFile& data);
void set_active(RecordFile& data, bool active);

}  // namespace golf
