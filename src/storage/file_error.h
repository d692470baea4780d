// A file that cannot be opened, read or written ends the program; a
// refusal ends the operation that was asked for, with nothing changed.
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

// A file error after a unit was committed to the journal, while it was made
// in place or the files were handed to the disk: the unit is stored, and
// the next start finishes it, so the run says so and never that it failed.
class KeptInJournal : public FileError {
 public:
  explicit KeptInJournal(const FileError& cause) : FileError(cause) {}
  // What the program and the tools say: stored, not failed.
  std::string said() const {
    return std::string("STORED: THE NEXT START FINISHES IT IN THE CLUB FILES (") + what() + ")";
  }
};

// An operation that will not do what was asked (a site folder that holds
// other files, say): nothing is changed, and nothing failed to be read or
// written, so it is said as it stands, never as a file error.
class Refusal : public std::runtime_error {
 public:
  Refusal(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason) {}
};

}  // namespace golf
