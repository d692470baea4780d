/*
 * Keeps a file of fixed-length records behind one buffer of a record's length. read loads record n
 * from byte (n-1) times the length, the get and set calls edit fields in the buffer, and write
 * stores the buffer back at record n. The observer, when set, hears of each write and each removal
 * before it happens.
 */
#include "runtime/record_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "runtime/file_error.h"
#include "runtime/posix_io.h"
#include "runtime/utf8.h"

namespace golf {

RecordFile::RecordFile(std::string path, int record_length)
    : path_(std::move(path)), buffer_(static_cast<size_t>(record_length), 0) {}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::open() {
  // Opening again while open keeps the first descriptor.
  if (fd_ < 0) fd_ = open_regular_file(path_, O_RDWR | O_CREAT);
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RecordFile::remove() {
  if (observer_) observer_->before_write(path_);
  close();
  // A file that is already gone counts as removed.
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) throw FileError(path_, errno);
}

void RecordFile::read(int record_number) {
  // Zeroing first means that bytes past the end of the file read as zeros.
  std::fill(buffer_.begin(), buffer_.end(), 0);
  // Record 3 of 64 bytes starts at byte 128.
  off_t offset = static_cast<off_t>(record_number - 1) * record_length();
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::pread(fd_, buffer_.data() + done, buffer_.size() - done, offset + done);
    // An interrupted read is retried, and a short read continues from where it stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(path_, errno);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
}

void RecordFile::write(int record_number) {
  if (observer_) observer_->before_write(path_);
  off_t offset = static_cast<off_t>(record_number - 1) * record_length();
  // Taken before writing, so a failed append can be cut back to the old size.
  int64_t old_length = length();
  std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
  if (int reason = write_all(fd_, bytes, offset)) {
    // A record that could not be appended whole is taken back, so the file
    // never ends in a torn record.
    if (offset + record_length() > old_length) (void)::ftruncate(fd_, old_length);
    throw FileError(path_, reason);
  }
}

int64_t RecordFile::length() const {
  struct stat info {};
  if (fstat(fd_, &info) != 0) throw FileError(path_, errno);
  return info.st_size;
}

void RecordFile::sync() {
  sync_data(fd_, path_);
}

int16_t RecordFile::get_int(int offset) const {
  auto low = buffer_[static_cast<size_t>(offset)];
  auto high = buffer_[static_cast<size_t>(offset) + 1];
  // Low byte first: the bytes 0xFE and 0xFF give 0xFFFE, which reads as -2.
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void RecordFile::set_int(int offset, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  buffer_[static_cast<size_t>(offset)] = static_cast<uint8_t>(bits & 0xFF);
  buffer_[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(bits >> 8);
}

void RecordFile::get_ints(int offset, std::span<int16_t> values) const {
  // Field i sits at offset + 2i.
  for (size_t i = 0; i < values.size(); ++i) values[i] = get_int(offset + 2 * static_cast<int>(i));
}

void RecordFile::set_ints(int offset, std::span<const int16_t> values) {
  for (size_t i = 0; i < values.size(); ++i) set_int(offset + 2 * static_cast<int>(i), values[i]);
}

std::string RecordFile::get_text(int offset, int width) const {
  auto first = buffer_.begin() + offset;
  return std::string(first, first + width);
}

void RecordFile::set_text(int offset, int width, std::string_view value) {
  std::string_view kept = utf8_prefix(value, static_cast<size_t>(width));
  auto first = buffer_.begin() + offset;
  // With width 5, "Jo" is stored as "Jo" followed by three blanks.
  std::fill(std::copy(kept.begin(), kept.end(), first), first + width, ' ');
}

void RecordFile::zero(int offset, int width) {
  std::fill_n(buffer_.begin() + offset, width, 0);
}

}  // namespace golf
