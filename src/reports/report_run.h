// Selection 3: the handicap report, the season averages and the round robin
// report, printed in one run that stores handicaps and season averages.
#pragma once

#include "terminal/devices.h"

namespace golf {

struct Club;

// Rebuilds GOLF.INX when players were added, prints the three sections and
// stores each active player's handicap and, for players with games, the
// season average in GOLFDATA: one unit of work.
void print_report(Devices& devices, Club& club);

// The first section: every active player with a freshly computed handicap,
// which is stored in the player's GOLFDATA record.
void print_handicap_report(TextOut& printer, Club& club);

}  // namespace golf
