// The club files as CSV (RFC 4180, a header row, UTF-8), for a spreadsheet.
#pragma once

#include <ostream>
#include <string>

#include "runtime/env.h"

namespace golf {

// One row per player, in record order: every stored field, named.
void export_players(Env& env, const std::string& folder, std::ostream& out);
// One row per history entry, each player's in chain order, with the name.
void export_history(Env& env, const std::string& folder, std::ostream& out);

}  // namespace golf
