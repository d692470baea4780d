// The season's end: clearing the year totals, and purging the history.
#pragma once

#include "terminal/screen.h"

namespace golf {

struct Club;

// Both return true when they were confirmed, rewrote the players in GOLFDATA
// and deleted GOLFHIST, as one unit: the program then ends. The year clear
// also writes its line to GOLFPOST. Once confirmed, each first saves a
// backup of the club files in backups/ (see automatic_backup).
bool clear_year_totals(Screen& screen, Club& club);
bool purge_history(Screen& screen, Club& club);

}  // namespace golf
