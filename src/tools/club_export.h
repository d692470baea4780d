// The club files as CSV (RFC 4180, a header row, UTF-8), for a spreadsheet,
// appended to a string.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// One row per player, in record order: every stored field, named.
void export_players(Env& env, const std::string& folder, std::string& out);
// One row per history entry, each player's in chain order, with the name.
void export_history(Env& env, const std::string& folder, std::string& out);

// golf export players|history: the CSV on standard output; returns the exit
// status.
int export_tool(Env& env, const std::string& folder, const std::string& what);

}  // namespace golf
