// The integrity check of the club files (golf check, and every backup):
// read-only, one line per problem found, everything it finds rather than
// the first.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

// The problems of the club files in `folder`; none for a sound club.
std::vector<std::string> check_club_files(Env& env, const std::string& folder);

}  // namespace golf
