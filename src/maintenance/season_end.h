// The season's end: clearing the year totals, and purging the history.
#pragma once

namespace golf {

struct Club;

// Both return true when they were confirmed, rewrote the players and deleted
// GOLFHIST: the program then ends.
bool clear_year_totals(Club& club);
bool purge_history(Club& club);

}  // namespace golf
