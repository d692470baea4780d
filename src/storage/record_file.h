// A file of fixed-length records numbered from 1, with one record buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/env.h"
#include "storage/file_image.h"
#include "storage/staged_file.h"

namespace golf {

// A 16-bit field of stored record bytes (as `peek` gives them); 0 where the
// bytes end before it.
int16_t stored_int(std::string_view record, int offset);

// `value` as a text field of `width` bytes stores it: cut to the width
// without cutting a character in two, and padded with blanks.
std::string text_field(std::string_view value, int width);

class RecordFile : public StagedFile {
 public:
  // Record numbers live in 16-bit fields: records past this one are never
  // read (a file reaching beyond is loaded only this far).
  static constexpr int kMaxRecords = 32767;

  RecordFile(std::string path, int record_length, Env& env = Env::posix());
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file for reading and writing, creating it empty when missing.
  void open();
  // Opens an existing file for reading only (the tools' reads: a read-only
  // folder or medium works).
  void open_to_read();
  void close();
  // Deletes the file (held back like a write while staging).
  void remove();

  // Reading a record beyond the end of the file yields zero bytes. Records
  // held back read as written. The file is read whole on the first read and
  // kept in memory: every later read is a copy.
  void read(int record_number);
  // The bytes of a record as `read` gives them, without the buffer: shorter
  // (or empty) at the end of the file.
  std::string_view peek(int record_number);
  // The whole file as stored, when nothing is held back (for one pass over
  // every record).
  std::string_view stored_bytes();
  // The mapping that stored_bytes() views, which keeps the view valid; null
  // when the bytes are held in memory instead.
  MappedBytes stored_mapping();
  void write(int record_number);
  int64_t length() const;
  // The file as it stands in place, changes held back aside: its length
  // (kNoFile when it does not exist) and its bytes.
  static constexpr int64_t kNoFile = -1;
  int64_t length_in_place();
  std::string read_in_place(int64_t offset, size_t length);

  void set_staging(bool on) override { staging_ = on; }
  bool holds_changes() const override { return !staged_.empty() || remove_staged_; }
  void collect_staged(Unit& unit) override;
  void apply_staged() override;
  void sync() override;

  int record_length() const { return static_cast<int>(buffer_.size()); }
  const std::string& path() const { return path_; }
  // The file's name without its folder, as units of work name it.
  const std::string& name() const { return name_; }

  // Fields of the buffer: 16-bit whole numbers, low byte first.
  int16_t get_int(int offset) const;
  void set_int(int offset, int16_t value);
  // Consecutive whole-number fields starting at `offset`.
  void get_ints(int offset, std::span<int16_t> values) const;
  void set_ints(int offset, std::span<const int16_t> values);
  // The stored bytes as they are (zero bytes too: only output shows them as
  // blanks).
  std::string get_text(int offset, int width) const;
  // The same without a copy: valid until the buffer changes.
  std::string_view text_view(int offset, int width) const {
    return buffer_bytes().substr(static_cast<size_t>(offset), static_cast<size_t>(width));
  }
  // Stored left-aligned, cut to the width without cutting a character in
  // two, and padded with blanks.
  void set_text(int offset, int width, std::string_view value);
  void zero(int offset, int width);
  void clear_buffer() { zero(0, record_length()); }

 private:
  int64_t offset_of(int record_number) const {
    return static_cast<int64_t>(record_number - 1) * record_length();
  }
  // Writes bytes in place; a record appended only in part is cut off again.
  void write_in_place(int64_t offset, std::string_view bytes);
  std::string_view buffer_bytes() const {
    return {reinterpret_cast<const char*>(buffer_.data()), buffer_.size()};
  }

  // The bytes of the file that records 1..kMaxRecords cover.
  size_t reach() const;
  // Reads the whole file into `image_` once, mapped where the file system
  // allows.
  void load_image();
  // Reads the file into memory held by `image_`.
  void hold_image();
  // Keeps the loaded image equal to the file after a write in place.
  void keep_image(int64_t offset, std::string_view bytes);

  std::string path_;
  std::string name_;
  Env& env_;
  std::vector<uint8_t> buffer_;
  std::unique_ptr<File> file_;
  int64_t size_ = 0;  // in place
  FileImage image_;   // the file's bytes once loaded
  bool image_loaded_ = false;

  bool staging_ = false;
  // The last image of each record written in this unit, in the order first
  // written, and where each record's image is.
  std::vector<std::pair<int, std::string>> staged_;
  std::unordered_map<int, size_t> staged_at_;
  int64_t staged_end_ = 0;
  bool remove_staged_ = false;
};

}  // namespace golf
