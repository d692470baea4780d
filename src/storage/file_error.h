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
  // The system's error number, 0 for a reason of the program's own.
  int error_number() const { return error_number_; }

 private:
  int error_number_ = 0;
};

}  // namespace golf
