// Shared ground of the fuzz targets: one folder per process whose club files
// each input rewrites, and a session run over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace golf::fuzz {

// Splits the input into n parts at the lengths its first bytes give.
std::vector<std::string> split_input(const uint8_t* bytes, size_t size, size_t parts);

// Lines of keyboard input, one per "\n" of `text`.
std::vector<std::string> lines_of(const std::string& text);

// The process's folder for club files.
const testing::TempFolder& fuzz_folder();

// Runs the program on the folder with the typed lines; any crash, hang or
// sanitizer report is the finding.
void run_on_folder(const std::vector<std::string>& lines);

}  // namespace golf::fuzz
