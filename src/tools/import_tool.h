// golf import players FILE: the club's members from a spreadsheet's CSV.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// Adds the players of the CSV file `file` (a header row naming `name` and,
// optionally, `handicap`) to the club in `folder`, each as the add-player
// selection would, all in one unit: nothing unless every row is sound, and
// each row that is not named by its line. With `check_only` nothing is
// added. Returns the exit status.
int import_players(Env& env, const std::string& folder, const std::string& file, bool check_only);

}  // namespace golf
