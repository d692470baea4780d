// An exclusive lock held on a file of its own descriptor for the whole run.
#pragma once

#include <string>

namespace golf {

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens (creating when missing) and locks path; false when another process
  // holds the lock. Throws FileError when the file cannot be opened.
  bool acquire(const std::string& path);
  void release();

 private:
  int fd_ = -1;
};

}  // namespace golf
