// The club tools of the command line: golf --help and --version, check,
// export, backup, restore, print, import, undo, correct, site and journal
// (the usage line in dispatch.cc lists their arguments).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/env.h"

namespace golf {

// A number of units, pages or a job as a command line gives it: 1 to
// 999999 in digits alone; nullopt for anything else.
std::optional<size_t> count_of(const std::string& word);

// A command built above the tools (golf correct runs the program's own
// dialogues): its name, and what runs it on the current folder with the
// arguments after the name; nullopt for arguments it does not take.
struct ToolCommand {
  std::string_view name;
  std::optional<int> (*run)(Env& env, const std::vector<std::string>& arguments);
};

// Runs the tool named by `arguments` (the command line after the program's
// name), one of `more` too, on the club files of the current folder of
// `env`; returns the exit status.
int run_tool(Env& env, const std::vector<std::string>& arguments,
             std::span<const ToolCommand> more = {});

}  // namespace golf
