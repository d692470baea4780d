// Damaged and hostile club files: the program starts, answers every
// selection, and never crashes, hangs or reads outside its tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// Visits every selection, naming the player of record 2 where a name is asked.
std::vector<std::string> every_selection(const std::string& name) {
  // Selections are typed in this order; the runs of "4" and "5" below are the 18-number groups
  // that the other tests' comments give for a course set-up and a home round.
  std::vector<std::string> lines = {
      "Y",  "3",  "9", "N", "9", "Y", "6",   "7", name.substr(0, 2), "END", "10", name, "END",
      "12", name, "Y", "D", "5", "C", "END", "1", "01/01/01",        "CLUB"};
  // Eighteen pars of 4 after the club name "CLUB", then Y to accept them.
  for (int i = 0; i < 18; ++i) lines.push_back("4");
  for (std::string line : std::vector<std::string>{"Y", name, "Y"}) lines.push_back(line);
  // A home round for the named player: Y, eighteen strokes of 5, then Y.
  for (int i = 0; i < 18; ++i) lines.push_back("5");
  for (std::string line : std::vector<std::string>{"Y", "1", "END", "4", name, "1"})
    lines.push_back(line);
  // Ten empty lines and forty "-999" answers put blank and negative input to whatever prompts the
  // run has reached.
  for (int i = 0; i < 10; ++i) lines.push_back("");
  lines.push_back("2");
  for (int i = 0; i < 40; ++i) lines.push_back("-999");
  // The list ends with 8, the selection the other tests type alone to end a run.
  for (std::string line :
       {"3", "4", "END", "5", "NEW PLAYER", "7", "END", "3", "11", "N", "2", "N", "8"})
    lines.push_back(line);
  return lines;
}

// Each byte is the low 8 bits of one draw, so a seed always gives the same bytes.
std::string random_bytes(std::mt19937& random, size_t size) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST(DamagedFiles, RandomGarbageInEveryFile) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    TempFolder folder;
    // Between 0 and 11 whole 132-byte records plus a tail of 0 to 131 bytes; for example, draws of
    // 5 and 40 give 700 bytes.
    std::string data = random_bytes(random, 132 * (random() % 12) + random() % 132);
    // Record 0 is never touched, and r stays below size / 132, so byte 124 of a record written
    // here is always inside the data.
    for (size_t r = 1; r < data.size() / 132; ++r)
      if (random() % 2) data[r * 132 + 124] = 'Y';  // some active players
    folder.write("GOLFDATA", data);
    // History as 33-byte entries plus a partial tail, the size the huge-file test also uses.
    folder.write("GOLFHIST", random_bytes(random, 33 * (random() % 40) + random() % 33));
    folder.write("GOLF.INX", random_bytes(random, random() % 40));
    folder.write("GOLFCLUB", random_bytes(random, random() % 80));
    // With at least two records, the 18 bytes at offset 132 are read as the name; this may be
    // garbage.
    std::string name = data.size() >= 264 ? data.substr(132, 18) : "NOBODY";
    SessionResult run = run_session(folder, every_selection(name));
    EXPECT_EQ(run.status, 0) << seed;
    EXPECT_THAT(run.screen, HasSubstr("PROGRAM ENDED")) << seed;
  }
}

class DamagedFilesTest : public ::testing::Test {
 protected:
  SessionResult visit_all() { return run_session(folder, every_selection("SMITH")); }
  TempFolder folder;
};

TEST_F(DamagedFilesTest, TruncatedRecordsAndOddLengths) {
  // The 60-byte cut leaves JONES's record partial; history is cut to 20 of its 33 bytes and
  // GOLF.INX to one byte.
  std::string data = player_file({{.name = "SMITH", .history_head = 1}, {.name = "JONES"}});
  folder.write("GOLFDATA", data.substr(0, data.size() - 60));
  folder.write("GOLFHIST", encode_history({"D", "C", 1, 0}).substr(0, 20));
  folder.write("GOLFCLUB", club_record().substr(0, 30));
  folder.write("GOLF.INX", "\x05");
  EXPECT_THAT(visit_all().screen, HasSubstr("PROGRAM ENDED"));
}

TEST_F(DamagedFilesTest, LinksBeyondTheFileAndLoops) {
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .history_head = 2},
                                        {.name = "JONES", .history_head = 1}}));
  // SMITH starts at entry 2 and JONES at entry 1; entries 1 and 2 link to each other, and entry 3
  // links to -5.
  folder.write("GOLFHIST", encode_history({"D1", "C", 1, 2}) + encode_history({"D2", "C", 2, 1}) +
                               encode_history({"D3", "C", 3, -5}));
  folder.write("GOLF.INX", le16(3) + le16(-7) + le16(30000));  // looks current, names nobody
  SessionResult run = visit_all();
  EXPECT_THAT(run.screen, HasSubstr("** HISTORY CHAIN BROKEN **"));
  EXPECT_THAT(run.screen, HasSubstr("PROGRAM ENDED"));
}

TEST_F(DamagedFilesTest, SortedCountBeyondTheFile) {
  std::string data = player_file({{.name = "SMITH"}, {.name = "ADAMS"}});
  // The 16-bit count at bytes 120 and 121 is set to 32767, though only two players follow.
  data.replace(120, 2, le16(32767));
  folder.write("GOLFDATA", data);
  SessionResult run = run_session(folder, {"10", "ADAMS", "SMITH", "ZED", "END", "8"});
  EXPECT_THAT(run.screen, HasSubstr("HISTORY FOR : ADAMS"));
  EXPECT_THAT(run.screen, HasSubstr("HISTORY FOR : SMITH"));
  EXPECT_THAT(run.screen, HasSubstr("ZED NOT ON FILE"));
}

TEST_F(DamagedFilesTest, HugeFiles) {
  std::string data = control_record();
  // Records 2 through 32767 give 32766 members, so adding ONE MORE must find the file full.
  for (int r = 2; r <= 32767; ++r) {
    char name[19];
    std::snprintf(name, sizeof name, "P%05d", r);
    data += encode_player({.name = name, .games = 1});
  }
  data += std::string(500, 'x');  // more than the largest record number
  folder.write("GOLFDATA", data);
  folder.write("GOLFHIST", std::string(40000u * 33, '\0'));
  SessionResult run = run_session(folder, {"5", "ONE MORE", "END", "10", "P32767", "END", "8"});
  EXPECT_THAT(run.screen, HasSubstr("TOTAL MEMBERS =  32766 "));
  EXPECT_THAT(run.screen, HasSubstr("PLAYER FILE FULL"));
  EXPECT_THAT(run.screen, HasSubstr("HISTORY FOR : P32767"));
}

}  // namespace
}  // namespace golf::testing
