// Fuzzes the history chain walks: a random GOLFHIST and player heads, walked
// by the listings and by appends.
#include "fuzz_club.h"
#include "support/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace golf::fuzz;
  using namespace golf::testing;
  std::vector<std::string> parts = split_input(bytes, size, 2);
  const auto& folder = fresh_fuzz_folder();
  std::string heads = parts[0];
  std::vector<PlayerFixture> players;
  // Each pair of bytes in the first part gives one player's history head, up to eight players. An
  // odd last byte is ignored.
  for (size_t i = 0; i + 1 < heads.size() && players.size() < 8; i += 2)
    players.push_back(
        {.name = "P" + std::to_string(players.size()), .history_head = int_at(heads, i)});
  // With fewer than two bytes there is still a player P0, whose chain starts at record 1, so the
  // walks always run.
  if (players.empty()) players.push_back({.name = "P0", .history_head = 1});
  folder.write("GOLFDATA", player_file(players));
  folder.write("GOLFHIST", parts[1]);
  folder.write("GOLF.INX", "");
  // P0 and P1 are named under option 10 both before and after the option 6 dialogue, so each chain
  // is walked again after what that dialogue writes.
  std::vector<std::string> lines = {"10",  "P0", "P1", "END", "6",   "12", "P0", "Y",
                                    "D",   "1",  "C",  "P1",  "Y",   "D",  "2",  "C",
                                    "END", "10", "P0", "P1",  "END", "8"};
  run_on_folder(lines);
  check_files_left(/*began_sound=*/false);
  std::remove(folder.file("LPT1.TXT").c_str());
  return 0;
}
