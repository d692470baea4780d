// The season averages per hole and per game, stored as each player's
// average, with the club's TOTAL line and the ranking of the holes.
#pragma once

#include <array>
#include <cstdint>

#include "database/player_file.h"
#include "runtime/text_out.h"

namespace golf {

struct Club;

// The second section of the report run. Stores each player's season
// average (players with games) in GOLFDATA.
void print_season_averages(TextOut& printer, Club& club);

// Ranks the holes from 1 (the highest total over par) to 18; among equal
// totals the scan order 3, 6, 9, ..., 16 decides.
std::array<int, kHoles> rank_holes(const std::array<int64_t, kHoles>& totals);

}  // namespace golf
