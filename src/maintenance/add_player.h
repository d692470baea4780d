// Adding players: one new record at the end of GOLFDATA per name typed.
#pragma once

#include "runtime/screen.h"

namespace golf {

struct Club;

// Runs until "END" at the name prompt. Each player added is a new record at
// the end of GOLFDATA.
void add_player(Screen& screen, Club& club);

}  // namespace golf
