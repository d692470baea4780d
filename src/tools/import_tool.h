// golf import players FILE: the club's members from a spreadsheet's CSV.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

// Adds the players of the CSV file `file` (a header row naming `name` and,
// optionally, `handicap`) to the club in `folder`, each as the add-player
// selection would, all in one unit: nothing unless every row is sound, and
// each row that is not named by its line. With `check_only` nothing is
// added. Returns the exit status.
int import_players(Env& env, const std::string& folder, const std::string& file, bool check_only);

struct Club;

// An import done again by a correction on `club` (loaded): the players
// kept with the unit, each as its name and handicap a line each, checked
// and added as the import did; false, with the reason said, when they can
// no longer all be added.
bool import_again(Club& club, const std::vector<std::string>& answers);

}  // namespace golf
