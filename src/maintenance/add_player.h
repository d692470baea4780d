// Adding players: one new record at the end of GOLFDATA per name typed.
#pragma once

namespace golf {

struct Club;

// Runs until "END" at the name prompt.
void add_player(Club& club);

}  // namespace golf
