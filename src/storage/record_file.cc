/*
 * Keeps a file of fixed-length records behind one record buffer: read and write move a whole
 * record between the buffer and the file, and the field accessors work only on the buffer. The
 * file's bytes are loaded once into image_, mapped when the file system allows and held in memory
 * otherwise, and later reads are served from that image, which writes in place keep current. While
 * staging is on, write and remove only record the change in staged_, staged_at_, staged_end_ and
 * remove_staged_, which peek and length already show. collect_staged turns those changes into a
 * unit's FileChanges, and apply_staged then writes them in place and empties them.
 */
#include "storage/record_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "storage/file_error.h"
#include "text/utf8.h"

namespace golf {

// Bytes past the end of `record` count as zero, so a record cut short by the end of the file gives
// 0, or only its low byte: a lone byte 0x05 at `offset` gives 5.
int16_t stored_int(std::string_view record, int offset) {
  auto byte = [&](size_t at) {
    return at < record.size() ? static_cast<unsigned char>(record[at]) : 0u;
  };
  auto at = static_cast<size_t>(offset);
  return static_cast<int16_t>(static_cast<uint16_t>(byte(at) | (byte(at + 1) << 8)));
}

// name_ is built from path_, which is declared before it and so is already set; the buffer starts
// as record_length zero bytes.
RecordFile::RecordFile(std::string path, int record_length, Env& env)
    : path_(std::move(path)),
      name_(file_name_of(path_)),
      env_(env),
      buffer_(static_cast<size_t>(record_length), 0) {}

// Does nothing when a file is already open, whichever way it was opened; size_ is taken from the
// file at opening.
void RecordFile::open() {
  if (file_) return;
  file_ = env_.open(path_);
  size_ = file_->size();
}

void RecordFile::open_to_read() {
  if (file_) return;
  file_ = env_.open_to_read(path_);
  size_ = file_->size();
}

// The image goes with the file, so the next read loads the file afresh; staged changes are kept.
void RecordFile::close() {
  file_.reset();
  image_.release();
  image_loaded_ = false;
}

// The bytes of the records a 16-bit record number reaches: a file longer
// than that (sparse, damaged or hostile) is loaded only that far.
size_t RecordFile::reach() const {
  // For example, with 100-byte records and a 5,000,000-byte file this is min(5,000,000, 32767 ×
  // 100) = 3,276,700.
  return static_cast<size_t>(std::min<int64_t>(size_, int64_t{kMaxRecords} * record_length()));
}

void RecordFile::load_image() {
  open();
  // The size is read again because the file may have changed since it was opened; a null mapping
  // (nothing to map, or mmap failing) falls back to held bytes.
  size_ = file_->size();
  MappedBytes mapped = file_->map(reach());
  if (mapped)
    image_.set_mapped(std::move(mapped));
  else
    hold_image();
  image_loaded_ = true;
}

void RecordFile::hold_image() {
  image_.set_mapped(nullptr);
  size_t size = reach();
  // Any mapping is dropped first; the held bytes shrink to what the read actually returned.
  image_.shrink_to(file_->read(0, image_.make_room(size), size));
}

void RecordFile::remove() {
  // The removal discards what this unit staged so far, since the file goes; records written after
  // it are staged again and, in collect_staged and apply_staged, follow the removal.
  if (staging_) {
    staged_.clear();
    staged_at_.clear();
    staged_end_ = 0;
    remove_staged_ = true;
    return;
  }
  close();
  env_.remove(path_);
  size_ = 0;
}

// Staged records come first, then a staged removal reads as empty, then the image. With 100-byte
// records and a 250-byte image, record 3 gives its last 50 bytes and record 4 gives nothing.
std::string_view RecordFile::peek(int record_number) {
  if (!staged_.empty()) {
    if (auto staged = staged_at_.find(record_number); staged != staged_at_.end())
      return staged_[staged->second].second;
  }
  if (remove_staged_) return {};
  if (!image_loaded_) load_image();
  auto offset = static_cast<size_t>(offset_of(record_number));
  std::string_view image = image_.bytes();
  if (offset >= image.size()) return {};
  return image.substr(offset, buffer_.size());
}

std::string_view RecordFile::stored_bytes() {
  if (!image_loaded_) load_image();
  return image_.bytes();
}

MappedBytes RecordFile::stored_mapping() {
  if (!image_loaded_) load_image();
  return image_.mapped();
}

void RecordFile::read(int record_number) {
  std::string_view stored = peek(record_number);
  auto end = std::copy(stored.begin(), stored.end(), buffer_.begin());
  // The part peek did not cover is zeroed, so records past the end read as all zero.
  std::fill(end, buffer_.end(), 0);
}

void RecordFile::write(int record_number) {
  if (!staging_) {
    write_in_place(offset_of(record_number), buffer_bytes());
    return;
  }
  // Only the last image of each record is kept, in the order records were first written;
  // staged_end_ becomes the end of the highest record written, at least 500 after record 5 of
  // 100-byte records.
  auto [at, added] = staged_at_.try_emplace(record_number, staged_.size());
  if (added)
    staged_.emplace_back(record_number, std::string(buffer_bytes()));
  else
    staged_[at->second].second.assign(buffer_bytes());
  staged_end_ = std::max(staged_end_, offset_of(record_number + 1));
}

void RecordFile::write_in_place(int64_t offset, std::string_view bytes) {
  open();
  try {
    file_->write(offset, bytes);
  } catch (const FileError&) {
    // A record that could not be appended whole is cut off again, so the file
    // never ends in a torn record.
    if (offset + static_cast<int64_t>(bytes.size()) > size_) {
      try {
        file_->truncate(size_);
      } catch (const FileError&) {
      }
    }
    close();  // what is in memory may no longer be what is on the disk
    throw;
  }
  // size_ only grows here: a write inside the file leaves it as it was.
  size_ = std::max(size_, offset + static_cast<int64_t>(bytes.size()));
  if (image_loaded_) keep_image(offset, bytes);
}

// A mapped view shares the file's pages, so a write within it already shows there; held bytes are
// patched instead.
void RecordFile::keep_image(int64_t offset, std::string_view bytes) {
  auto end = static_cast<size_t>(offset) + bytes.size();
  if (image_.is_mapped()) {
    if (end <= image_.bytes().size()) return;  // the view shows the write already
    hold_image();                              // past the view: held here from now on
    return;
  }
  image_.put(static_cast<size_t>(offset), bytes);
}

// A staged removal counts the size in place as 0. For example, size_ 1000, removal staged, then
// record 3 of 100-byte records written: max(0, 300) = 300.
int64_t RecordFile::length() const {
  return std::max(remove_staged_ ? 0 : size_, staged_end_);
}

int64_t RecordFile::length_in_place() {
  // A missing file is only reported, never created by asking.
  if (!file_ && !env_.exists(path_)) return kNoFile;
  open();
  return size_;
}

std::string RecordFile::read_in_place(int64_t offset, size_t length) {
  open();
  if (image_loaded_) {
    // The image is the file in place as far as it reaches: no read.
    std::string_view image = image_.bytes();
    auto at = static_cast<size_t>(offset);
    // Written as a difference so that at + length cannot overflow; otherwise the file is read, and
    // the result is shorter at the end of the file.
    if (at <= image.size() && length <= image.size() - at)
      return std::string(image.substr(at, length));
  }
  std::string bytes(length, '\0');
  bytes.resize(file_->read(offset, bytes.data(), length));
  return bytes;
}

// The removal goes first, then the writes in first-written order, the same order apply_staged
// uses.
void RecordFile::collect_staged(Unit& unit) {
  if (remove_staged_) unit.push_back({FileChange::Kind::kRemove, name_, 0, {}});
  for (const auto& [record_number, image] : staged_)
    unit.push_back({FileChange::Kind::kWrite, name_, offset_of(record_number), image});
}

void RecordFile::apply_staged() {
  if (remove_staged_) {
    close();
    env_.remove(path_);
    size_ = 0;
    remove_staged_ = false;
  }
  // A write that throws leaves the staged records as they are, since the clearing below is
  // skipped.
  for (const auto& [record_number, image] : staged_)
    write_in_place(offset_of(record_number), image);
  staged_.clear();
  staged_at_.clear();
  staged_end_ = 0;
}

void RecordFile::sync() {
  // Nothing is synchronised when no file is open, for instance after close.
  if (file_) file_->sync();
}

// Low byte first: bytes 0x34 0x12 give 0x1234 = 4660, and 0xFF 0xFF gives -1.
int16_t RecordFile::get_int(int offset) const {
  // The buffer always holds the whole record: no bounds to check.
  auto low = buffer_[static_cast<size_t>(offset)];
  auto high = buffer_[static_cast<size_t>(offset) + 1];
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void RecordFile::set_int(int offset, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  buffer_[static_cast<size_t>(offset)] = static_cast<uint8_t>(bits & 0xFF);
  buffer_[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(bits >> 8);
}

void RecordFile::get_ints(int offset, std::span<int16_t> values) const {
  if constexpr (std::endian::native == std::endian::little) {
    // The fields' byte order is the machine's own: one copy.
    std::memcpy(values.data(), buffer_.data() + offset, values.size_bytes());
    return;
  }
  // Each field takes two bytes: three values at offset 10 cover bytes 10 to 15.
  for (size_t i = 0; i < values.size(); ++i) values[i] = get_int(offset + 2 * static_cast<int>(i));
}

void RecordFile::set_ints(int offset, std::span<const int16_t> values) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(buffer_.data() + offset, values.data(), values.size_bytes());
    return;
  }
  for (size_t i = 0; i < values.size(); ++i) set_int(offset + 2 * static_cast<int>(i), values[i]);
}

// Copies exactly `width` bytes; blanks and zero bytes are not trimmed.
std::string RecordFile::get_text(int offset, int width) const {
  auto first = buffer_.begin() + offset;
  return std::string(first, first + width);
}

// For plain ASCII, "Ab" at width 4 becomes "Ab" followed by two blanks.
std::string text_field(std::string_view value, int width) {
  std::string field(utf8_prefix(value, static_cast<size_t>(width)));
  field.resize(static_cast<size_t>(width), ' ');
  return field;
}

void RecordFile::set_text(int offset, int width, std::string_view value) {
  std::string_view kept = utf8_prefix(value, static_cast<size_t>(width));
  auto first = buffer_.begin() + offset;
  std::fill(std::copy(kept.begin(), kept.end(), first), first + width, ' ');
}

void RecordFile::zero(int offset, int width) {
  std::fill_n(buffer_.begin() + offset, width, 0);
}

}  // namespace golf
