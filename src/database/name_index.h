// Finding players by name, and GOLF.INX: the player record numbers in
// ascending name order, which every report walks.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "database/player_file.h"

namespace golf {

struct Club;

constexpr int kIndexRecordLength = 2;

// The record number of the player whose stored name equals `key` (an
// 18-character name field), searching the name table only.
std::optional<int> lookup_player(const Club& club, std::string_view key);

// Stores a typed name into the name field of the GOLFDATA record buffer (cut
// or padded to 18 characters) and looks that field up.
std::optional<int> find_player(Club& club, std::string_view typed_name);

// Records 2..record_count in ascending name order, equal names in record
// order. `comparisons`, when given, receives the name comparisons made.
std::vector<int> sort_player_names(const NameTable& names, int record_count,
                                   long* comparisons = nullptr);

// Rewrites GOLF.INX when players were added since it was written, showing
// "SORTING", a dot per player, "WRITING INX", a dot per player; the screen
// line is left open.
void rebuild_name_index(Club& club);

// IndexRecord k (k = 2..index_count): a player record number, or 0 when the
// entry does not name a player record.
int index_entry(Club& club, int k);

}  // namespace golf
