// A journal damaged anywhere is never applied in part: the program and
// every tool stop with "GOLF.JNL IS DAMAGED AT BYTE n", changing nothing,
// and golf journal --set-aside is the way out. A last unit that never
// reached the files is a torn tail, dropped as ever.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database/club_files.h"
#include "storage/journal.h"
#include "support/records.h"
#include "support/season.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kUnits = 5;

// SMITH's record as unit `games` of the journal left it.
std::string smith_after(int games) {
  return encode_player({.name = "SMITH", .games = static_cast<int16_t>(games)});
}

// The line unit i adds to GOLFPOST.
std::string log_line(int unit) {
  return "UNIT " + std::to_string(unit) + "\n";
}

// A club whose journal holds five units, unit i storing SMITH with i games
// and adding a line to GOLFPOST, the first `in_place` of them already in
// place: all five as a crash after the last unit's writes in place leaves
// it, four as one during the last append.
struct JournalledClub {
  TempFolder folder;
  std::vector<size_t> unit_starts;
  std::string journal;
  explicit JournalledClub(int in_place = kUnits) {
    folder.write("GOLFDATA", control_record("01/05/93") + smith_after(in_place));
    std::string log;
    for (int i = 1; i <= kUnits; ++i) {
      unit_starts.push_back(journal.size());
      journal += encode_unit({{FileChange::Kind::kWrite, "GOLFPOST",
                               static_cast<int64_t>((i - 1) * log_line(i).size()), log_line(i)},
                              {FileChange::Kind::kWrite, "GOLFDATA", 132, smith_after(i)}});
      if (i <= in_place) log += log_line(i);
    }
    folder.write("GOLFPOST", log);
    folder.write("GOLF.JNL", journal);
  }
  int games() const { return decode_player(folder.read("GOLFDATA"), 2).games; }
  // Cuts the last unit short or flips a bit inside it; the journal written.
  std::string with_last_unit_torn(bool cut) {
    std::string torn = journal;
    if (cut)
      torn.resize(torn.size() - 3);
    else
      torn[unit_starts[kUnits - 1] + 20] ^= 0x01;
    folder.write("GOLF.JNL", torn);
    return torn;
  }
};

TEST(DamagedJournal, DamageBeforeTheLastUnitStopsEverythingAndChangesNothing) {
  for (int damaged = 0; damaged < kUnits - 1; ++damaged) {
    JournalledClub club;
    std::string journal = club.journal;
    journal[club.unit_starts[damaged] + 20] ^= 0x01;  // one bit inside the unit's body
    club.folder.write("GOLF.JNL", journal);
    std::string data = club.folder.read("GOLFDATA");
    std::string message =
        "GOLF.JNL IS DAMAGED AT BYTE " + std::to_string(club.unit_starts[damaged]);

    SessionResult run = run_binary(club.folder, "8\n");
    EXPECT_EQ(run.status, 1) << damaged;
    EXPECT_THAT(run.screen, HasSubstr(message + "\n")) << damaged;
    for (std::vector<std::string> tool : {std::vector<std::string>{"export", "players"},
                                          {"export", "history"},
                                          {"backup", club.folder.path()},
                                          {"print", "1"}}) {
      SessionResult refused = run_binary(club.folder, "", tool);
      EXPECT_EQ(refused.status, 1) << tool[0];
      EXPECT_THAT(refused.screen, HasSubstr(message)) << tool[0];
    }
    SessionResult check = run_binary(club.folder, "", {"check"});
    EXPECT_EQ(check.status, 1);
    EXPECT_THAT(check.screen, HasSubstr(message + "\n"));
    EXPECT_EQ(club.folder.read("GOLFDATA"), data) << damaged;
    EXPECT_EQ(club.folder.read("GOLF.JNL"), journal) << damaged;
  }
}

