// Correcting one player at a time: last ten, totals, per-hole values, status.
#pragma once

#include "terminal/screen.h"

namespace golf {

struct Club;

// Runs until "END" at the name prompt. Writes a heading to GOLFPOST for
// each name typed; a visit to a player (one unit, from the player screen
// to option 4) writes the changed last ten to GOLFPOST and the record to
// GOLFDATA.
void file_maintenance(Screen& screen, Club& club);

}  // namespace golf
