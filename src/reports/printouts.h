// The printed player list and the printed season history.
#pragma once

namespace golf {

struct Club;

// Selection 9: the members in name order with their stored handicaps.
void print_player_list(Club& club);

// Selection 6: a sheet per member with history entries, oldest first.
void print_year_history(Club& club);

}  // namespace golf