TEST(DamagedJournal, SetAsideLetsTheClubFilesBeUsedAsTheyStand) {
  JournalledClub club;
  std::string journal = club.journal;
  journal[club.unit_starts[2] + 20] ^= 0x01;
  club.folder.write("GOLF.JNL", journal);

  SessionResult aside = run_binary(club.folder, "", {"journal", "--set-aside"});
  EXPECT_EQ(aside.status, 0);
  EXPECT_THAT(aside.screen,
              ::testing::MatchesRegex("GOLF.JNL SET ASIDE AS GOLF.JNL.damaged-[0-9]{4}-[0-9]{2}-"
                                      "[0-9]{2}-[0-9]{4}\n"));
  std::string kept = aside.screen.substr(aside.screen.find("GOLF.JNL.damaged"));
  kept.pop_back();
  EXPECT_EQ(club.folder.read(kept), journal);
  EXPECT_FALSE(club.folder.exists("GOLF.JNL"));

  SessionResult run = run_binary(club.folder, "8\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(club.games(), kUnits);  // the files as they stood

  // A sound journal is never set aside.
  SessionResult again = run_binary(club.folder, "", {"journal", "--set-aside"});
  EXPECT_EQ(again.status, 1);
  EXPECT_THAT(again.screen, HasSubstr("GOLF.JNL IS NOT DAMAGED: NOTHING SET ASIDE"));
}

// A last unit that never reached the files (the append was cut short, or
// is not sound) is a torn tail: dropped, the units before it applied.
TEST(DamagedJournal, ALastUnitNotInTheFilesIsATornTailAndDropped) {
  for (bool cut : {false, true}) {
    JournalledClub club(kUnits - 1);
    club.with_last_unit_torn(cut);
    SessionResult run = run_binary(club.folder, "8\n");
    EXPECT_EQ(run.status, 0) << cut;
    EXPECT_EQ(club.games(), kUnits - 1) << cut;  // units 1-4 applied, the torn one not
    EXPECT_EQ(club.folder.read("GOLF.JNL"), "") << cut;
  }
}

// A last unit that is not sound while the files already show it (GOLFPOST
// holds its line) is damage: replaying the units before it over the files
// would take it back in part. Nothing is applied and nothing changed.
TEST(DamagedJournal, ADamagedLastUnitTheFilesAlreadyShowIsDamage) {
  for (bool cut : {false, true}) {
    JournalledClub club;
    std::string journal = club.with_last_unit_torn(cut);
    std::string message =
        "GOLF.JNL IS DAMAGED AT BYTE " + std::to_string(club.unit_starts[kUnits - 1]);
    SessionResult run = run_binary(club.folder, "8\n");
    EXPECT_EQ(run.status, 1) << cut;
    EXPECT_THAT(run.screen, HasSubstr(message + "\n")) << cut;
    EXPECT_THAT(run_binary(club.folder, "", {"check"}).screen, HasSubstr(message)) << cut;
    EXPECT_EQ(club.games(), kUnits) << cut;
    EXPECT_EQ(club.folder.read("GOLF.JNL"), journal) << cut;
  }
}

// The program as an official meets it: two away rounds posted, the run
// killed before its end with both still in the journal, then one byte of
// the second flipped. The round must not vanish from the chain while its
// GOLFHIST entry stays: the next start says the journal is damaged.
TEST(DamagedJournal, AFlippedByteInTheLastOfTwoPostedRoundsIsNeverALostRound) {
  TempFolder club;
  ASSERT_EQ(run_binary(club, typed({"Y", "5", "ADAMS", "12", "END", "8"})).status, 0);
  std::vector<std::string> rounds = {"12", "ADAMS",    "Y",  "05/03/93", "7",   "OAK HILL", "ADAMS",
                                     "Y",  "05/04/93", "-1", "ELM",      "END", "8"};
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    run_script(Env::posix(), club.path(), rounds, [&] {
      if (club.exists("GOLFHIST") && club.read("GOLFHIST").size() == 2 * 33) raise(SIGKILL);
    });
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::string journal = club.read("GOLF.JNL");
  JournalContents contents = decode_journal(journal, club_file_names());
  ASSERT_GE(contents.units.size(), 2u);
  size_t last = journal.size() - encode_unit(contents.units.back()).size();
  journal[last + 20] ^= 0x01;
  club.write("GOLF.JNL", journal);
  std::string data = club.read("GOLFDATA");

  std::string message = "GOLF.JNL IS DAMAGED AT BYTE " + std::to_string(last);
  SessionResult run = run_binary(club, "8\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.screen, HasSubstr(message));
  EXPECT_THAT(run_binary(club, "", {"check"}).screen, HasSubstr(message));
  EXPECT_EQ(club.read("GOLFDATA"), data);
  EXPECT_EQ(club.read("GOLF.JNL"), journal);
}

}  // namespace
}  // namespace golf::testing
