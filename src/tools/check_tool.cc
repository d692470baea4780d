#include "tools/check_tool.h"

#include <cstdio>

#include "database/club_check.h"
#include "tools/club_access.h"

namespace golf {

int check_tool(Env& env, const std::string& folder) {
  // Read-only: a journal still to apply is reported, not applied.
  auto lock = open_club(env, folder, false);
  if (!lock) return 1;
  std::vector<std::string> problems = check_club_files(env, folder);
  if (problems.empty()) {
    say("CLUB FILES OK");
    return 0;
  }
  show_problems(problems);
  say(std::to_string(problems.size()) + (problems.size() == 1 ? " PROBLEM" : " PROBLEMS"));
  return 1;
}

}  // namespace golf
