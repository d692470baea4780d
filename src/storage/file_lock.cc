#include "storage/file_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "storage/file_error.h"
#include "storage/posix_io.h"

namespace golf {

bool FileLock::acquire(const std::string& path) {
  release();
  // flock belongs to this open file description: closing another descriptor
  // of the same file does not release it.
  // A folder that cannot be written (a backup on a locked stick, another
  // user's club being checked) is locked through a descriptor for reading.
  try {
    fd_ = open_regular_file(path, O_RDWR | O_CREAT);
  } catch (const FileError& error) {
    if (error.error_number() != EACCES && error.error_number() != EROFS) throw;
    fd_ = open_regular_file(path, O_RDONLY);
  }
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int reason = errno;
    release();
    if (reason == EWOULDBLOCK) return false;
    throw FileError(path, reason);
  }
  return true;
}

void FileLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace golf
