#include "database/player_lookup.h"

#include <algorithm>

namespace golf {

namespace {

struct Bounds {
  int record_count;
  int sorted_count;
};

Bounds bounds_of(const PlayerLookup& lookup) {
  int record_count = std::min(lookup.record_count, lookup.names.slot_count() - 1);
  return {record_count, std::clamp(lookup.sorted_count, 0, record_count)};
}

}  // namespace

// Fast path: when records 2..sorted_count really are in name order, a binary
// search finds the key's run and the table's buckets the records past it,
// where the described lookup skips and scans (scan_for_player, kept as the
// reference: name_table_test checks that both give the same record for
// every name, on runs in order and not). BM_LookupPlayer measures it at 499,
// 5,000 and 32,766 players.
std::optional<int> lookup_player(const PlayerLookup& lookup, std::string_view key) {
  const NameTable& names = lookup.names;
  auto [record_count, sorted_count] = bounds_of(lookup);
  if (names.sorted_through() < sorted_count) return scan_for_player(lookup, key);

  // The records a..b of the sorted run that hold the key.
  int run_end = std::max(sorted_count + 1, kFirstPlayerRecord);
  auto first_where_not = [&](auto holds) {  // the run is ordered: a binary search
    int low = kFirstPlayerRecord, high = run_end;
    while (low < high) {
      int mid = low + (high - low) / 2;
      if (holds(names[mid]))
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  };
  int a = first_where_not([&](std::string_view name) { return name < key; });
  int b = first_where_not([&](std::string_view name) { return name <= key; }) - 1;
  if (a <= b) {
    // The skip stops at the last multiple of the step not above the key;
    // the scan from there finds the key at once, or at a.
    int step = lookup.sorted_step;
    int skip = step >= 2 && b >= step ? b / step * step : kFirstPlayerRecord;
    return std::max(a, skip);
  }
  int found = names.first_holding(key, std::max(sorted_count, 0), record_count);
  if (found != 0) return found;
  return std::nullopt;
}

std::optional<int> scan_for_player(const PlayerLookup& lookup, std::string_view key) {
  const NameTable& names = lookup.names;
  auto [record_count, sorted_count] = bounds_of(lookup);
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

std::optional<int> find_player(const PlayerLookup& lookup, std::string_view typed_name) {
  return lookup_player(lookup, text_field(typed_name, kNameWidth));
}

std::optional<NamedRecord> find_and_read_player(RecordFile& player_file, const PlayerLookup& lookup,
                                                std::string_view typed_name) {
  std::optional<int> record = find_player(lookup, typed_name);
  if (!record) return std::nullopt;
  player_file.read(*record);
  return NamedRecord{*record, player_name(player_file)};
}

}  // namespace golf
