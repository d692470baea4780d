// A file system in memory for work that must never reach the disk: a
// correction does the units after the mistake again on copies of the club
// files here, and only the outcome goes to the club, as one unit.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

class ScratchEnv : public Env {
 public:
  // The bytes of the file at `path` (empty when missing); sets them.
  std::string bytes_of(const std::string& path) const;
  void put(const std::string& path, std::string bytes);

  std::unique_ptr<File> open(const std::string& path) override;
  std::unique_ptr<File> open_to_read(const std::string& path) override;
  bool create_folder(const std::string& path) override;
  bool exists(const std::string& path) override;
  void remove(const std::string& path) override { files_.erase(key(path)); }
  void remove_folder(const std::string& path) override { folders_.erase(key(path)); }
  bool rename(const std::string& from, const std::string& to) override;
  Kind kind_of(const std::string& path) override;
  std::vector<std::string> list_folder(const std::string& folder) override;
  void sync_folder(const std::string&) override {}
  // One process holds it alone: always granted.
  std::unique_ptr<Lock> lock(const std::string& path) override;

 private:
  // "./GOLFDATA" and "GOLFDATA" are one file.
  static std::string key(const std::string& path);

  std::map<std::string, std::shared_ptr<std::string>> files_;
  std::set<std::string> folders_;
};

}  // namespace golf
