// File systems for tests: one in memory that keeps what was handed to the
// disk apart from what was only written, so a power cut can be simulated at
// any moment, and that can fail a chosen operation; and one that shows every
// change a program makes to the real files before it is made.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "storage/env.h"

namespace golf::testing {

// The files of a folder by name, as a reader sees them.
using Files = std::map<std::string, std::string>;

class MemoryEnv : public Env {
 public:
  // What a power cut keeps of the writes not yet handed to the disk.
  enum class Cut { kDropUnflushed, kKeepAll, kRandomSubset, kTearLast };

  // Starts with `files`, all of them on the disk.
  explicit MemoryEnv(const Files& files = {});

  // The files as they stand now.
  Files files() const;
  // The files as the disk would give them back after a power cut now.
  Files after_power_cut(Cut cut, unsigned seed = 0) const;

  // Fails the n-th operation from now (open, write, truncate, sync, remove)
  // with `error`; a failing write first writes half of its bytes.
  void fail_operation(long n, int error);
  long operations() const { return operations_; }
  // The path of the operation made to fail, once it has, and whether it
  // opened a file to read only.
  const std::string& failed_path() const { return failed_path_; }
  bool failed_opening_to_read() const { return failed_opening_to_read_; }
  // Called after every operation with its number.
  std::function<void(long)> after_operation;

  std::unique_ptr<File> open(const std::string& path) override;
  std::unique_ptr<File> open_to_read(const std::string& path) override;
  bool create_folder(const std::string& path) override {
    return folders_.insert(folder_name_of(path)).second;
  }
  bool exists(const std::string& path) override;
  void remove(const std::string& path) override;
  void remove_folder(const std::string& path) override { folders_.erase(folder_name_of(path)); }
  bool rename(const std::string& from, const std::string& to) override;
  Kind kind_of(const std::string& path) override;
  std::vector<std::string> list_folder(const std::string& folder) override;
  void sync_folder(const std::string& folder) override;
  std::unique_ptr<Lock> lock(const std::string& path) override;

  // Used by the files it hands out.
  struct Change {
    bool truncate = false;
    long long offset = 0;  // where, or the new length
    std::string bytes;
  };
  struct Node {
    std::string current;
    std::string durable;
    bool exists = false;
    bool durable_exists = false;
    std::vector<Change> unflushed;
    // Whether `durable` with `unflushed` applied is `current`: a sync then
    // applies only what changed (a journal flushed at every round is not
    // copied whole each time). False once a file is made again over bytes
    // the disk still holds.
    bool durable_then_unflushed = true;
  };
  Node& node(const std::string& path) { return nodes_[name_of(path)]; }
  // Counts an operation on `path`; throws when it is the one to fail.
  void operation(const std::string& path, bool is_write = false);
  bool fails_next(const std::string& path);

 private:
  static std::string name_of(const std::string& path);
  static std::string folder_name_of(const std::string& folder);

  std::map<std::string, Node> nodes_;
  std::set<std::string> folders_;
  long operations_ = 0;
  long fail_at_ = -1;
  std::string failed_path_;
  bool opening_to_read_ = false;
  bool failed_opening_to_read_ = false;
  int fail_error_ = 0;
};

// The real file system, with `before_change` called before every write,
// truncation, removal and sync (the path, and what is about to happen).
class HookedEnv : public Env {
 public:
  std::function<void(const std::string& path, const char* what)> before_change;

  std::unique_ptr<File> open(const std::string& path) override;
  std::unique_ptr<File> open_to_read(const std::string& path) override {
    return Env::posix().open_to_read(path);
  }
  bool create_folder(const std::string& path) override {
    notify(path, "create folder");
    return Env::posix().create_folder(path);
  }
  bool exists(const std::string& path) override { return Env::posix().exists(path); }
  void remove(const std::string& path) override;
  void remove_folder(const std::string& path) override {
    notify(path, "remove");
    Env::posix().remove_folder(path);
  }
  bool rename(const std::string& from, const std::string& to) override {
    notify(from, "rename");
    return Env::posix().rename(from, to);
  }
  void exchange(const std::string& a, const std::string& b) override {
    notify(b, "exchange");
    Env::posix().exchange(a, b);
  }
  Kind kind_of(const std::string& path) override { return Env::posix().kind_of(path); }
  std::vector<std::string> list_folder(const std::string& folder) override {
    return Env::posix().list_folder(folder);
  }
  void sync_folder(const std::string& folder) override;
  std::unique_ptr<Lock> lock(const std::string& path) override { return Env::posix().lock(path); }
  void notify(const std::string& path, const char* what) {
    if (before_change) before_change(path, what);
  }
};

}  // namespace golf::testing
