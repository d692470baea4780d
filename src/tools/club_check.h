// The integrity check of the club files (golf check): read-only, one line
// per problem found, everything it finds rather than the first.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

// The problems of the club files in `folder`; none for a sound club.
std::vector<std::string> check_club_files(Env& env, const std::string& folder);

// golf check: the problems of the club in `folder` on a line each, or
// "CLUB FILES OK"; returns the exit status.
int check_tool(Env& env, const std::string& folder);

}  // namespace golf
