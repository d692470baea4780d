#include "storage/journal.h"

#include <algorithm>
#include <optional>

#include "storage/checksum.h"
#include "storage/file_error.h"
#include "storage/little_endian.h"

namespace golf {

namespace {

// The journal's byte format. Numbers are little-endian.
//
// A unit:
//   start mark     4 bytes  kUnitMark
//   body length    4 bytes  the bytes of the body
//   body checksum  4 bytes  CRC-32 of the body
//   body                    its changes, one after the other
//   commit mark    4 bytes  kCommitMark: the unit is whole
// A change in the body:
//   kind           1 byte   FileChange::Kind
//   name length    1 byte   the file's name, without its folder
//   name                    name length bytes
//   offset         8 bytes  kWrite: where the bytes go; kTruncate: the new length
//   bytes length   4 bytes  kWrite: the bytes written; otherwise 0
//   bytes
namespace unit_format {
constexpr std::string_view kUnitMark = "GJU1";
constexpr std::string_view kCommitMark = "CMT1";
constexpr int kLengthBytes = 4;
constexpr int kChecksumBytes = 4;
constexpr size_t kHeaderBytes = kUnitMark.size() + kLengthBytes + kChecksumBytes;
constexpr size_t kLengthAt = kUnitMark.size();
constexpr size_t kChecksumAt = kLengthAt + kLengthBytes;
}  // namespace unit_format

namespace change_format {
constexpr int kKindBytes = 1;
constexpr int kNameLengthBytes = 1;
constexpr int kOffsetBytes = 8;
constexpr int kBytesLengthBytes = 4;
// Everything of a change but its name and bytes.
constexpr size_t kFixedBytes = kKindBytes + kNameLengthBytes + kOffsetBytes + kBytesLengthBytes;
}  // namespace change_format

using namespace unit_format;
using namespace change_format;

void put(std::string& out, uint64_t value, int bytes) {
  put_little_endian(out, value, bytes);
}

uint64_t get(std::string_view in, size_t at, int bytes) {
  return get_little_endian(in, at, bytes);
}

uint32_t checksum(std::string_view bytes) {
  return crc32_of(bytes);
}

// Reads the changes of one body; false when it does not hold whole changes
// to known files.
bool decode_body(std::string_view body, const std::vector<std::string>& known, Unit& unit) {
  size_t at = 0;
  while (at < body.size()) {
    if (body.size() - at < kKindBytes + kNameLengthBytes) return false;
    FileChange change;
    auto kind = get(body, at, kKindBytes);
    size_t name_length = get(body, at + kKindBytes, kNameLengthBytes);
    at += kKindBytes + kNameLengthBytes;
    if (kind < 1 || kind > 3 || body.size() - at < name_length + kOffsetBytes + kBytesLengthBytes)
      return false;
    change.kind = static_cast<FileChange::Kind>(kind);
    change.file.assign(body.substr(at, name_length));
    at += name_length;
    change.offset = static_cast<int64_t>(get(body, at, kOffsetBytes));
    uint64_t length = get(body, at + kOffsetBytes, kBytesLengthBytes);
    at += kOffsetBytes + kBytesLengthBytes;
    if (body.size() - at < length || change.offset < 0) return false;
    change.bytes.assign(body.substr(at, length));
    at += length;
    if (std::find(known.begin(), known.end(), change.file) == known.end()) return false;
    unit.push_back(std::move(change));
  }
  return true;
}

}  // namespace

std::string encode_unit(const Unit& unit) {
  size_t body_size = 0;
  for (const FileChange& change : unit)
    body_size += kFixedBytes + change.file.size() + change.bytes.size();
  // The header goes in front once the body's checksum is known.
  std::string out(kHeaderBytes, '\0');
  out.reserve(kHeaderBytes + body_size + kCommitMark.size());
  for (const FileChange& change : unit) {
    put(out, static_cast<uint8_t>(change.kind), kKindBytes);
    put(out, change.file.size(), kNameLengthBytes);
    out += change.file;
    put(out, static_cast<uint64_t>(change.offset), kOffsetBytes);
    put(out, change.bytes.size(), kBytesLengthBytes);
    out += change.bytes;
  }
  std::string_view body = std::string_view(out).substr(kHeaderBytes);
  std::string header(kUnitMark);
  put(header, body.size(), kLengthBytes);
  put(header, checksum(body), kChecksumBytes);
  out.replace(0, kHeaderBytes, header);
  out += kCommitMark;
  return out;
}

namespace {

// The whole unit at the start of `rest` into `unit`: its length in bytes,
// or 0 when no sound unit starts there.
size_t decode_unit(std::string_view rest, const std::vector<std::string>& known, Unit& unit) {
  if (rest.size() < kHeaderBytes || !rest.starts_with(kUnitMark)) return 0;
  uint64_t length = get(rest, kLengthAt, kLengthBytes);
  if (length > static_cast<uint64_t>(Journal::kMaxUnitBytes)) return 0;
  if (rest.size() - kHeaderBytes < length + kCommitMark.size()) return 0;
  std::string_view body = rest.substr(kHeaderBytes, length);
  if (checksum(body) != get(rest, kChecksumAt, kChecksumBytes)) return 0;
  if (rest.substr(kHeaderBytes + length, kCommitMark.size()) != kCommitMark) return 0;
  if (!decode_body(body, known, unit)) return 0;
  return kHeaderBytes + length + kCommitMark.size();
}

// Whether a sound unit starts anywhere after byte `at`: then what lies at
// `at` is damage, not a unit cut short by the end of the last append.
bool sound_unit_after(std::string_view bytes, size_t at, const std::vector<std::string>& known) {
  for (size_t p = bytes.find(kUnitMark, at + 1); p != std::string_view::npos;
       p = bytes.find(kUnitMark, p + 1)) {
    Unit unit;
    if (decode_unit(bytes.substr(p), known, unit) != 0) return true;
  }
  return false;
}

// A torn tail that the files already show becomes damage at its first byte
// (see Journal::decode).
void tell_tail_from_damage(JournalContents& contents, const std::vector<std::string>& appended,
                           const std::function<int64_t(const std::string& file)>& length_of) {
  if (!contents.torn_tail) return;
  for (const std::string& name : appended) {
    // The file's length after the last sound unit's last change to it.
    std::optional<int64_t> left_at;
    for (const Unit& unit : contents.units)
      for (const FileChange& change : unit) {
        if (change.file != name) continue;
        if (change.kind == FileChange::Kind::kWrite)
          left_at = change.offset + static_cast<int64_t>(change.bytes.size());
        else if (change.kind == FileChange::Kind::kTruncate)
          left_at = change.offset;
        else
          left_at = -1;
      }
    if (left_at && length_of(name) > *left_at) {
      contents.torn_tail = false;
      contents.damaged_at = contents.committed_bytes;
      return;
    }
  }
}

}  // namespace

JournalContents decode_journal(std::string_view bytes, const std::vector<std::string>& known) {
  JournalContents contents;
  size_t at = 0;
  while (at < bytes.size()) {
    Unit unit;
    size_t length = decode_unit(bytes.substr(at), known, unit);
    if (length == 0) break;
    contents.units.push_back(std::move(unit));
    at += length;
  }
  contents.committed_bytes = static_cast<int64_t>(at);
  if (at < bytes.size()) {
    if (sound_unit_after(bytes, at, known))
      contents.damaged_at = static_cast<int64_t>(at);
    else
      contents.torn_tail = true;
  }
  return contents;
}

Journal::Journal(Env& env, std::string folder, std::vector<std::string> known_files,
                 std::vector<std::string> appended)
    : env_(env),
      folder_(std::move(folder)),
      known_files_(std::move(known_files)),
      appended_(std::move(appended)) {}

void Journal::open() {
  if (file_) return;
  file_ = env_.open(path());
  size_ = file_->size();
}

void Journal::append(const Unit& unit) {
  open();
  size_t unit_bytes = 0;
  for (const FileChange& change : unit) unit_bytes += change.file.size() + change.bytes.size();
  if (unit_bytes > static_cast<size_t>(kMaxUnitBytes))
    throw FileError(path(), "a unit of work of " + std::to_string(unit_bytes) +
                                " bytes is more than the journal holds");
  std::string bytes = encode_unit(unit);
  try {
    file_->write(size_, bytes);
    file_->sync();
  } catch (const FileError&) {
    try {
      file_->truncate(size_);  // no torn unit is left behind
    } catch (const FileError&) {
      // A torn unit fails its checksum and is dropped at the next start.
    }
    throw;
  }
  size_ += static_cast<int64_t>(bytes.size());
}

void Journal::clear() {
  if (!file_ || size_ == 0) return;
  file_->truncate(0);
  file_->sync();
  size_ = 0;
}

void Journal::apply(const Unit& unit,
                    std::vector<std::pair<std::string, std::unique_ptr<File>>>& open_files) {
  auto file_named = [&](const std::string& name) -> File& {
    for (auto& [open_name, file] : open_files)
      if (open_name == name && file) return *file;
    open_files.emplace_back(name, env_.open(path_in(folder_, name)));
    return *open_files.back().second;
  };
  for (const FileChange& change : unit) {
    switch (change.kind) {
      case FileChange::Kind::kWrite:
        file_named(change.file).write(change.offset, change.bytes);
        break;
      case FileChange::Kind::kTruncate: {
        // A unit only ever cuts a file short: one that would make it longer
        // (a hostile or damaged journal, sound as its checksum may be) is
        // held to the file's length.
        File& file = file_named(change.file);
        file.truncate(std::min(change.offset, file.size()));
        break;
      }
      case FileChange::Kind::kRemove:
        for (auto& [open_name, file] : open_files)
          if (open_name == change.file) file.reset();
        env_.remove(path_in(folder_, change.file));
        break;
    }
  }
}

JournalContents Journal::decode(std::string_view bytes) {
  JournalContents contents = decode_journal(bytes, known_files_);
  tell_tail_from_damage(contents, appended_, [&](const std::string& name) -> int64_t {
    std::string path = path_in(folder_, name);
    return env_.exists(path) ? env_.open_to_read(path)->size() : -1;
  });
  return contents;
}

Journal::Recovery Journal::recover() {
  if (!env_.exists(path())) return {};
  open();
  if (size_ == 0) return {};
  if (size_ > kMaxBytes)
    throw FileError(path(), std::to_string(size_) + " bytes, more than a journal holds");
  std::string bytes = read_all(*file_);
  JournalContents contents = decode(bytes);
  // Damage before a sound unit: applying the units before it would turn the
  // club back; nothing is applied and nothing changed.
  if (contents.damaged_at >= 0) return {0, contents.damaged_at};
  std::vector<std::pair<std::string, std::unique_ptr<File>>> open_files;
  for (const Unit& unit : contents.units) apply(unit, open_files);
  for (auto& [name, file] : open_files)
    if (file) file->sync();
  env_.sync_folder(folder_.empty() ? "." : folder_);
  clear();
  return {static_cast<int>(contents.units.size()), -1};
}

std::string journal_damage_message(int64_t at) {
  return std::string(Journal::kName) + " IS DAMAGED AT BYTE " + std::to_string(at);
}

}  // namespace golf
