// The one loop that writes bytes to a descriptor, for the terminal and the
// files alike.
#pragma once

#include <string_view>

namespace golf {

// Writes all of `bytes` at the descriptor's position (offset < 0) or at
// `offset`, going on after interrupted and short writes. Returns 0, or the
// errno of the write that failed (ENOSPC for one that wrote nothing).
int write_all(int fd, std::string_view bytes, long long offset = -1);

}  // namespace golf
