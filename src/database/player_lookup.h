// Finding a player by name in the name table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "database/name_table.h"
#include "database/player_file.h"

namespace golf {

// A record found by name: its number and its name as stored.
struct NamedRecord {
  int record = 0;
  std::string name;
};

// What a lookup searches: the names of records 2..record_count, of which
// records 2..sorted_count are known to be in name order.
struct PlayerLookup {
  const NameTable& names;
  int record_count;
  int sorted_count;
  int sorted_step;  // the stride of the coarse skip through the sorted run
};

// The record number of the player whose stored name equals `key` (a
// kNameWidth-byte name field), searching the name table only: a coarse skip
// through the sorted run, a scan of it from there, then the other records in
// record order; the first match wins. When the run really is in name order
// the same answer comes from a binary search and the table's index of names.
// The same by the scans themselves: the answer for a run not in name order.
std::optional<int> scan_for_player(const PlayerLookup& lookup, std::string_view key);
std::optional<int> lookup_player(const PlayerLookup& lookup, std::string_view key);

// Looks a typed name up as a name field holds it (cut or padded to the
// field's width). The record buffer is not touched.
std::optional<int> find_player(const PlayerLookup& lookup, std::string_view typed_name);

// find_player, then reads the record found into GOLFDATA's buffer.
std::optional<NamedRecord> find_and_read_player(RecordFile& player_file, const PlayerLookup& lookup,
                                                std::string_view typed_name);

}  // namespace golf
