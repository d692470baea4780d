// Fuzzes the tools' reading of hostile files together: golf check, journal
// recovery and both exports over random GOLFDATA, GOLFHIST, GOLF.INX,
// GOLFCLUB and GOLF.JNL. Beyond no crash: a damaged journal changes no file,
// and any other recovery leaves the journal empty.
#include <cstdio>
#include <cstdlib>

#include "database/club_check.h"
#include "database/club_files.h"
#include "fuzz_club.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "tools/club_export.h"

namespace {

std::string read_or_empty(const golf::testing::TempFolder& folder, const char* name) {
  return folder.exists(name) ? folder.read(name) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace golf;
  std::vector<std::string> parts = fuzz::split_input(bytes, size, 5);
  const auto& folder = fuzz::fresh_fuzz_folder();
  const char* names[] = {"GOLFDATA", "GOLFHIST", "GOLF.INX", "GOLFCLUB", "GOLF.JNL"};
  for (size_t i = 0; i < 5; ++i) folder.write(names[i], parts[i]);
  std::remove(folder.file("GOLFPOST").c_str());
  std::remove(folder.file("LPT1.TXT").c_str());

  Env& env = Env::posix();
  check_club_files(env, folder.path());
  std::string before[4];
  for (int i = 0; i < 4; ++i) before[i] = read_or_empty(folder, names[i]);
  Journal::Recovery recovery;
  try {
    recovery = club_journal(env, folder.path()).recover();
  } catch (const FileError&) {
    return 0;  // a file error is an answer too
  }
  if (recovery.damaged()) {
    for (int i = 0; i < 4; ++i)
      if (read_or_empty(folder, names[i]) != before[i]) {
        std::fprintf(stderr, "a damaged journal changed %s\n", names[i]);
        std::abort();
      }
  } else if (!read_or_empty(folder, "GOLF.JNL").empty()) {
    std::fprintf(stderr, "recovery left the journal unemptied\n");
    std::abort();
  }
  std::string csv;
  export_players(env, folder.path(), csv);
  export_history(env, folder.path(), csv);
  check_club_files(env, folder.path());
  return 0;
}
