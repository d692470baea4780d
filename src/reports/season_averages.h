// The season averages per hole and per game, stored as each player's
// average, with the club's TOTAL line and the ranking of the holes.
#pragma once

#include "text/text_out.h"

namespace golf {

struct Club;

// The second section of the report run. Stores each player's season
// average (players with games) in GOLFDATA.
void print_and_store_season_averages(TextOut& printer, Club& club);

}  // namespace golf
