#include "database/player_lookup.h"

#include <algorithm>

namespace golf {

std::optional<int> lookup_player(const PlayerLookup& lookup, std::string_view key) {
  const NameTable& names = lookup.names;
  int record_count = std::min(lookup.record_count, names.slot_count() - 1);
  int sorted_count = std::clamp(lookup.sorted_count, 0, record_count);
  int step = lookup.sorted_step;

  int start = kFirstPlayerRecord;
  if (step >= 2) {  // coarse skip through the sorted run
    for (int i = step; i <= sorted_count; i += step) {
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

std::optional<int> find_player(RecordFile& player_file, const PlayerLookup& lookup,
                               std::string_view typed_name) {
  set_player_name(player_file, typed_name);
  return lookup_player(lookup, player_name(player_file));
}

std::optional<NamedRecord> find_and_read_player(RecordFile& player_file, const PlayerLookup& lookup,
                                                std::string_view typed_name) {
  std::optional<int> record = find_player(player_file, lookup, typed_name);
  if (!record) return std::nullopt;
  player_file.read(*record);
  return NamedRecord{*record, player_name(player_file)};
}

}  // namespace golf
