/*
 * Keeps each file as a Node holding what readers see now, what the disk holds, and the writes
 * since the last sync; MemoryFile reads and changes the Node in place, and after_power_cut replays
 * a chosen part of those writes over the disk copy. Opens, writes, truncates, syncs, removes,
 * renames and folder syncs go through operation(), which counts them and throws FileError at the
 * number set by fail_operation. HookedFile and HookedEnv pass work on to the real file system,
 * reporting each change through notify before it is made.
 */
#include "support/memory_env.h"

#include <random>

#include "storage/file_error.h"

namespace golf::testing {

namespace {

// A truncate sets the length, padding with zeros when it grows; a write past the end pads the gap:
// 4 bytes written at 12 into a 4-byte file give 8 zeros between, 16 bytes in all.
void apply_change(std::string& data, const MemoryEnv::Change& change) {
  if (change.truncate) {
    data.resize(static_cast<size_t>(change.offset), '\0');
    return;
  }
  size_t end = static_cast<size_t>(change.offset) + change.bytes.size();
  if (data.size() < end) data.resize(end, '\0');
  data.replace(static_cast<size_t>(change.offset), change.bytes.size(), change.bytes);
}

class MemoryFile : public File {
 public:
  MemoryFile(MemoryEnv& env, std::string path) : env_(env), path_(std::move(path)) {}

  int64_t size() override { return static_cast<int64_t>(env_.node(path_).current.size()); }

  size_t read(int64_t offset, char* into, size_t length) override {
    const std::string& data = env_.node(path_).current;
    // Reading at or past the end gives 0 bytes; a read near the end is cut short.
    if (static_cast<size_t>(offset) >= data.size()) return 0;
    size_t n = std::min(length, data.size() - static_cast<size_t>(offset));
    data.copy(into, n, static_cast<size_t>(offset));
    return n;
  }

  void write(int64_t offset, std::string_view bytes) override {
    // The half write is recorded before operation() throws, so a failing write leaves half its
    // bytes in the file.
    bool fails = env_.fails_next(path_);
    std::string_view written = fails ? bytes.substr(0, bytes.size() / 2) : bytes;
    change({false, offset, std::string(written)});
    env_.operation(path_, true);
  }

  void truncate(int64_t length) override {
    // Here the count comes first, so a failing truncate changes nothing.
    env_.operation(path_, true);
    change({true, length, {}});
  }

  void sync() override {
    env_.operation(path_);
    MemoryEnv::Node& node = env_.node(path_);
    // When the unflushed list rebuilds current from durable, only those changes are replayed;
    // otherwise current is copied whole, after which the list is exact again.
    if (node.durable_then_unflushed) {
      for (const MemoryEnv::Change& change : node.unflushed) apply_change(node.durable, change);
    } else {
      node.durable = node.current;
      node.durable_then_unflushed = true;
    }
    node.unflushed.clear();
  }

 private:
  // Every change goes into current and onto the unflushed list that sync and after_power_cut
  // replay.
  void change(const MemoryEnv::Change& change) {
    MemoryEnv::Node& node = env_.node(path_);
    apply_change(node.current, change);
    node.unflushed.push_back(change);
  }

  MemoryEnv& env_;
  std::string path_;
};

class HookedFile : public File {
 public:
  HookedFile(HookedEnv& env, std::string path, std::unique_ptr<File> inner)
      : env_(env), path_(std::move(path)), inner_(std::move(inner)) {}
  int64_t size() override { return inner_->size(); }
  size_t read(int64_t offset, char* into, size_t length) override {
    return inner_->read(offset, into, length);
  }
  void write(int64_t offset, std::string_view bytes) override {
    env_.notify(path_, "write");
    inner_->write(offset, bytes);
  }
  void truncate(int64_t length) override {
    env_.notify(path_, "truncate");
    inner_->truncate(length);
  }
  void sync() override {
    env_.notify(path_, "sync");
    inner_->sync();
  }

