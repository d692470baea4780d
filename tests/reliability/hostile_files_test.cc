// Hostile club folders: symbolic links planted in the place of club files,
// of the journal, of the printer's paper and of the next PDF, and stored
// names made to run in a spreadsheet or to steer a terminal. Nothing outside
// the club folder is ever written; nothing stored is ever run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/command.h"
#include "support/course.h"
#include "support/records.h"
#include "support/session.h"
#include "text/format.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

void make_club(const TempFolder& folder) {
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 3}}));
  folder.write("GOLFCLUB", club_record());
}

TEST(Links, AClubFileJournalOrPaperThatIsALinkIsAFileErrorAndItsTargetUntouched) {
  for (const char* name : {"GOLF.JNL", "LPT1.TXT", "GOLFHIST", "GOLFPOST", "GOLF.INX"}) {
    TempFolder club;
    TempFolder outside;
    make_club(club);
    outside.write("PRECIOUS", "NOT THE CLUB'S\n");
    ASSERT_EQ(symlink(outside.file("PRECIOUS").c_str(), club.file(name).c_str()), 0);
    // Each start, and every tool that opens the files.
    SessionResult run = run_binary(club, "9\nN\n8\n");
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_THAT(run.screen, HasSubstr(std::string(name) + ": is a symbolic link")) << name;
    run_binary(club, "", {"export", "players"});
    run_binary(club, "", {"backup", outside.path()});
    EXPECT_EQ(outside.read("PRECIOUS"), "NOT THE CLUB'S\n") << name;
  }
}

TEST(Links, ALinkPlantedAtTheNextPdfsNameIsNeitherFollowedNorReplaced) {
  TempFolder club;
  TempFolder outside;
  make_club(club);
  ASSERT_EQ(mkdir(club.file("printouts").c_str(), 0755), 0);
  // The player list's PDF would be named by this minute; its first three
  // names are links, two leading nowhere outside, one to a file there.
  std::string stamp = local_time_stamp();
  std::string base = "printouts/" + stamp + "-player-list";
  outside.write("EXISTING", "KEEP\n");
  ASSERT_EQ(symlink(outside.file("NOWHERE").c_str(), club.file(base + ".pdf").c_str()), 0);
  ASSERT_EQ(symlink(outside.file("EXISTING").c_str(), club.file(base + "-2.pdf").c_str()), 0);
  ASSERT_EQ(symlink(outside.file("NOWHERE-3").c_str(), club.file(base + "-3.pdf").c_str()), 0);
  SessionResult run = run_binary(club, "9\nN\n8\n");
  if (local_time_stamp() != stamp) GTEST_SKIP() << "the minute turned during the run";
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.screen, Not(HasSubstr("PRINTER:")));
  EXPECT_FALSE(outside.exists("NOWHERE"));
  EXPECT_FALSE(outside.exists("NOWHERE-3"));
  EXPECT_EQ(outside.read("EXISTING"), "KEEP\n");
  // The PDF went under the next free name, a file of its own.
  EXPECT_TRUE(club.read(base + "-4.pdf").starts_with("%PDF"));
}

