// Queries on the screen: names by their first characters, and a player's
// score history.
#pragma once

namespace golf {

struct Club;

// Both run until "END" at their prompt.
void name_search(Club& club);
void show_player_history(Club& club);

}  // namespace golf
