// Fuzzes GOLF.UNDO: a random log in place of the one a run just left (the
// seeds are such logs, one with a correction), its oldest unit corrected
// (left out) as golf correct does, the log listed and taken back as golf
// undo does, then a run that commits over it. Beyond no crash: a
// take-back the log allows is applied whole (the journal left empty), and
// the run leaves its journal empty whatever the log held.
#include <cstdio>
#include <cstdlib>

#include "control/correct_tool.h"
#include "database/club_undo.h"
#include "fuzz_club.h"
#include "support/course.h"
#include "support/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace golf;
  using namespace golf::testing;
  const auto& folder = fuzz::fresh_fuzz_folder();
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 12}}));
  folder.write("GOLFCLUB", club_record());
  fuzz::run_on_folder({"5", "JONES", "10", "ADAMS", "3", "END", "3", "8"});
  folder.write("GOLF.UNDO", std::string(reinterpret_cast<const char*>(bytes), size));
  UndoLogContents log = read_undo_log(Env::posix(), folder.path());
  for (const UndoLogContents::Kept& kept : log.entries) undo_line(kept.entry);
  if (log.problem.empty() && !log.entries.empty()) {
    correct_tool(Env::posix(), folder.path(),
                 {CorrectRequest::Mode::kDrop, log.entries.size(), "", true});
    log = read_undo_log(Env::posix(), folder.path());
  }
  if (log.problem.empty() && !log.entries.empty()) {
    take_back_units(Env::posix(), folder.path(), log, log.entries.size());
    if (folder.exists("GOLF.JNL") && !folder.read("GOLF.JNL").empty()) {
      std::fprintf(stderr, "a take-back left its journal\n");
      std::abort();
    }
  }
  fuzz::run_on_folder({"5", "BAKER", "10", "END", "8"});
  fuzz::check_files_left(/*began_sound=*/false);
  std::remove(folder.file("GOLFPOST").c_str());
  std::remove(folder.file("LPT1.TXT").c_str());
  return 0;
}
