// golf correct: mends a unit of work however old it is. The unit is done
// again with the new answers (or left out), and every later unit again with
// its own, all as one unit: the files end as if the right answers had been
// typed in the first place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "storage/env.h"
#include "tools/tools.h"

namespace golf {

struct CorrectRequest {
  enum class Mode { kList, kShow, kFromFile, kDrop, kAsk };
  Mode mode = Mode::kAsk;
  size_t unit = 0;   // 1 the newest, as golf undo --list numbers them
  std::string file;  // kFromFile: the new answers, a line each ("-": standard input)
  bool yes = false;  // no CORRECT? Y/N question
};

// The request of `golf correct`'s arguments; nullopt when they make none.
std::optional<CorrectRequest> correct_request(const std::vector<std::string>& arguments);

int correct_tool(Env& env, const std::string& folder, const CorrectRequest& request);

// golf correct on the current folder, for run_tool.
inline constexpr ToolCommand kCommandsAboveTools[] = {
    {"correct", [](Env& env, const std::vector<std::string>& arguments) -> std::optional<int> {
       std::optional<CorrectRequest> request = correct_request(arguments);
       if (!request) return std::nullopt;
       return correct_tool(env, ".", *request);
     }}};

}  // namespace golf
