// A journal damaged anywhere but in its last unit is never applied in part:
// the program and every tool stop with "GOLF.JNL IS DAMAGED AT BYTE n",
// changing nothing, and golf journal --set-aside is the way out. A damaged
// last unit is a torn tail, dropped as ever.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "storage/journal.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

constexpr int kUnits = 5;

// SMITH's record as unit `games` of the journal left it.
std::string smith_after(int games) {
  return encode_player({.name = "SMITH", .games = static_cast<int16_t>(games)});
}

// A club whose journal holds five units, unit i storing SMITH with i games,
// all of them already in place (SMITH has 5 games), as a crash after the
// last unit's writes in place leaves it.
struct JournalledClub {
  TempFolder folder;
  std::vector<size_t> unit_starts;
  std::string journal;
  JournalledClub() {
    folder.write("GOLFDATA", control_record("01/05/93") + smith_after(kUnits));
    for (int i = 1; i <= kUnits; ++i) {
      unit_starts.push_back(journal.size());
      journal += encode_unit({{FileChange::Kind::kWrite, "GOLFDATA", 132, smith_after(i)}});
    }
    folder.write("GOLF.JNL", journal);
  }
  int games() const { return decode_player(folder.read("GOLFDATA"), 2).games; }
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
    EXPECT_FALSE(club.folder.exists("GOLFPOST"));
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

TEST(DamagedJournal, ADamagedOrCutLastUnitIsATornTailAndDropped) {
  for (bool cut : {false, true}) {
    JournalledClub club;
    std::string journal = club.journal;
    if (cut)
      journal.resize(journal.size() - 3);
    else
      journal[club.unit_starts[kUnits - 1] + 20] ^= 0x01;
    club.folder.write("GOLF.JNL", journal);
    SessionResult run = run_binary(club.folder, "8\n");
    EXPECT_EQ(run.status, 0) << cut;
    EXPECT_EQ(club.games(), kUnits - 1) << cut;  // units 1-4 applied, the torn one not
    EXPECT_EQ(club.folder.read("GOLF.JNL"), "") << cut;
  }
}

}  // namespace
}  // namespace golf::testing
