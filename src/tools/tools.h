// The club tools of the command line: golf --help and --version, check,
// export, backup, restore, print, import, undo, site and journal (the usage
// line in dispatch.cc lists their arguments).
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

// Runs the tool named by `arguments` (the command line after the program's
// name) on the club files of the current folder of `env`; returns the exit
// status.
int run_tool(Env& env, const std::vector<std::string>& arguments);

}  // namespace golf
