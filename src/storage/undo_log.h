// GOLF.UNDO: what each unit of work replaced in the record files, so the
// newest units can be taken back exactly. Each commit that changes a record
// file adds an entry in the same journalled unit (the log is as whole as the
// files it belongs to); the oldest entries go first once kMaxEntries or
// kMaxBytes would be passed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/journal.h"
#include "storage/record_file.h"

namespace golf {

// A file's length where it does not exist.
constexpr int64_t kNoFile = RecordFile::kNoFile;

// What one unit did to one file, and the bytes it wrote over.
struct FileBefore {
  struct Replaced {
    int64_t offset = 0;
    std::string bytes;
    bool operator==(const Replaced&) const = default;
  };
  std::string file;  // named without its folder
  int64_t length_before = kNoFile;
  int64_t length_after = kNoFile;
  std::vector<Replaced> replaced;  // in order of offset, none overlapping
  bool operator==(const FileBefore&) const = default;
};

// What was typed in a unit, and where in the program its dialogue began,
// so that the code that did it can do it again from the files before it.
struct KeptAnswers {
  uint8_t start = 0;     // where it began; 0: it cannot be done again
  bool new_run = false;  // the first unit of a run of the program
  // The answers as typed, each ended by a newline (a typed line holds none):
  // one string, so keeping a round's answers costs no allocation of its own.
  std::string lines;

  void add(std::string_view answer) {
    lines += answer;
    lines += '\n';
  }
  std::vector<std::string> answers() const;
  void set_answers(const std::vector<std::string>& answers);
  bool operator==(const KeptAnswers&) const = default;
};

// A correction: the newest `covers` entries before it were taken back and
// `units` done in their place, oldest first.
struct Correction {
  struct Redone {
    uint32_t origin = 0;  // the entry it stands for: this many before the correction
    std::string what;
    KeptAnswers kept;
    bool operator==(const Redone&) const = default;
  };
  uint32_t covers = 0;
  std::vector<Redone> units;
  bool operator==(const Correction&) const = default;
};

// One unit as it can be taken back.
struct UndoEntry {
  int64_t time = 0;  // seconds since 1970, when it was committed
  std::string what;  // in the program's words: "REPORT RUN"
  std::vector<FileBefore> files;
  // It replaced more than a log keeps: not kept, and nothing before it can
  // be taken back.
  bool too_large = false;
  // How to do it again: the answers of a unit, or what a correction did;
  // neither in entries kept before corrections were possible.
  std::optional<KeptAnswers> answers;
  std::optional<Correction> correction;
  bool operator==(const UndoEntry&) const = default;
};

// What `unit` replaces in `files` as they stand in place before it is
// applied; nothing when it changes none of their bytes; an entry marked
// too_large (nothing read past `most_bytes`) when it replaces more.
std::optional<UndoEntry> replaced_by(const Unit& unit, std::span<RecordFile* const> files,
                                     int64_t most_bytes);

// The changes that put the files back as they were before the entry's unit
// (applied after it and every later unit was taken back).
Unit take_back(const UndoEntry& entry);

// The entries of a GOLF.UNDO that can be taken back, oldest first, each
// with the byte where it starts; `problem` says where the file is not sound
// (the entries before it are given).
struct UndoLogContents {
  struct Kept {
    int64_t at = 0;
    UndoEntry entry;
  };
  std::vector<Kept> entries;
  std::string problem;
  // An older entry that is not sound, with sound ones after it: only those
  // (`entries`) can be taken back. Not a problem for a take-back.
  std::string damage;
};
UndoLogContents decode_undo_log(std::string_view bytes);

// The record files an undo log may name, and the most bytes one can hold.
struct UndoLogFiles {
  std::vector<std::string> names;
  int64_t longest = 0;
};

// Where the entries, as decoded, do not fit the record files of the
// lengths given (kNoFile: missing), or "". A log naming other files, or
// lengths past `files.longest`, does not fit: its take-back could not be
// applied.
std::string undo_log_misfit(const UndoLogContents& log, const UndoLogFiles& files,
                            const std::function<int64_t(const std::string& file)>& length_of);

class UndoLog {
 public:
  static constexpr const char* kName = "GOLF.UNDO";
  static constexpr size_t kMaxEntries = 500;
  static constexpr int64_t kMaxBytes = int64_t{64} << 20;
  // The most a log can hold: what it keeps, as much again of entries dropped
  // and not yet moved out, and one unit more. A longer one is never read.
  static constexpr int64_t kMaxReadBytes = 3 * kMaxBytes;
  // The most kept: the newest `entries` entries or `bytes` bytes of them.
  struct Bound {
    size_t entries;
    int64_t bytes;
  };

  UndoLog(std::string path, Env& env, Bound bound = {kMaxEntries, kMaxBytes})
      : path_(std::move(path)), env_(env), bound_(bound) {}

  // Adds the entry, dropping the oldest as needed (one larger than the
  // bound, or too_large, empties the log); its changes to GOLF.UNDO are
  // added to `unit`, to be made in place by `apply_staged` once the unit is
  // in the journal.
  void add(const UndoEntry& entry, Unit& unit);
  void apply_staged();
  // The most bytes an entry may hold and still be kept.
  int64_t most_entry_bytes() const { return bound_.bytes; }
  void sync();
  void close();
  const std::string& path() const { return path_; }

 private:
  struct Kept {
    int64_t at;
    int64_t length;
  };
  // Finds the entries kept, once a run; a log that is not sound is started
  // again (it is checked, and its take-back refused, by the tools).
  void load();
  void stage(FileChange change, Unit& unit);

  std::string path_;
  Env& env_;
  Bound bound_;
  std::unique_ptr<File> file_;
  bool loaded_ = false;
  std::deque<Kept> kept_;
  int64_t end_ = 0;               // the file's length in place
  int64_t first_in_header_ = -1;  // where its header says the first entry is
  // The changes held back, and what they make of the entries kept.
  std::vector<FileChange> staged_;
  struct Pending {
    size_t dropped;    // the oldest entries that go
    int64_t moved_by;  // how far the rest move to the front
    Kept added;        // the new entry (length 0: none)
    int64_t end;
  };
  Pending pending_{};
};

}  // namespace golf
