// Env on the POSIX file system.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/env.h"
#include "storage/file_error.h"
#include "storage/file_lock.h"
#include "storage/posix_io.h"

namespace golf {

namespace {

// Owns the descriptor it is given and closes it when destroyed, so each File from open or
// open_to_read keeps one descriptor for its lifetime.
class PosixFile : public File {
 public:
  PosixFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  int64_t size() override {
    struct stat info {};
    if (fstat(fd_, &info) != 0) throw FileError(path_, errno);
    return info.st_size;
  }

  // pread is repeated until `length` bytes are done, retrying on EINTR, so fewer come back only at
  // the end of the file: 100 bytes asked at offset 950 of a 1000-byte file give 50.
  size_t read(int64_t offset, char* into, size_t length) override {
    size_t done = 0;
    while (done < length) {
      ssize_t n = ::pread(fd_, into + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw FileError(path_, errno);
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    return done;
  }

  void write(int64_t offset, std::string_view bytes) override {
    if (int reason = write_all(fd_, bytes, offset)) throw FileError(path_, reason);
  }

  void truncate(int64_t length) override {
    // A signal interrupting ftruncate only retries it; any other failure throws naming the file.
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
      if (errno != EINTR) throw FileError(path_, errno);
    }
  }

  void sync() override { sync_data(fd_, path_); }

  MappedBytes map(size_t length) override {
    // Null for zero length or a failed mmap, and callers must read instead. MAP_POPULATE reads the
    // pages in at mapping; the deleter unmaps them and frees the view together.
    if (length == 0) return nullptr;
    // Shared: the pages are the file's own, so writes show in the view.
    void* at = mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, 0);
    if (at == MAP_FAILED) return nullptr;
    return MappedBytes(new std::string_view(static_cast<const char*>(at), length),
                       [at, length](const std::string_view* view) {
                         munmap(at, length);
                         delete view;
                       });
  }

 private:
  std::string path_;
  int fd_;
};

class PosixLock : public Lock {
 public:
  FileLock lock;
};

class PosixEnv : public Env {
 public:
  std::unique_ptr<File> open(const std::string& path) override {
    // O_CREAT makes a missing file empty; open_regular_file refuses links and anything that is not
    // a regular file.
    return std::make_unique<PosixFile>(path, open_regular_file(path, O_RDWR | O_CREAT));
  }

  std::unique_ptr<File> open_to_read(const std::string& path) override {
    return std::make_unique<PosixFile>(path, open_regular_file(path, O_RDONLY));
  }

  bool create_new_file(const std::string& path) override {
    // O_EXCL with O_CREAT checks and creates in one step, so of two callers racing for a name only
    // one gets true; a link at the name also fails with EEXIST and gives false.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) return false;
    if (fd < 0) throw FileError(path, errno);
    ::close(fd);
    return true;
  }

  bool create_folder(const std::string& path) override {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // EEXIST: the name is taken by anything, a file or link too.
    if (errno == EEXIST) return false;
    throw FileError(path, errno);
  }

  // Whatever stands at the name counts, a link too (even one leading
  // nowhere): opening it is then a file error, never a new file through it.
  bool exists(const std::string& path) override {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
  }

  void remove(const std::string& path) override {
    // A name already gone is not an error, so removing twice succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError(path, errno);
  }

  void remove_folder(const std::string& path) override {
    if (::rmdir(path.c_str()) != 0) throw FileError(path, errno);
  }

  bool rename(const std::string& from, const std::string& to) override {
    // Never over an existing name.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
      return true;
    // EEXIST, or ENOTEMPTY for a folder with entries standing at `to`, means the name is taken:
    // false, not an error.
    if (errno == EEXIST || errno == ENOTEMPTY) return false;
    if (errno != EINVAL) throw FileError(to, errno);
    // A file system without RENAME_NOREPLACE: the name checked first.
    if (kind_of(to) != Kind::kMissing) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) throw FileError(to, errno);
    return true;
  }

  void exchange(const std::string& a, const std::string& b) override {
    // RENAME_EXCHANGE swaps both names in one step; EINVAL is taken as the flag being unsupported.
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return;
    if (errno != EINVAL) throw FileError(b, errno);
    Env::exchange(a, b);  // a file system without RENAME_EXCHANGE
  }

  Kind kind_of(const std::string& path) override {
    struct stat info {};
    // lstat reports a link itself, not what it leads to; ENOTDIR (a file standing where a folder
    // of the path should be) counts as missing.
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return Kind::kMissing;
      throw FileError(path, errno);
    }
    if (S_ISREG(info.st_mode)) return Kind::kFile;
    if (S_ISDIR(info.st_mode)) return Kind::kFolder;
    if (S_ISLNK(info.st_mode)) return Kind::kLink;
    return Kind::kOther;
  }

  std::vector<std::string> list_folder(const std::string& folder) override {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw FileError(folder, errno);
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only errno, cleared here, tells them
    // apart.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
      std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.emplace_back(name);
    }
    int reason = errno;
    ::closedir(dir);
    if (reason != 0) throw FileError(folder, reason);
    return names;
  }

  void sync_folder(const std::string& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw FileError(folder, errno);
    int status = fsync(fd);
    // Saved before close, which could overwrite the reason fsync failed.
    int reason = errno;
    ::close(fd);
    // EINVAL: a folder that cannot be synchronised has nothing to hand over.
    if (status != 0 && reason != EINVAL) throw FileError(folder, reason);
  }

  std::unique_ptr<Lock> lock(const std::string& path) override {
    auto held = std::make_unique<PosixLock>();
    // A lock that cannot be acquired gives null rather than an error.
    if (!held->lock.acquire(path)) return nullptr;
    return held;
  }
};

}  // namespace

std::string read_all(File& file) {
  // The read may return fewer bytes than the size gave, and the string shrinks to them.
  std::string bytes(static_cast<size_t>(file.size()), '\0');
  bytes.resize(file.read(0, bytes.data(), bytes.size()));
  return bytes;
}

bool Env::create_new_file(const std::string& path) {
  // Checking and creating are two steps here; open's file is closed again at once.
  if (exists(path)) return false;
  open(path);
  return true;
}

void Env::exchange(const std::string& a, const std::string& b) {
  // b moves aside to the first free name of "b.aside", "b.aside-2" and so on, then a takes b's
  // name and the aside file takes a's; a refused rename throws.
  std::string aside = first_free_name(
      b + ".aside", "", [&](const std::string& name) { return kind_of(name) == Kind::kMissing; });
  if (!rename(b, aside) || !rename(a, b) || !rename(aside, a))
    throw FileError(b, "could not be exchanged with " + a);
}

std::string path_in(const std::string& folder, std::string_view name) {
  // An empty folder or "." gives the bare name: path_in("club", "GOLF.JNL") is "club/GOLF.JNL".
  if (folder.empty() || folder == ".") return std::string(name);
  return folder + "/" + std::string(name);
}

std::string file_name_of(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

std::string first_free_name(const std::string& base, const std::string& ending,
                            const std::function<bool(const std::string& name)>& take) {
  std::string name = base + ending;
  // With base "x" and ending ".tmp" the names tried are "x.tmp", "x-2.tmp", "x-3.tmp" and so on,
  // until `take` accepts one.
  for (int n = 2; !take(name); ++n) name = base + "-" + std::to_string(n) + ending;
  return name;
}

Env& Env::posix() {
  // Built on the first call and shared by every caller after it.
  static PosixEnv env;
  return env;
}

}  // namespace golf
