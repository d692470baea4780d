/*
 * Builds the messages of FileError, which name the path and the reason.
 */
#include "storage/file_error.h"

#include <cstring>

namespace golf {

FileError::FileError(const std::string& path, int errno_value)
    : FileError(path, std::string(std::strerror(errno_value))) {
  // Set after delegation: the string constructor leaves the number at 0.
  error_number_ = errno_value;
}

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error(path + ": " + reason) {}

}  // namespace golf
