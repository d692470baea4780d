/*
 * Serves as an Env whose files live in memory: each file is a shared string in files_, keyed by a
 * normalised path, and each folder is a name in folders_. Every File opened on a name shares that
 * name's string, so a write through one shows through the others and through bytes_of, and a
 * renamed file keeps its string. Nothing reaches a disk: sync does nothing and lock always
 * succeeds.
 */
#include "storage/scratch_env.h"

#include <cerrno>

#include "storage/file_error.h"

namespace golf {

namespace {

// Reads and writes go straight to the shared string; a handle from open_to_read throws on write or
// truncate.
class ScratchFile : public File {
 public:
  ScratchFile(std::shared_ptr<std::string> bytes, bool writable)
      : bytes_(std::move(bytes)), writable_(writable) {}

  int64_t size() override { return static_cast<int64_t>(bytes_->size()); }

  size_t read(int64_t offset, char* into, size_t length) override {
    auto at = static_cast<size_t>(offset);
    // An offset at or past the end reads nothing; otherwise copy returns min(length, size - at).
    if (at >= bytes_->size()) return 0;
    return bytes_->copy(into, length, at);
  }

  void write(int64_t offset, std::string_view bytes) override {
    refuse_unless_writable();
    auto at = static_cast<size_t>(offset);
    // A write past the end first grows the string with zero bytes: writing 2 bytes at 10 into 4
    // bytes leaves 12, with bytes 4 to 9 zero.
    if (bytes_->size() < at + bytes.size()) bytes_->resize(at + bytes.size(), '\0');
    bytes_->replace(at, bytes.size(), bytes);
  }

  void truncate(int64_t length) override {
    refuse_unless_writable();
    bytes_->resize(static_cast<size_t>(length), '\0');
  }

  void sync() override {}

 private:
  void refuse_unless_writable() const {
    if (!writable_) throw FileError("scratch file", "opened to read only");
  }
  std::shared_ptr<std::string> bytes_;
  bool writable_;
};

struct ScratchLock : Lock {};

}  // namespace

// Leading "./" and trailing slashes are dropped (a lone "/" stays), so "./club/" and "club" name
// one entry, while "." stays ".", which list_folder relies on.
std::string ScratchEnv::key(const std::string& path) {
  std::string name = path;
  while (name.starts_with("./")) name.erase(0, 2);
  while (name.size() > 1 && name.ends_with('/')) name.pop_back();
  return name;
}

std::string ScratchEnv::bytes_of(const std::string& path) const {
  auto file = files_.find(key(path));
  return file == files_.end() ? std::string() : *file->second;
}

void ScratchEnv::put(const std::string& path, std::string bytes) {
  // A new string replaces the old one, so files already opened on this name keep the old bytes.
  files_[key(path)] = std::make_shared<std::string>(std::move(bytes));
}

std::unique_ptr<File> ScratchEnv::open(const std::string& path) {
  // operator[] inserts a null entry for a new name, which then gets an empty string.
  std::shared_ptr<std::string>& bytes = files_[key(path)];
  if (!bytes) bytes = std::make_shared<std::string>();
  return std::make_unique<ScratchFile>(bytes, true);
}

std::unique_ptr<File> ScratchEnv::open_to_read(const std::string& path) {
  auto file = files_.find(key(path));
  // Unlike open, never creates the file.
  if (file == files_.end()) throw FileError(path, ENOENT);
  return std::make_unique<ScratchFile>(file->second, false);
}

bool ScratchEnv::create_folder(const std::string& path) {
  // False when a file already has the name or the folder already exists.
  if (files_.contains(key(path))) return false;
  return folders_.insert(key(path)).second;
}

bool ScratchEnv::exists(const std::string& path) {
  return files_.contains(key(path)) || folders_.contains(key(path));
}

bool ScratchEnv::rename(const std::string& from, const std::string& to) {
  if (exists(to)) return false;
  // extract moves the entry with its string, so handles already open see the file under its new
  // name.
  if (auto file = files_.extract(key(from))) {
    file.key() = key(to);
    files_.insert(std::move(file));
  } else if (auto folder = folders_.extract(key(from))) {
    folder.value() = key(to);
    folders_.insert(std::move(folder));
  }
  return true;
}

Env::Kind ScratchEnv::kind_of(const std::string& path) {
  if (files_.contains(key(path))) return Kind::kFile;
  if (folders_.contains(key(path))) return Kind::kFolder;
  return Kind::kMissing;
}

std::vector<std::string> ScratchEnv::list_folder(const std::string& folder) {
  // The key "." lists names without a slash; otherwise only direct children are listed: for
  // "club", "club/A.DAT" gives "A.DAT" but "club/x/B" is left out.
  std::string prefix = key(folder) == "." ? "" : key(folder) + "/";
  std::vector<std::string> names;
  auto take = [&](const std::string& name) {
    if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
      names.push_back(name.substr(prefix.size()));
  };
  for (const auto& [name, bytes] : files_) take(name);
  for (const std::string& name : folders_) take(name);
  return names;
}

std::unique_ptr<Lock> ScratchEnv::lock(const std::string& path) {
  // Creates the file when missing and always succeeds; any number of locks on one name can be held
  // at once.
  open(path);
  return std::make_unique<ScratchLock>();
}

}  // namespace golf
