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
// The same with none of the club files nor the journal a previous input
// left: each input writes the files it is about.
const testing::TempFolder& fresh_fuzz_folder();

// Runs the program on the folder with the typed lines; any crash, hang or
// sanitizer report is the finding.
void run_on_folder(const std::vector<std::string>& lines);

// The oracle after a run: golf check on the files it left. A run that began
// with a sound club must leave a sound one (`began_sound`); any run must
// leave its journal empty. Aborts with the problems otherwise.
void check_files_left(bool began_sound);

}  // namespace golf::fuzz
