// Adding players: one new record at the end of GOLFDATA per name typed.
#pragma once

#include <cstdint>
#include <string_view>

#include "terminal/screen.h"

namespace golf {

struct Club;

// Runs until "END" at the name prompt. Each player added is a new record at
// the end of GOLFDATA.
void add_player(Screen& screen, Club& club);

// Adds the player `name` (cut to the name field as a typed name is) with
// the handicap entry `handicap_entry` (0: none) as the dialogue does, at the
// end of GOLFDATA; the caller checked the name is new and the entry seeds,
// and ends the unit.
void add_new_player(Club& club, std::string_view name, int16_t handicap_entry);

}  // namespace golf
