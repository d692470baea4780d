// A keyboard that types a script, and a screen that records what it shows.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "terminal/terminal.h"

namespace golf::testing {

class ScriptTerminal : public Terminal {
 public:
  explicit ScriptTerminal(std::vector<std::string> lines = {})
      : lines_(lines.begin(), lines.end()) {}

  void write(std::string_view bytes) override { output_.append(bytes); }
  void clear() override { output_ += '\f'; }
  void colour(int n) override {
    colours_.push_back(n);
    ((output_ += '<') += std::to_string(n)) += '>';
  }
  std::optional<std::string> read_line() override {
    if (lines_.empty()) return std::nullopt;
    std::string line = lines_.front();
    lines_.pop_front();
    return line;
  }
  bool echoes() const override { return false; }

  const std::string& output() const { return output_; }
  // The output without the colour marks: what a non-terminal screen shows.
  std::string plain_output() const;
  const std::vector<int>& colours() const { return colours_; }
  size_t unread_lines() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
  std::string output_;
  std::vector<int> colours_;
};

}  // namespace golf::testing
