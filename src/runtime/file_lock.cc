#include "runtime/file_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "runtime/file_error.h"

namespace golf {

bool FileLock::acquire(const std::string& path) {
  release();
  // flock belongs to this open file description: closing another descriptor
  // of the same file does not release it.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw FileError(path, errno);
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
