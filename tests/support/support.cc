/*
 * Implements ScriptTerminal's plain output and TempFolder. TempFolder is a uniquely named folder
 * made by mkdtemp under the system temporary folder or a given parent. It is removed with
 * everything in it on destruction and offers whole-file binary reads and writes by name.
 */
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/script_terminal.h"
#include "support/temp_folder.h"

namespace golf::testing {

std::string ScriptTerminal::plain_output() const {
  std::string plain;
  for (size_t i = 0; i < output_.size(); ++i) {
    if (output_[i] == '<') {
      size_t end = output_.find('>', i);
      // A mark is '<', at most two digits, then '>', so "<7>" and "<12>" are dropped. Because the
      // digit scan stops at end, "<>" is dropped too. Any other '<' is kept as text.
      if (end != std::string::npos && end - i <= 3 &&
          output_.find_first_not_of("0123456789", i + 1) == end) {
        i = end;
        continue;
      }
    }
    plain += output_[i];
  }
  return plain;
}

TempFolder::TempFolder(const std::string& parent) {
  std::filesystem::path base =
      parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent);
  std::string pattern = (base / "golf-test-XXXXXX").string();
  // mkdtemp replaces XXXXXX in place, so pattern becomes the new folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are swallowed so the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

bool TempFolder::exists(const std::string& name) const {
  struct stat info {};
  return stat(file(name).c_str(), &info) == 0;
}

std::string TempFolder::read(const std::string& name) const {
  // A file that can't be opened reads as an empty string.
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace golf::testing
