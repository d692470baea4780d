// The file system as the program sees it: a few operations on files in one
// folder. PosixEnv is the real one; tests put others in its place to see
// every write, fail chosen ones, or cut the power between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace golf {

// A file's bytes mapped into memory; unmapped when the last copy goes.
using MappedBytes = std::shared_ptr<const std::string_view>;

// An open file. Every failure throws FileError naming the file.
class File {
 public:
  virtual ~File() = default;
  virtual int64_t size() = 0;
  // Reads up to `length` bytes at `offset`; fewer at the end of the file.
  virtual size_t read(int64_t offset, char* into, size_t length) = 0;
  // Writes all of `bytes` at `offset`, or throws.
  virtual void write(int64_t offset, std::string_view bytes) = 0;
  virtual void truncate(int64_t length) = 0;
  // Hands the file's data to the disk.
  virtual void sync() = 0;
  // The file's first `length` bytes mapped: a view that follows every later
  // write to them, valid while a copy of the pointer lives (after the file
  // is closed too); null where the file system offers none (the caller then
  // reads).
  virtual MappedBytes map(size_t /*length*/) { return nullptr; }
};

// Held while it lives.
class Lock {
 public:
  virtual ~Lock() = default;
};

// The whole of a file's bytes.
std::string read_all(File& file);

// The path of the file `name` in `folder` ("" or "." is the current one).
std::string path_in(const std::string& folder, std::string_view name);
// The name of a file without its folder.
std::string file_name_of(const std::string& path);

// The first of base + ending, base-2 + ending, base-3 + ending, ... that
// `take` takes (it returns false for a name already taken): how a new
// backup, PDF or set-aside journal gets a name never used before.
std::string first_free_name(const std::string& base, const std::string& ending,
                            const std::function<bool(const std::string& name)>& take);

class Env {
 public:
  virtual ~Env() = default;

  // The real file system.
  static Env& posix();

  // Opens a regular file for reading and writing, creating it when missing.
  // Never waits: a FIFO, a folder or anything else is a file error.
  virtual std::unique_ptr<File> open(const std::string& path) = 0;
  // Opens an existing regular file for reading only, so that a read-only
  // folder or medium works; a missing file is a file error. Writes to it
  // are file errors.
  virtual std::unique_ptr<File> open_to_read(const std::string& path) = 0;
  // Creates a new empty regular file; false when the name is taken by
  // anything (a link too, even one leading nowhere), which is never
  // followed. Here, for test doubles of one process: by exists and open.
  virtual bool create_new_file(const std::string& path);
  // Creates the folder; false when something of that name exists already.
  virtual bool create_folder(const std::string& path) = 0;
  virtual bool exists(const std::string& path) = 0;
  // Removes the file; a missing one is no error.
  virtual void remove(const std::string& path) = 0;
  // Removes an empty folder.
  virtual void remove_folder(const std::string& path) = 0;
  // Gives the file or folder `from` the name `to`; false, changing nothing,
  // when something has that name already.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Swaps what the names `a` and `b` (both standing) hold, in one step
  // where the file system can: no moment sees either name missing. Here,
  // for file systems that cannot, two renames through a third name.
  virtual void exchange(const std::string& a, const std::string& b);
  // What stands at `path`, its last name not followed when it is a link.
  enum class Kind { kMissing, kFile, kFolder, kLink, kOther };
  virtual Kind kind_of(const std::string& path) = 0;
  // The names in `folder` ("." and ".." left out).
  virtual std::vector<std::string> list_folder(const std::string& folder) = 0;
  // Hands the folder's entries (files created or removed) to the disk.
  virtual void sync_folder(const std::string& folder) = 0;
  // An exclusive lock on `path` for this run, or nullptr while another run
  // holds it. The file is created when missing, where the folder allows.
  virtual std::unique_ptr<Lock> lock(const std::string& path) = 0;
};

}  // namespace golf
