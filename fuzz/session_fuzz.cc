// Fuzzes whole sessions: random keyboard input over a small club.
#include "fuzz_club.h"
#include "support/course.h"
#include "support/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace golf::fuzz;
  using namespace golf::testing;
  const auto& folder = fresh_fuzz_folder();
  // SMITH's head 1 points at the single history record written below. This makes the starting club
  // consistent, which is why the check expects it to stay sound.
  PlayerFixture smith{.name = "SMITH", .games = 2, .handicap = 12, .history_head = 1};
  smith.over_par_totals.fill(3);
  folder.write("GOLFDATA", player_file({smith, {.name = "JONES", .active = 'N'}}));
  folder.write("GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 0}));
  // The parity of the first byte decides whether GOLFCLUB holds a record or is empty; an empty
  // input gets the record.
  folder.write("GOLFCLUB", size == 0 || bytes[0] % 2 == 0 ? club_record() : std::string());
  folder.write("GOLF.INX", "");
  std::string text(reinterpret_cast<const char*>(bytes), size);
  run_on_folder(lines_of(text));
  check_files_left(/*began_sound=*/true);
  for (const char* name : {"LPT1.TXT", "GOLFPOST"}) std::remove(folder.file(name).c_str());
  return 0;
}
