// golf undo: takes back the newest units of work, as GOLF.UNDO keeps them.
#pragma once

#include <cstddef>
#include <string>

#include "storage/env.h"

namespace golf {

// golf undo --list: the units that can be taken back, newest first, one a
// line: number, date and time, and what it was.
int list_undo(Env& env, const std::string& folder);

// golf undo [N] [--yes]: shows the newest `count` units, asks "TAKE BACK?
// Y/N" (unless `yes`) and takes them back as one unit.
int undo_tool(Env& env, const std::string& folder, size_t count, bool yes);

}  // namespace golf
