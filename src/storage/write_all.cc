/*
 * Writes a whole buffer by repeated write or pwrite calls until every byte is out or one call
 * fails.
 */
#include "storage/write_all.h"

#include <errno.h>
#include <unistd.h>

namespace golf {

int write_all(int fd, std::string_view bytes, long long offset) {
  size_t done = 0;
  while (done < bytes.size()) {
    const char* from = bytes.data() + done;
    size_t left = bytes.size() - done;
    ssize_t n = offset < 0 ? ::write(fd, from, left)
                           : ::pwrite(fd, from, left, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace golf
