// golf check: every problem of the club files, or "CLUB FILES OK".
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// Checks the club in `folder` without changing it; returns the exit status.
int check_tool(Env& env, const std::string& folder);

}  // namespace golf
