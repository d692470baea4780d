// golf_make_club PLAYERS DAYS FOLDER: writes a generated club (see
// support/generated_club.h) into FOLDER, for timing whole runs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/generated_club.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: golf_make_club PLAYERS DAYS FOLDER\n");
    return 2;
  }
  std::string folder = argv[3];
  for (const auto& [name, bytes] :
       golf::testing::generated_club(std::atoi(argv[1]), std::atoi(argv[2]))) {
    FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return 1;
    std::fclose(file);
  }
  return 0;
}