 private:
  HookedEnv& env_;
  std::string path_;
  std::unique_ptr<File> inner_;
};

}  // namespace

// Each given file exists both now and on disk, with nothing unflushed.
MemoryEnv::MemoryEnv(const Files& files) {
  for (const auto& [name, data] : files) nodes_[name] = {data, data, true, true, {}, true};
}

// One club folder, the first name of every path: "club/GOLFDATA" is
// GOLFDATA, "club/backups/x/GOLFDATA" is backups/x/GOLFDATA.
std::string MemoryEnv::name_of(const std::string& path) {
  size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path with no slash names the club folder itself, given as the empty name, so list_folder lists
// the top level.
std::string MemoryEnv::folder_name_of(const std::string& folder) {
  size_t slash = folder.find('/');
  return slash == std::string::npos ? std::string() : folder.substr(slash + 1);
}

// Removed files keep their Node but are left out.
Files MemoryEnv::files() const {
  Files result;
  for (const auto& [name, node] : nodes_)
    if (node.exists) result[name] = node.current;
  return result;
}

Files MemoryEnv::after_power_cut(Cut cut, unsigned seed) const {
  std::mt19937 random(seed);
  // Only kRandomSubset draws a random bit per decision; kKeepAll always keeps, and kDropUnflushed
  // and kTearLast never do, falling back to the disk's state.
  auto keep = [&] { return cut == Cut::kKeepAll || (cut == Cut::kRandomSubset && random() % 2); };
  Files result;
  for (const auto& [name, node] : nodes_) {
    // Existence depends on the cut only when it changed since the last folder sync: a file created
    // and not yet folder-synced survives kKeepAll and vanishes under kDropUnflushed.
    bool exists = node.exists == node.durable_exists ? node.exists
                  : keep()                           ? node.exists
                                                     : node.durable_exists;
    if (!exists) continue;
    std::string data = node.durable;
    for (size_t i = 0; i < node.unflushed.size(); ++i) {
      Change change = node.unflushed[i];
      bool last = i + 1 == node.unflushed.size();
      // kTearLast applies every change but cuts the last one's bytes in half; a truncate has no
      // bytes, so it still applies whole.
      if (cut == Cut::kTearLast && last) {
        change.bytes.resize(change.bytes.size() / 2);
      } else if (cut == Cut::kTearLast) {
        // every earlier write reached the disk
      } else if (!keep()) {
        // Under kRandomSubset each change is kept or skipped alone, so a later write can land
        // without an earlier one.
        continue;
      }
      apply_change(data, change);
    }
    result[name] = data;
  }
  return result;
}

// n counts from the present count: 1 fails the very next operation.
void MemoryEnv::fail_operation(long n, int error) {
  fail_at_ = operations_ + n;
  fail_error_ = error;
}

bool MemoryEnv::fails_next(const std::string&) {
  return operations_ + 1 == fail_at_;
}

void MemoryEnv::operation(const std::string& path, bool) {
  // The failing operation is counted too, but after_operation is not called for it.
  long number = ++operations_;
  if (number == fail_at_) {
    failed_path_ = path;
    // The throw skips the reset in open_to_read, so the flag is saved and cleared here.
    failed_opening_to_read_ = opening_to_read_;
    opening_to_read_ = false;
    throw FileError(path, fail_error_);
  }
  if (after_operation) after_operation(number);
}

std::unique_ptr<File> MemoryEnv::open(const std::string& path) {
  operation(path);
  Node& opened = node(path);
  if (!opened.exists) {
    opened.exists = true;
    opened.current.clear();
    opened.unflushed.clear();
    // Bytes the disk still holds from before a removal stay in durable; the unflushed list then no
    // longer rebuilds current, so the next sync copies it whole.
    if (!opened.durable_exists) opened.durable.clear();
    opened.durable_then_unflushed = opened.durable.empty();
  }
  return std::make_unique<MemoryFile>(*this, path);
}

std::unique_ptr<File> MemoryEnv::open_to_read(const std::string& path) {
  opening_to_read_ = true;
  operation(path);
  opening_to_read_ = false;
  // The operation is counted before the check, so opening a missing file still uses up a number
  // before throwing ENOENT.
  if (!exists(path)) throw FileError(path, ENOENT);
  return std::make_unique<MemoryFile>(*this, path);
}

bool MemoryEnv::exists(const std::string& path) {
  auto found = nodes_.find(name_of(path));
  return found != nodes_.end() && found->second.exists;
}

// durable and the unflushed list are kept, so a power cut before sync_folder brings the file back
// with its disk contents.
void MemoryEnv::remove(const std::string& path) {
  operation(path, true);
  Node& removed = node(path);
  removed.exists = false;
  removed.current.clear();
  removed.durable_then_unflushed = false;
}

// A file wins over a folder of the same name.
Env::Kind MemoryEnv::kind_of(const std::string& path) {
  if (exists(path)) return Kind::kFile;
  return folders_.count(folder_name_of(path)) != 0 ? Kind::kFolder : Kind::kMissing;
}

std::vector<std::string> MemoryEnv::list_folder(const std::string& folder) {
  std::string prefix = folder_name_of(folder);
  if (!prefix.empty()) prefix += '/';
  std::vector<std::string> names;
  auto add = [&](const std::string& name) {
    // Direct children only: a name under the prefix with no further slash; a folder appears only
    // if it was created.
    if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
      names.push_back(name.substr(prefix.size()));
  };
  for (const auto& [name, node] : nodes_)
    if (node.exists) add(name);
  for (const std::string& name : folders_) add(name);
  return names;
}

bool MemoryEnv::rename(const std::string& from, const std::string& to) {
  // The count moves before the target is checked, so a refused rename still uses an operation
  // number.
  operation(from, true);
  if (kind_of(to) != Kind::kMissing) return false;
  if (kind_of(from) == Kind::kFolder) {
    // A folder: every name under it moves with it.
    std::string old_prefix = folder_name_of(from) + "/";
    std::string new_prefix = folder_name_of(to) + "/";
    // Moved nodes are gathered apart and merged after, so the loop does not meet them again under
    // their new names.
    std::map<std::string, Node> moved;
    for (auto at = nodes_.begin(); at != nodes_.end();) {
      if (at->first.starts_with(old_prefix)) {
        moved[new_prefix + at->first.substr(old_prefix.size())] = std::move(at->second);
        at = nodes_.erase(at);
      } else {
        ++at;
      }
    }
    nodes_.merge(moved);
    folders_.erase(folder_name_of(from));
    folders_.insert(folder_name_of(to));
    return true;
  }
  if (!exists(from)) throw FileError(from, ENOENT);
  // The new name holds the file as it stands; the disk keeps the old names
  // until the folder is flushed (kept simple: both at once).
  Node moved = node(from);
  nodes_.erase(name_of(from));
  node(to) = moved;
  return true;
}

// Makes the present set of names durable; a removed file's disk bytes and pending writes are
// dropped, so no later power cut brings it back.
void MemoryEnv::sync_folder(const std::string& folder) {
  operation(folder);
  for (auto& [name, node] : nodes_) {
    node.durable_exists = node.exists;
    if (!node.exists) {
      node.durable.clear();
      node.unflushed.clear();
      node.durable_then_unflushed = true;
    }
  }
}

// No locking is simulated: every caller gets a plain Lock.
std::unique_ptr<Lock> MemoryEnv::lock(const std::string&) {
  return std::make_unique<Lock>();
}

// Writes, truncates and syncs of the real file are reported first; sizes and reads pass straight
// through.
std::unique_ptr<File> HookedEnv::open(const std::string& path) {
  return std::make_unique<HookedFile>(*this, path, Env::posix().open(path));
}

void HookedEnv::remove(const std::string& path) {
  notify(path, "remove");
  Env::posix().remove(path);
}

void HookedEnv::sync_folder(const std::string& folder) {
  notify(folder, "sync");
  Env::posix().sync_folder(folder);
}

}  // namespace golf::testing
