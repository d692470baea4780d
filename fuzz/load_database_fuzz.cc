// Fuzzes the record loaders: random GOLFDATA, GOLFHIST, GOLF.INX and
// GOLFCLUB, then a session that reads every record through every report.
#include "fuzz_club.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace golf::fuzz;
  std::vector<std::string> parts = split_input(bytes, size, 4);
  const auto& folder = fresh_fuzz_folder();
  folder.write("GOLFHIST", parts[0]);
  folder.write("GOLF.INX", parts[1]);
  folder.write("GOLFCLUB", parts[2]);
  folder.write("GOLFDATA", parts[3]);
  std::string name = parts[3].size() >= 150 ? parts[3].substr(132, 18) : "X";
  run_on_folder({"N", "3", "9", "N", "6", "7", "A", "END", "10", name, "END", "8"});
  check_files_left(/*began_sound=*/false);
  std::remove(folder.file("LPT1.TXT").c_str());
  std::remove(folder.file("GOLFPOST").c_str());
  return 0;
}
