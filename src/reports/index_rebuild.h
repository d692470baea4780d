// Bringing GOLF.INX up to date before a report walks it.
#pragma once

#include "database/name_index.h"
#include "terminal/screen.h"

namespace golf {

// Rewrites the index when players were added since it was written, showing
// "SORTING", a dot per player, "WRITING INX", a dot per player; the screen
// line is left open.
void rebuild_name_index(Screen& screen, NameIndex& index, const NameTable& names, int record_count);

}  // namespace golf
