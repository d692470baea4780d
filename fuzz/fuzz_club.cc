/*
 * Shared ground for the fuzz targets. split_input cuts one fuzz input into parts, and lines_of
 * turns text into typed lines. fuzz_folder keeps one folder for the whole process, and
 * fresh_fuzz_folder clears its club files and journal. run_on_folder runs a scripted session
 * there, and check_files_left judges the files that run left, aborting on any problem that counts.
 * A target calls these in that order: fresh folder, write files, run, check.
 */
#include "fuzz_club.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "control/menu.h"
#include "database/club.h"
#include "database/club_check.h"
#include "database/club_files.h"
#include "storage/journal.h"
#include "support/script_terminal.h"

namespace golf::fuzz {

std::vector<std::string> split_input(const uint8_t* bytes, size_t size, size_t parts) {
  std::vector<std::string> result(parts);
  // The first parts-1 bytes are length bytes and the last part takes whatever remains. With
  // parts=2 and a first byte of 8, part 0 is 8*33/4 = 66 bytes (two records). Input shorter than
  // the header leaves every part empty.
  size_t header = parts - 1;
  if (size < header) return result;
  size_t at = header;
  for (size_t i = 0; i < parts; ++i) {
    // Each length byte counts quarter records (33/4 bytes): every fourth
    // value gives whole records.
    size_t want = i + 1 < parts ? bytes[i] * size_t{33} / 4 : size - at;
    // Lengths are clamped to what is left, so a short input gives shorter or empty trailing parts.
    size_t take = std::min(want, size - at);
    result[i].assign(reinterpret_cast<const char*>(bytes + at), take);
    at += take;
  }
  return result;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // A final line without "\n" is still kept, and a trailing "\n" adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

const testing::TempFolder& fuzz_folder() {
  // Memory-backed when the machine has it: the flushes then cost nothing.
  static testing::TempFolder folder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
  return folder;
}

const testing::TempFolder& fresh_fuzz_folder() {
  const testing::TempFolder& folder = fuzz_folder();
  for (const std::string& name : club_file_names()) std::remove(folder.file(name).c_str());
  std::remove(folder.file(Journal::kName).c_str());
  return folder;
}

void run_on_folder(const std::vector<std::string>& lines) {
  setenv("GOLF_PDF", "off", 1);  // printouts would pile up run after run
  testing::ScriptTerminal terminal(lines);
  ClubRun run(fuzz_folder().path(), terminal);
  run_program(run);
}

void check_files_left(bool began_sound) {
  std::vector<std::string> problems = check_club_files(Env::posix(), fuzz_folder().path());
  bool found = false;
  for (const std::string& problem : problems) {
    // If the run began from random files, their own damage is expected, so only journal problems
    // are reported.
    if (!began_sound && !problem.starts_with(Journal::kName)) continue;
    std::fprintf(stderr, "golf check after the run: %s\n", problem.c_str());
    found = true;
  }
  if (found) std::abort();
}

}  // namespace golf::fuzz
