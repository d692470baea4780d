#include "tools/check_tool.h"

#include <cstdio>

#include "database/club_check.h"
#include "tools/club_access.h"

namespace golf {

int check_tool(Env& env, const std::string& folder) {
  // Read-only: a journal still to apply is reported, not applied.
  auto lock = open_club(env, folder, false);
  if (!lock) return 1;
  if (show_problems(check_club_files(env, folder))) return 1;
  std::printf("CLUB FILES OK\n");
  return 0;
}

}  // namespace golf
