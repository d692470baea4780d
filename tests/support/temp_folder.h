// A fresh folder for one test's club files, removed afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace golf::testing {

class TempFolder {
 public:
  // In the system's temporary folder, or in `parent` when given.
  explicit TempFolder(const std::string& parent = "");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  bool exists(const std::string& name) const;
  std::string read(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace golf::testing
