#include "storage/undo_log.h"

#include <algorithm>
#include <map>

#include "storage/checksum.h"
#include "storage/file_error.h"
#include "storage/little_endian.h"
#include "text/utf8.h"

namespace golf {

namespace {

// GOLF.UNDO's byte format. Numbers are little-endian; an empty file holds
// no entries.
//
// The header:
//   mark           8 bytes  kMark
//   first entry    8 bytes  where the oldest entry kept starts (the bytes
//                           between the header and it are entries dropped)
// An entry, appended after the newest:
//   body length    4 bytes
//   body checksum  4 bytes  CRC-32 of the body
//   body:
//     time         8 bytes  seconds since 1970
//     what         2 bytes of length, then the words
//     file count   1 byte
//     per file:
//       name           1 byte of length, then the name
//       length before  8 bytes, two's complement (-1: no file)
//       length after   8 bytes, likewise
//       replaced count 4 bytes
//       per replaced bytes: offset 8 bytes, length 4 bytes, the bytes
//     how to do it again (absent in entries kept before corrections were
//     possible):
//       kind           1 byte   kAnswersKind or kCorrectionKind
//       answers:       start 1 byte, new run 1 byte, then 4 bytes of
//                      length and the answers, each ended by a newline
//       correction:    entries covered 4 bytes, unit count 4 bytes, per
//                      unit: origin 4 bytes, what (as above), its answers
namespace undo_format {
constexpr std::string_view kMark = "GOLFUNDO";
constexpr size_t kFirstAt = kMark.size();
constexpr int kFirstBytes = 8;
constexpr int64_t kHeaderBytes = kMark.size() + kFirstBytes;
constexpr int kLengthBytes = 4;
constexpr int kChecksumBytes = 4;
constexpr int64_t kEntryHeaderBytes = kLengthBytes + kChecksumBytes;
constexpr int kTimeBytes = 8;
constexpr int kWhatLengthBytes = 2;
constexpr int kFileCountBytes = 1;
constexpr int kNameLengthBytes = 1;
constexpr int kFileLengthBytes = 8;
constexpr int kReplacedCountBytes = 4;
constexpr int kOffsetBytes = 8;
constexpr int kBytesLengthBytes = 4;
constexpr int kRedoKindBytes = 1;
constexpr uint8_t kAnswersKind = 1;
constexpr uint8_t kCorrectionKind = 2;
constexpr int kStartBytes = 1;
constexpr int kNewRunBytes = 1;
constexpr int kCountBytes = 4;
constexpr int kLinesLengthBytes = 4;
constexpr int kOriginBytes = 4;
}  // namespace undo_format

using namespace undo_format;

std::string header(int64_t first) {
  std::string out(kMark);
  put_little_endian(out, static_cast<uint64_t>(first), kFirstBytes);
  return out;
}

void put_what(std::string& body, std::string_view what) {
  what = what.substr(0, 0xFFFF);
  put_little_endian(body, what.size(), kWhatLengthBytes);
  body += what;
}

void put_answers(std::string& body, const KeptAnswers& kept) {
  put_little_endian(body, kept.start, kStartBytes);
  put_little_endian(body, kept.new_run ? 1 : 0, kNewRunBytes);
  put_little_endian(body, kept.lines.size(), kLinesLengthBytes);
  body += kept.lines;
}

void put_redo(std::string& body, const UndoEntry& entry) {
  if (entry.correction) {
    put_little_endian(body, kCorrectionKind, kRedoKindBytes);
    put_little_endian(body, entry.correction->covers, kCountBytes);
    put_little_endian(body, entry.correction->units.size(), kCountBytes);
    for (const Correction::Redone& unit : entry.correction->units) {
      put_little_endian(body, unit.origin, kOriginBytes);
      put_what(body, unit.what);
      put_answers(body, unit.kept);
    }
  } else if (entry.answers) {
    put_little_endian(body, kAnswersKind, kRedoKindBytes);
    put_answers(body, *entry.answers);
  }
}

std::string encode_entry(const UndoEntry& entry) {
  std::string body;
  put_little_endian(body, static_cast<uint64_t>(entry.time), kTimeBytes);
  put_what(body, entry.what);
  put_little_endian(body, entry.files.size(), kFileCountBytes);
  for (const FileBefore& file : entry.files) {
    put_little_endian(body, file.file.size(), kNameLengthBytes);
    body += file.file;
    put_little_endian(body, static_cast<uint64_t>(file.length_before), kFileLengthBytes);
    put_little_endian(body, static_cast<uint64_t>(file.length_after), kFileLengthBytes);
    put_little_endian(body, file.replaced.size(), kReplacedCountBytes);
    for (const FileBefore::Replaced& replaced : file.replaced) {
      put_little_endian(body, static_cast<uint64_t>(replaced.offset), kOffsetBytes);
      put_little_endian(body, replaced.bytes.size(), kBytesLengthBytes);
      body += replaced.bytes;
    }
  }
  put_redo(body, entry);
  std::string out;
  put_little_endian(out, body.size(), kLengthBytes);
  put_little_endian(out, crc32_of(body), kChecksumBytes);
  return out + body;
}

// Reads the fields of a body in order; once one is missing, `sound` is
// false and every later field reads empty.
class BodyReader {
 public:
  explicit BodyReader(std::string_view body) : body_(body) {}
  uint64_t number(int bytes) {
    if (!has(static_cast<size_t>(bytes))) return 0;
    uint64_t value = get_little_endian(body_, at_, bytes);
    at_ += static_cast<size_t>(bytes);
    return value;
  }
  std::string text(size_t length) {
    if (!has(length)) return {};
    std::string value(body_.substr(at_, length));
    at_ += length;
    return value;
  }
  bool sound() const { return sound_; }
  void fail() { sound_ = false; }
  bool at_end() const { return at_ == body_.size(); }

