#include "storage/posix_io.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/file_error.h"

namespace golf {

void open_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is the closed one.
    int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

int open_regular_file(const std::string& path, int flags) {
  // O_NONBLOCK: a FIFO without a reader fails at once instead of waiting.
  // O_NOFOLLOW: a symbolic link in a file's place is never followed, so
  // nothing outside the club folder is ever truncated or written.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
  if (fd < 0 && errno == ELOOP) throw FileError(path, "is a symbolic link");
  if (fd < 0) throw FileError(path, errno);
  struct stat info {};
  if (fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(path, "not a regular file");
  }
  return fd;
}

void sync_data(int fd, const std::string& path) {
  // EINVAL: the file lives where data cannot be synchronised (a pipe, some
  // special file systems); there is nothing more to hand to a disk.
  if (fd >= 0 && fdatasync(fd) != 0 && errno != EINVAL) throw FileError(path, errno);
}

}  // namespace golf
