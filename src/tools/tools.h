// The club tools of the command line: golf --help, --version, check,
// export, backup, restore and print.
#pragma once

#include <string>
#include <vector>

namespace golf {

// Runs the tool named by `arguments` (the command line after the program's
// name) on the club files of the current folder; returns the exit status.
int run_tool(const std::vector<std::string>& arguments);

}  // namespace golf
