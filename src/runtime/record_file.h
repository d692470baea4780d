// A file of fixed-length records numbered from 1, with one record buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/write_observer.h"

namespace golf {

class RecordFile {
 public:
  RecordFile(std::string path, int record_length);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file for reading and writing, creating it empty when missing.
  void open();
  void close();
  // Closes and deletes the file.
  void remove();

  // Reading a record beyond the end of the file yields zero bytes.
  void read(int record_number);
  void write(int record_number);
  int64_t length() const;
  // Hands everything written so far to the disk.
  void sync();

  int record_length() const { return static_cast<int>(buffer_.size()); }
  const std::string& path() const { return path_; }
  void set_observer(WriteObserver* observer) { observer_ = observer; }

  // Fields of the buffer: 16-bit whole numbers, low byte first.
  int16_t get_int(int offset) const;
  void set_int(int offset, int16_t value);
  // Consecutive whole-number fields starting at `offset`.
  void get_ints(int offset, std::span<int16_t> values) const;
  void set_ints(int offset, std::span<const int16_t> values);
  // The stored bytes as they are (zero bytes too: only output shows them as
  // blanks).
  std::string get_text(int offset, int width) const;
  // Stored left-aligned, cut to the width without cutting a character in
  // two, and padded with blanks.
  void set_text(int offset, int width, std::string_view value);
  void zero(int offset, int width);
  void clear_buffer() { zero(0, record_length()); }

 private:
  std::string path_;
  std::vector<uint8_t> buffer_;
  int fd_ = -1;
  WriteObserver* observer_ = nullptr;
};

}  // namespace golf
