// Sees every change the program is about to make to a file. The program runs
// without one; tests use it to stop the program at a chosen write, or to make
// a write fail, and to learn where each unit of work ends.
#pragma once

#include <string>

namespace golf {

class WriteObserver {
 public:
  virtual ~WriteObserver() = default;
  // Before each write to, or deletion of, the file at `path`. May throw
  // FileError to make the write fail.
  virtual void before_write(const std::string& path) = 0;
  // A unit of work is complete and flushed to the disk.
  virtual void unit_complete() {}
};

}  // namespace golf