 private:
  bool has(size_t length) {
    sound_ = sound_ && body_.size() - at_ >= length;
    return sound_;
  }
  std::string_view body_;
  size_t at_ = 0;
  bool sound_ = true;
};

// Words from a file: they reach the screen, the posting log and the tools'
// messages, so no control character of them ever does.
std::string read_what(BodyReader& in) {
  return blank_control_bytes(in.text(in.number(kWhatLengthBytes)));
}

KeptAnswers read_answers(BodyReader& in) {
  KeptAnswers kept;
  kept.start = static_cast<uint8_t>(in.number(kStartBytes));
  kept.new_run = in.number(kNewRunBytes) != 0;
  std::string lines = in.text(in.number(kLinesLengthBytes));
  if (!lines.empty() && !lines.ends_with('\n')) in.fail();
  // Typed lines from a file: no control character of them is ever shown.
  for (size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1)
    kept.add(blank_control_bytes(std::string_view(lines).substr(at, end - at)));
  return kept;
}

void read_redo(BodyReader& in, UndoEntry& entry) {
  if (in.at_end()) return;  // kept before corrections were possible
  auto kind = in.number(kRedoKindBytes);
  if (kind == kAnswersKind) {
    entry.answers = read_answers(in);
  } else if (kind == kCorrectionKind) {
    Correction correction;
    correction.covers = static_cast<uint32_t>(in.number(kCountBytes));
    auto count = in.number(kCountBytes);
    for (uint64_t u = 0; u < count && in.sound(); ++u) {
      Correction::Redone unit;
      unit.origin = static_cast<uint32_t>(in.number(kOriginBytes));
      unit.what = read_what(in);
      unit.kept = read_answers(in);
      correction.units.push_back(std::move(unit));
    }
    entry.correction = std::move(correction);
  } else {
    in.fail();  // a kind this program does not know
  }
}

std::optional<UndoEntry> decode_body(std::string_view body) {
  BodyReader in(body);
  UndoEntry entry;
  entry.time = static_cast<int64_t>(in.number(kTimeBytes));
  entry.what = read_what(in);
  auto files = in.number(kFileCountBytes);
  for (uint64_t f = 0; f < files && in.sound(); ++f) {
    FileBefore file;
    file.file = in.text(in.number(kNameLengthBytes));
    file.length_before = static_cast<int64_t>(in.number(kFileLengthBytes));
    file.length_after = static_cast<int64_t>(in.number(kFileLengthBytes));
    auto replaced = in.number(kReplacedCountBytes);
    for (uint64_t r = 0; r < replaced && in.sound(); ++r) {
      auto offset = static_cast<int64_t>(in.number(kOffsetBytes));
      file.replaced.push_back({offset, in.text(in.number(kBytesLengthBytes))});
    }
    entry.files.push_back(std::move(file));
  }
  if (in.sound()) read_redo(in, entry);
  if (!in.sound() || !in.at_end()) return std::nullopt;
  return entry;
}

// The fewest bytes a body can hold: its time, the length of its words and
// its file count.
constexpr int64_t kLeastBodyBytes = kTimeBytes + kWhatLengthBytes + kFileCountBytes;

// The length of the entry starting at `at` of a file of `size` bytes whose
// entry header is `entry_header`; 0 when it would reach past the file or
// its body is too short to be one (a tail of zero bytes is no chain of
// empty entries).
int64_t entry_length(std::string_view entry_header, int64_t at, int64_t size) {
  auto body = static_cast<int64_t>(get_little_endian(entry_header, 0, kLengthBytes));
  int64_t length = kEntryHeaderBytes + body;
  return body >= kLeastBodyBytes && size - at >= length ? length : 0;
}

// The chain of entries of a log's bytes, as the program and the tools both
// read it: each entry's place and length, and whether its checksum holds;
// `broken_at` is where the chain stops before the end (-1: it reaches it).
struct Chain {
  struct Link {
    int64_t at;
    int64_t length;
    bool sound;
  };
  std::vector<Link> links;
  int64_t broken_at = -1;
};

Chain chain_of(std::string_view bytes, int64_t first) {
  Chain chain;
  auto size = static_cast<int64_t>(bytes.size());
  int64_t at = first;
  while (at < size) {
    int64_t length = size - at >= kEntryHeaderBytes
                         ? entry_length(bytes.substr(static_cast<size_t>(at)), at, size)
                         : 0;
    if (length == 0) {
      chain.broken_at = at;
      return chain;
    }
    std::string_view body = bytes.substr(static_cast<size_t>(at + kEntryHeaderBytes),
                                         static_cast<size_t>(length - kEntryHeaderBytes));
    uint64_t stored =
        get_little_endian(bytes, static_cast<size_t>(at) + kLengthBytes, kChecksumBytes);
    chain.links.push_back({at, length, crc32_of(body) == stored});
    at += length;
  }
  return chain;
}

// What an entry may still read of the files before the unit: past it, the
// entry could never be kept, so nothing more is read (a file of a terabyte
// cleared by the year end is never read into memory).
struct ReadBudget {
  int64_t left;
  bool exceeded = false;
};

// The bytes before the unit that a change from `from` to `to` covers.
std::optional<FileBefore::Replaced> bytes_under(RecordFile& file, int64_t length_before,
                                                int64_t from, int64_t to, ReadBudget& budget) {
  to = std::min(to, length_before);
  if (from >= to || budget.exceeded) return std::nullopt;
  if (to - from > budget.left) {
    budget.exceeded = true;
    return std::nullopt;
  }
  budget.left -= to - from;
  return FileBefore::Replaced{from, file.read_in_place(from, static_cast<size_t>(to - from))};
}

// Puts together replaced bytes that touch or overlap (all are the bytes
// from before the unit, so they agree where they overlap).
std::vector<FileBefore::Replaced> merged(std::vector<FileBefore::Replaced> replaced) {
  std::sort(replaced.begin(), replaced.end(),
            [](const auto& a, const auto& b) { return a.offset < b.offset; });
  std::vector<FileBefore::Replaced> out;
  for (FileBefore::Replaced& next : replaced) {
    if (!out.empty()) {
      FileBefore::Replaced& last = out.back();
      int64_t last_end = last.offset + static_cast<int64_t>(last.bytes.size());
      if (next.offset <= last_end) {
        int64_t next_end = next.offset + static_cast<int64_t>(next.bytes.size());
        if (next_end > last_end)
          last.bytes += next.bytes.substr(static_cast<size_t>(last_end - next.offset));
        continue;
      }
    }
    out.push_back(std::move(next));
  }
  return out;
}

// What `unit` does to `file`: nothing when it leaves every byte as it was.
std::optional<FileBefore> before_of(const Unit& unit, RecordFile& file, ReadBudget& budget) {
  FileBefore before;
  before.file = file.name();
  before.length_before = file.length_in_place();
  int64_t length = std::max<int64_t>(before.length_before, 0);
  bool exists = before.length_before != kNoFile;
  std::vector<FileBefore::Replaced> replaced;
  auto keep = [&](std::optional<FileBefore::Replaced> bytes) {
    if (bytes) replaced.push_back(std::move(*bytes));
  };
  for (const FileChange& change : unit) {
    if (change.file != before.file) continue;
    switch (change.kind) {
      case FileChange::Kind::kRemove:
        keep(bytes_under(file, before.length_before, 0, before.length_before, budget));
        length = 0;
        exists = false;
        break;
      case FileChange::Kind::kTruncate:
        keep(bytes_under(file, before.length_before, change.offset, before.length_before, budget));
        length = std::min(length, change.offset);
        break;
      case FileChange::Kind::kWrite: {
        int64_t end = change.offset + static_cast<int64_t>(change.bytes.size());
        auto under = bytes_under(file, before.length_before, change.offset, end, budget);
        // Bytes written over with the same bytes need no taking back.
        if (under && !change.bytes.starts_with(under->bytes)) keep(std::move(under));
        length = std::max(length, end);
        exists = true;
        break;
      }
    }
  }
  before.length_after = exists ? length : kNoFile;
  before.replaced = merged(std::move(replaced));
  if (before.replaced.empty() && before.length_after == before.length_before) return std::nullopt;
  return before;
}

bool same_length(int64_t a, int64_t b) {
  // A missing record file and an empty one are the same to the program,
  // which creates it empty at start.
  return std::max<int64_t>(a, 0) == std::max<int64_t>(b, 0);
}

}  // namespace

std::vector<std::string> KeptAnswers::answers() const {
  std::vector<std::string> answers;
  for (size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1)
    answers.push_back(lines.substr(at, end - at));
  return answers;
}

void KeptAnswers::set_answers(const std::vector<std::string>& answers) {
  lines.clear();
  for (const std::string& answer : answers) add(answer);
}

std::optional<UndoEntry> replaced_by(const Unit& unit, std::span<RecordFile* const> files,
                                     int64_t most_bytes) {
  UndoEntry entry;
  ReadBudget budget{most_bytes};
  for (RecordFile* file : files)
    if (std::optional<FileBefore> before = before_of(unit, *file, budget))
      entry.files.push_back(std::move(*before));
  if (budget.exceeded) {
    UndoEntry too_large;
    too_large.too_large = true;
    return too_large;
  }
  if (entry.files.empty()) return std::nullopt;
  return entry;
}

Unit take_back(const UndoEntry& entry) {
  Unit unit;
  for (const FileBefore& file : entry.files) {
    if (file.length_before == kNoFile) {
      unit.push_back({FileChange::Kind::kRemove, file.file, 0, {}});
      continue;
    }
    for (const FileBefore::Replaced& replaced : file.replaced)
      unit.push_back({FileChange::Kind::kWrite, file.file, replaced.offset, replaced.bytes});
    unit.push_back({FileChange::Kind::kTruncate, file.file, file.length_before, {}});
  }
  return unit;
}

UndoLogContents decode_undo_log(std::string_view bytes) {
  UndoLogContents log;
  if (bytes.empty()) return log;
  auto size = static_cast<int64_t>(bytes.size());
  if (size < kHeaderBytes || !bytes.starts_with(kMark)) {
    log.problem = std::string(UndoLog::kName) + ": not an undo log";
    return log;
  }
  auto first = static_cast<int64_t>(get_little_endian(bytes, kFirstAt, kFirstBytes));
  if (first < kHeaderBytes || first > size) {
    log.problem = std::string(UndoLog::kName) + ": its first unit is past its end";
    return log;
  }
  Chain chain = chain_of(bytes, first);
  int64_t damaged_at = -1;
  for (const Chain::Link& link : chain.links) {
    std::optional<UndoEntry> entry;
    if (link.sound)
      entry = decode_body(bytes.substr(static_cast<size_t>(link.at + kEntryHeaderBytes),
                                       static_cast<size_t>(link.length - kEntryHeaderBytes)));
    if (!entry) {
      // No unit before a damaged one can be taken back: only the newer ones.
      damaged_at = link.at;
      log.entries.clear();
      continue;
    }
    log.entries.push_back({link.at, std::move(*entry)});
  }
  if (chain.broken_at >= 0) {
    log.problem = std::string(UndoLog::kName) + ": the unit at byte " +
                  std::to_string(chain.broken_at) + " is not sound";
  } else if (damaged_at >= 0) {
    log.damage = std::string(UndoLog::kName) + ": the unit at byte " + std::to_string(damaged_at) +
                 " is not sound: only the " + std::to_string(log.entries.size()) +
                 " newer units can be taken back";
  }
  return log;
}

std::string undo_log_misfit(const UndoLogContents& log, const UndoLogFiles& files,
                            const std::function<int64_t(const std::string& file)>& length_of) {
  std::map<std::string, int64_t> length_after;
  for (const UndoLogContents::Kept& kept : log.entries) {
    std::string where = std::string(UndoLog::kName) + ": the unit at byte " +
                        std::to_string(kept.at) + " (" + kept.entry.what + ")";
    for (const FileBefore& file : kept.entry.files) {
      if (std::find(files.names.begin(), files.names.end(), file.file) == files.names.end())
        return where + " names a file that is not a record file";
      for (int64_t length : {file.length_before, file.length_after})
        if (length < kNoFile || length > files.longest)
          return where + " holds a length no record file has";
      auto before = length_after.find(file.file);
      if (before != length_after.end() && !same_length(before->second, file.length_before))
        return where + " does not follow the one before it in " + file.file;
      for (const FileBefore::Replaced& replaced : file.replaced)
        if (replaced.offset < 0 ||
            replaced.offset + static_cast<int64_t>(replaced.bytes.size()) > file.length_before)
          return where + " holds bytes past the length of " + file.file;
      length_after[file.file] = file.length_after;
    }
  }
  for (const auto& [file, length] : length_after) {
    int64_t now = length_of(file);
    if (!same_length(length, now))
      return std::string(UndoLog::kName) + ": its newest unit left " + file + " at " +
             std::to_string(std::max<int64_t>(length, 0)) + " bytes, but it has " +
             std::to_string(std::max<int64_t>(now, 0));
  }
  return {};
}

void UndoLog::load() {
  if (loaded_) return;
  if (!file_) file_ = env_.open(path_);
  loaded_ = true;
  kept_.clear();
  end_ = file_->size();
  first_in_header_ = -1;
  // Far longer than a log grows, or not one: started again at the next
  // entry (the tools check it and refuse its take-back meanwhile).
  if (end_ < kHeaderBytes || end_ > kMaxReadBytes) return;
  std::string bytes = read_all(*file_);
  if (!bytes.starts_with(kMark)) return;
  first_in_header_ = static_cast<int64_t>(get_little_endian(bytes, kFirstAt, kFirstBytes));
  if (first_in_header_ < kHeaderBytes || first_in_header_ > end_) return;
  Chain chain = chain_of(bytes, first_in_header_);
  if (chain.broken_at >= 0) return;
  // A damaged entry and every older one are dropped by the next entry.
  for (const Chain::Link& link : chain.links) {
    if (!link.sound) kept_.clear();
    if (link.sound) kept_.push_back({link.at, link.length});
  }
}

void UndoLog::stage(FileChange change, Unit& unit) {
  change.file = kName;
  staged_.push_back(change);
  unit.push_back(std::move(change));
}

void UndoLog::add(const UndoEntry& entry, Unit& unit) {
  load();
  std::string bytes = entry.too_large ? std::string() : encode_entry(entry);
  auto size = entry.too_large ? bound_.bytes + 1 : static_cast<int64_t>(bytes.size());
  staged_.clear();
  // The oldest entries go while the new one would pass the bound.
  size_t drop = 0;
  auto live = [&] { return drop < kept_.size() ? end_ - kept_[drop].at : 0; };
  while (drop < kept_.size() &&
         (kept_.size() - drop + 1 > bound_.entries || live() + size > bound_.bytes))
    ++drop;
  pending_ = {drop, 0, {end_, size}, end_ + size};
  if (size > bound_.bytes) {
    // Not even this unit can be kept: none before it can be taken back.
    pending_ = {kept_.size(), 0, {0, 0}, 0};
    stage({FileChange::Kind::kTruncate, {}, 0, {}}, unit);
    return;
  }
  int64_t first = drop < kept_.size() ? kept_[drop].at : end_;
  if (drop == kept_.size() || first - kHeaderBytes > live()) {
    // The entries dropped outweigh those kept: the kept ones move to the
    // front, so the file stays within twice what it keeps.
    std::string moved(static_cast<size_t>(end_ - first), '\0');
    if (!moved.empty()) file_->read(first, moved.data(), moved.size());
    pending_.moved_by = first - kHeaderBytes;
    pending_.added.at -= pending_.moved_by;
    pending_.end = pending_.added.at + size;
    stage({FileChange::Kind::kWrite, {}, 0, header(kHeaderBytes) + moved + bytes}, unit);
    stage({FileChange::Kind::kTruncate, {}, pending_.end, {}}, unit);
    return;
  }
  if (first != first_in_header_) stage({FileChange::Kind::kWrite, {}, 0, header(first)}, unit);
  stage({FileChange::Kind::kWrite, {}, end_, bytes}, unit);
}

void UndoLog::apply_staged() {
  if (staged_.empty()) return;
  if (!file_) file_ = env_.open(path_);
  for (const FileChange& change : staged_) {
    if (change.kind == FileChange::Kind::kWrite)
      file_->write(change.offset, change.bytes);
    else
      file_->truncate(change.offset);
  }
  staged_.clear();
  kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(pending_.dropped));
  if (pending_.moved_by != 0)
    for (Kept& kept : kept_) kept.at -= pending_.moved_by;
  if (pending_.added.length > 0) kept_.push_back(pending_.added);
  end_ = pending_.end;
  first_in_header_ = kept_.empty() ? end_ : kept_.front().at;
}

void UndoLog::sync() {
  if (file_) file_->sync();
}

void UndoLog::close() {
  file_.reset();
  loaded_ = false;
  kept_.clear();
}

}  // namespace golf
