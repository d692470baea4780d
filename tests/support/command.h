// A shell command run for a test (pdftotext, pdfinfo, tidy, chromium): what
// it printed and how it ended.
#pragma once

#include <string>

namespace golf::testing {

struct CommandOutput {
  std::string text;  // standard output (and standard error, when asked)
  int status = -1;   // the exit status; -1 when it did not exit
};

CommandOutput run_command(const std::string& command, bool with_errors = false);

// Standard output alone.
inline std::string output_of(const std::string& command) {
  return run_command(command).text;
}

}  // namespace golf::testing
