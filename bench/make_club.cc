// golf_make_club PLAYERS DAYS FOLDER: writes a club of PLAYERS members with a
// season of DAYS posting days (one round each per day, interleaved in the
// history as a season of postings leaves it) into FOLDER, for timing whole
// runs of the program.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/course.h"
#include "support/records.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: golf_make_club PLAYERS DAYS FOLDER\n");
    return 2;
  }
  int players = std::atoi(argv[1]);
  int days = std::atoi(argv[2]);
  std::string folder = argv[3];
  using namespace golf::testing;
  std::vector<PlayerFixture> fixtures;
  for (int i = 0; i < players; ++i) {
    char name[19];
    std::snprintf(name, sizeof name, "MEMBER %05d", (i * 7919) % players);
    PlayerFixture p{.name = name, .games = static_cast<int16_t>(days), .handicap = 12};
    p.last10 = {20, 21, 22, 18, 25, 19, 30, 17, 23, 24};
    p.over_par_totals.fill(static_cast<int16_t>(days));
    p.history_head = days > 0 ? static_cast<int16_t>(i + 1) : 0;
    fixtures.push_back(p);
  }
  std::string history;
  for (int day = 0; day < days; ++day)
    for (int i = 0; i < players; ++i) {
      int record = day * players + i + 1;
      int16_t next = day + 1 < days ? static_cast<int16_t>(record + players) : 0;
      history += encode_history({"01/05/93", "PINE VALLEY", 95, next});
    }
  auto write = [&](const char* name, const std::string& bytes) {
    FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::exit(1);
    std::fclose(file);
  };
  write("GOLFDATA", player_file(fixtures));
  write("GOLFHIST", history);
  write("GOLFCLUB", club_record());
  return 0;
}
