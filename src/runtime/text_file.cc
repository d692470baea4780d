#include "runtime/text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/file_error.h"
#include "runtime/posix_io.h"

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
  if (fd_ < 0) fd_ = open_regular_file(path_, O_WRONLY | O_APPEND | O_CREAT);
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
  sync_data(fd_, path_);
}

void TextFile::emit(std::string_view bytes) {
  pending_.append(bytes);
  size_t end = bytes.rfind('\n');
  if (end == std::string_view::npos) return;
  end += pending_.size() - bytes.size();
  // Each finished line goes to the operating system at once.
  std::string lines = pending_.substr(0, end + 1);
  pending_.erase(0, end + 1);
  write_out(lines);
}

void TextFile::write_out(std::string_view bytes) {
  if (observer_) observer_->before_write(path_);
  open();
  struct stat info {};
  if (fstat(fd_, &info) != 0) throw FileError(path_, errno);
  if (int reason = write_all(fd_, bytes)) {
    // Lines that could not be written whole are taken back: the file never
    // ends in a torn line for the next run to glue onto.
    (void)::ftruncate(fd_, info.st_size);
    throw FileError(path_, reason);
  }
}

}  // namespace golf
