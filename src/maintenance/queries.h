// Queries on the screen: names by their first characters, and a player's
// score history.
#pragma once

#include "terminal/screen.h"

namespace golf {

struct Club;

// Both run until "END" at their prompt and write no file.
void name_search(Screen& screen, const Club& club);
// Reads the player's record into GOLFDATA's buffer.
void show_player_history(Screen& screen, Club& club);

}  // namespace golf
