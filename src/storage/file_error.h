// A file that cannot be opened, read or written ends the program.
#pragma once

#include <stdexcept>
#include <string>

namespace golf {

class FileError : public std::runtime_error {
 public:
  // The message names the file and the system's reason for errno_value.
  FileError(const std::string& path, int errno_value);
  FileError(const std::string& path, const std::string& reason);
};

}  // namespace golf
