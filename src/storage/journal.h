// GOLF.JNL: the journal that makes every unit of work atomic across the club
// files. A unit's changes are appended with a checksum and a commit mark and
// handed to the disk once; only then are the club files changed in place. At
// a checkpoint the club files are handed to the disk and the journal emptied.
// At start, committed units still in the journal are applied again (doing so
// twice changes nothing) and a torn tail is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/env.h"

namespace golf {

// One change to a club file, named without its folder.
struct FileChange {
  enum class Kind : uint8_t { kWrite = 1, kTruncate = 2, kRemove = 3 };
  Kind kind = Kind::kWrite;
  std::string file;
  int64_t offset = 0;  // kWrite: where the bytes go; kTruncate: the new length
  std::string bytes;   // kWrite only
  bool operator==(const FileChange&) const = default;
};
using Unit = std::vector<FileChange>;

// What a journal holds: its committed units up to the first that is not
// sound, and what follows them: nothing, a torn tail (the last unit cut
// short: dropped), or damage (a unit that is not sound with a sound one
// after it: the journal cannot be trusted, and nothing of it is applied).
struct JournalContents {
  std::vector<Unit> units;
  int64_t committed_bytes = 0;
  bool torn_tail = false;
  int64_t damaged_at = -1;  // the byte where the damage starts, or -1
};

// Encodes one unit as it is appended to the journal.
std::string encode_unit(const Unit& unit);
// Decodes the committed units of a journal's bytes; a change to a file not
// among `known_files` makes that unit and the rest count as damage.
JournalContents decode_journal(std::string_view bytes, const std::vector<std::string>& known_files);

// "GOLF.JNL IS DAMAGED AT BYTE n": the program and every tool stop with it.
std::string journal_damage_message(int64_t at);

class Journal {
 public:
  static constexpr const char* kName = "GOLF.JNL";
  // Past this size the journal is emptied at the end of the next unit.
  static constexpr int64_t kCheckpointBytes = 4 << 20;
  // The most a unit may hold (its length fields have 32 bits): a larger one
  // is refused whole, and a unit claiming more is not sound.
  static constexpr int64_t kMaxUnitBytes = int64_t{1} << 30;
  // The most a journal can hold: past the checkpoint size, one unit more. A
  // longer one is a file error, never read into memory.
  static constexpr int64_t kMaxBytes = kCheckpointBytes + kMaxUnitBytes + (1 << 20);

  // The journal of the club files `known_files` in `folder`, `appended`
  // among them (see decode).
  Journal(Env& env, std::string folder, std::vector<std::string> known_files,
          std::vector<std::string> appended = {});

  // Applies the committed units still in the journal to the club files,
  // hands them to the disk and empties the journal. A crash while it runs
  // leaves the journal to do it again. A damaged journal is left as it is
  // and nothing is applied: `damaged_at` says where.
  struct Recovery {
    int units_applied = 0;
    int64_t damaged_at = -1;
    bool damaged() const { return damaged_at >= 0; }
  };
  Recovery recover();
  // The units of the journal's `bytes` as recovery reads them. A last unit
  // that is not sound is a torn tail when it never reached the files (an
  // append cut short), damage when they already show it: one of the
  // `appended` files (whose length a unit's last change to them sets) is
  // longer in place than the sound units leave it, and replaying those over
  // it would turn the club back.
  JournalContents decode(std::string_view bytes);

  void open();
  void close() { file_.reset(); }
  // Appends the unit and hands it to the disk: from here on it is stored.
  // A unit that cannot be appended whole is cut off again (the journal ends
  // where it ended before). "Taken back" means only what golf undo does.
  void append(const Unit& unit);
  int64_t size() const { return size_; }
  // Empties the journal once the club files are on the disk.
  void clear();

  std::string path() const { return path_in(folder_, kName); }

 private:
  void apply(const Unit& unit, std::vector<std::pair<std::string, std::unique_ptr<File>>>& open);

  Env& env_;
  std::string folder_;
  std::vector<std::string> known_files_;
  std::vector<std::string> appended_;
  std::unique_ptr<File> file_;
  int64_t size_ = 0;
};

}  // namespace golf