TEST(StoredNames, FormulasExportAsTextAndControlBytesNeverLeaveAsTheyAre) {
  TempFolder club;
  const std::string names[] = {"=HYPERLINK(\"x\")",
                               "+1",
                               "-2",
                               "@SUM(A1)",
                               "\tTAB",
                               "\rCR",
                               "RED\x1b[31mX",
                               "BELL\x07",
                               "CSI\xC2\x9B"
                               "31mX"};
  std::vector<PlayerFixture> players;
  for (const std::string& name : names) players.push_back({.name = name});
  club.write("GOLFDATA", player_file(players));
  club.write("GOLFCLUB", club_record());

  SessionResult csv = run_binary(club, "", {"export", "players"});
  EXPECT_EQ(csv.status, 0);
  for (const char* cell : {"\"'=HYPERLINK(\"\"x\"\")\"", "\"'+1\"", "\"'-2\"", "\"'@SUM(A1)\"",
                           "\"' TAB\"", "\"' CR\"", "\"RED [31mX\"", "\"BELL \"", "\"CSI 31mX\""})
    EXPECT_THAT(csv.screen, HasSubstr(cell)) << cell;
  EXPECT_THAT(csv.screen, Not(HasSubstr("\x1b")));
  EXPECT_THAT(csv.screen, Not(HasSubstr("\xC2\x9B")));

  // The name search, the player list on paper: blanks in their place.
  SessionResult run = run_binary(club, "7\nR\nB\nC\nEND\n9\nN\n8\n");
  EXPECT_THAT(run.screen, HasSubstr("RED [31mX"));
  EXPECT_THAT(run.screen, HasSubstr("CSI  31mX"));
  EXPECT_THAT(run.screen, Not(HasSubstr("\xC2\x9B")));
  EXPECT_THAT(run.screen, Not(HasSubstr("\x1b")));
  EXPECT_THAT(run.screen, Not(HasSubstr("\x07")));
  std::string paper = club.read("LPT1.TXT");
  EXPECT_THAT(paper, HasSubstr("RED [31mX"));
  EXPECT_THAT(paper, Not(HasSubstr("\x1b")));
  EXPECT_THAT(paper, Not(HasSubstr("\xC2\x9B")));

  SessionResult check = run_binary(club, "", {"check"});
  EXPECT_EQ(check.status, 1);
  for (int record : {6, 7, 8, 9, 10})
    EXPECT_THAT(check.screen, HasSubstr("GOLFDATA: the name of player record " +
                                        std::to_string(record) + " holds control characters"));
}

// build/golf runs with 2 GB of address space; under AddressSanitizer, which
// reserves far more for itself, its own allocator refuses a huge request.
#ifdef __SANITIZE_ADDRESS__
constexpr const char* kMemoryLimit = "";
#else
constexpr const char* kMemoryLimit = "ulimit -v 2000000 && ";
#endif

// Files of a terabyte (sparse: a damaged disk, a hostile folder) are used in
// bounded memory and time, or refused in plain words; nothing is left
// half made.
TEST(OversizedFiles, ATerabyteTailIsNeverReadIntoMemory) {
  TempFolder club;
  make_club(club);
  auto golf = [&](const std::string& input, const std::string& arguments = "") {
    return run_command("cd '" + club.path() + "' && " + kMemoryLimit + "printf '" + input +
                           "' | timeout 60 " GOLF_BINARY " " + arguments,
                       /*with_errors=*/true);
  };
  ASSERT_EQ(golf("5\\nJONES\\n10\\nEND\\n8\\n").status, 0);
  constexpr off_t kTerabyte = off_t{1} << 40;
  auto grow = [&](const char* name) {
    if (!club.exists(name)) club.write(name, "");
    ASSERT_EQ(truncate(club.file(name).c_str(), kTerabyte), 0);
  };

  // An undo log with a zero tail: started again at the next unit.
  grow("GOLF.UNDO");
  CommandOutput added = golf("5\\nBROWN\\n10\\nEND\\n8\\n");
  EXPECT_EQ(added.status, 0) << added.text;
  EXPECT_LT(std::filesystem::file_size(club.file("GOLF.UNDO")), 4096u);

  // The printer's paper: refused by the tools that read it.
  grow("LPT1.TXT");
  for (const char* arguments : {"print --list", "print 1"}) {
    CommandOutput print = golf("", arguments);
    EXPECT_EQ(print.status, 1) << arguments;
    EXPECT_THAT(print.text, HasSubstr("LPT1.TXT: 1099511627776 bytes, more than golf print reads"));
  }

  // A history the year clear removes: no undo entry of a terabyte, no half
  // backup, and the clear goes on.
  grow("GOLFHIST");
  CommandOutput cleared = golf("2\\nY\\n");
  EXPECT_EQ(cleared.status, 0) << cleared.text;
  EXPECT_THAT(cleared.text,
              HasSubstr("UNDO: YEAR TOTALS CLEARED REPLACED MORE THAN GOLF.UNDO KEEPS"));
  EXPECT_FALSE(club.exists("GOLFHIST") && std::filesystem::file_size(club.file("GOLFHIST")) > 0);
  for (const auto& entry : std::filesystem::directory_iterator(club.file("backups")))
    EXPECT_FALSE(entry.path().string().ends_with(".incomplete")) << entry.path();
}

}  // namespace
}  // namespace golf::testing
