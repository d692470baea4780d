#include "runtime/text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/file_error.h"

namespace golf {

TextFile::TextFile(std::string path, int width) : TextOut(width), path_(std::move(path)) {}

TextFile::~TextFile() {
  try {
    close();
  } catch (const FileError&) {
    // Too late to tell anyone; every finished line has been written already.
  }
}

void TextFile::open() {
  if (fd_ >= 0) return;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw FileError(path_, errno);
  struct stat info {};
  if (fstat(fd_, &info) == 0 && !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw FileError(path_, "not a regular file");
  }
}

void TextFile::close() {
  if (!pending_.empty()) {
    std::string rest;
    rest.swap(pending_);
    write_out(rest);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void TextFile::sync() {
  if (fd_ >= 0 && fdatasync(fd_) != 0 && errno != EINVAL) throw FileError(path_, errno);
}

void TextFile::emit(std::string_view bytes) {
  pending_.append(bytes);
  size_t end = pending_.rfind('\n');
  if (end == std::string::npos) return;
  // Each finished line goes to the operating system at once.
  std::string lines = pending_.substr(0, end + 1);
  pending_.erase(0, end + 1);
  write_out(lines);
}

void TextFile::write_out(std::string_view bytes) {
  if (observer_) observer_->before_write(path_);
  open();
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path_, errno);
    if (n == 0) throw FileError(path_, ENOSPC);
    done += static_cast<size_t>(n);
  }
}

}  // namespace golf
