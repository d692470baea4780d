// The few POSIX calls every file of the program is written through.
#pragma once

#include <string>
#include <string_view>

#include "storage/write_all.h"  // the one write loop, shared with the terminal

namespace golf {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file opened later takes its place and receives what was meant for
// the screen, or gives its bytes as keys.
void open_standard_descriptors();

// Opens `path` with `flags` (O_CLOEXEC added, mode 0644 when created). Throws
// FileError when it cannot be opened, is a symbolic link ("is a symbolic
// link": never followed) or is not a regular file.
int open_regular_file(const std::string& path, int flags);

// Hands the file's data to the disk; throws FileError naming `path`.
void sync_data(int fd, const std::string& path);

}  // namespace golf
