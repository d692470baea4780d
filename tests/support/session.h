// Whole dialogues: the program run on a folder with a scripted keyboard,
// either in this process or as the real build/golf.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"
#include "support/temp_folder.h"

namespace golf::testing {

struct SessionResult {
  std::string screen;         // without colour marks
  std::string errors;         // standard error, when kept apart
  std::string marked_screen;  // with "<n>" where colour n was set
  int status = 0;
};

// Runs the program in this process on `folder`, typing `lines`.
SessionResult run_session(const TempFolder& folder, const std::vector<std::string>& lines);
// The same on `folder` of the file system `env`.
SessionResult run_session(Env& env, const std::string& folder,
                          const std::vector<std::string>& lines);

// Runs build/golf in `folder` with `input` as its standard input.
// `file_size_limit`, when not negative, caps the size of every file it writes.
SessionResult run_binary(const TempFolder& folder, const std::string& input,
                         const std::vector<std::string>& arguments = {}, long file_size_limit = -1,
                         bool errors_apart = false);

// A tool run as build/golf, its standard output (`screen`) and standard
// error (`errors`) apart.
inline SessionResult run_tool_apart(const TempFolder& folder,
                                    const std::vector<std::string>& arguments) {
  return run_binary(folder, "", arguments, -1, true);
}

// The lines joined with "\n" after each.
std::string typed(const std::vector<std::string>& lines);

// The six menu lines, the empty line and the selection prompt.
std::string menu_text();

}  // namespace golf::testing
