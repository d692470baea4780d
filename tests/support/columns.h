// Builds an expected printed line from items placed at their columns.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace golf::testing {

// Each item starts at its 1-based column; the gaps are blanks.
inline std::string placed(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    if (line.size() < static_cast<size_t>(column - 1)) line.resize(column - 1, ' ');
    line += text;
  }
  return line + "\n";
}

// Values each right-aligned in `width` columns, one after the other.
inline std::string right_aligned(const std::vector<std::string>& values, size_t width) {
  std::string text;
  for (const std::string& v : values) text += std::string(width - v.size(), ' ') + v;
  return text;
}

}  // namespace golf::testing
