// Taking units back: over random scripted runs, taking back the newest J
// units leaves the record files exactly as the same run stopped J units
// earlier, and a club taken back goes on exactly as one where the units
// never happened. A take-back killed or cut off at any moment is whole or
// absent.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <set>

#include "database/club_files.h"
#include "database/club_undo.h"
#include "storage/file_error.h"
#include "support/course.h"
#include "support/kills.h"
#include "support/memory_env.h"
#include "support/random_season.h"
#include "support/season.h"
#include "support/temp_folder.h"
#include "support/whole_or_absent.h"

namespace golf::testing {
namespace {

constexpr const char* kFolder = "club";

// The record files after every unit that GOLF.UNDO kept, by the number of
// entries it then held: [0] before the first.
struct Reference {
  std::vector<Files> with_entries;
  std::vector<long> units_done;  // the units committed by then
  std::set<std::string> kinds;   // the first word of each entry's words
};

Reference reference_run(MemoryEnv& env, const std::vector<std::string>& script) {
  Reference reference{{{}}, {0}, {}};
  long units = 0;
  run_script(env, kFolder, script, [&] {
    ++units;
    UndoLogContents log = read_undo_log(env, kFolder);
    EXPECT_EQ(log.problem, "") << "after unit " << units;
    if (log.entries.size() + 1 == reference.with_entries.size()) return;
    EXPECT_EQ(log.entries.size(), reference.with_entries.size()) << "after unit " << units;
    reference.with_entries.push_back(record_files(env, kFolder));
    reference.units_done.push_back(units);
    const std::string& what = log.entries.back().entry.what;
    reference.kinds.insert(what.substr(0, what.find(' ')));
  });
  return reference;
}

struct StopRun {};

// The same run ended (as by a kill) after its first `units` units.
void run_stopped(MemoryEnv& env, const std::vector<std::string>& script, long units) {
  if (units == 0) return;
  long done = 0;
  try {
    run_script(env, kFolder, script, [&] {
      if (++done == units) throw StopRun{};
    });
  } catch (const StopRun&) {
  }
  recover(env, kFolder);
}

void take_back(Env& env, size_t count) {
  UndoLogContents log = read_undo_log(env, kFolder);
  ASSERT_EQ(log.problem, "");
  ASSERT_LE(count, log.entries.size());
  take_back_units(env, kFolder, log, count);
}

// More of a season after the take-back: new players, their posting day and
// a report run.
std::vector<std::string> going_on() {
  std::vector<std::string> lines = {"5", "ZZPLAA", "4", "ZZPLAB", "17", "END", "1", "07/01/26"};
  for (const char* name : {"ZZPLAA", "ZZPLAB"}) {
    lines.insert(lines.end(), {name, "Y"});
    lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
    lines.insert(lines.end(), {"Y", "1"});
  }
  lines.insert(lines.end(), {"END", "3", "8"});
  return lines;
}

TEST(Undo, TakingBackTheNewestUnitsGivesTheFilesOfTheRunStoppedBeforeThem) {
  std::set<std::string> kinds;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::vector<std::string> script = RandomSeason(seed).script(20);
    MemoryEnv full;
    Reference reference = reference_run(full, script);
    kinds.insert(reference.kinds.begin(), reference.kinds.end());
    size_t kept = reference.with_entries.size() - 1;
    ASSERT_GE(kept, 10u) << "seed " << seed;
    for (size_t j = 1; j <= kept; ++j) {
      MemoryEnv taken_back(full.files());
      take_back(taken_back, j);
      EXPECT_EQ(record_files(taken_back, kFolder), reference.with_entries[kept - j])
          << "seed " << seed << ", " << j << " of " << kept << " taken back";
      EXPECT_EQ(read_undo_log(taken_back, kFolder).entries.size(), kept - j);
      if (j != 1 && j != kept / 2 && j != kept) continue;
      // The club taken back goes on as the one where the units never were.
      MemoryEnv stopped;
      run_stopped(stopped, script, reference.units_done[kept - j]);
      ASSERT_EQ(record_files(stopped, kFolder), record_files(taken_back, kFolder));
      run_script(taken_back, kFolder, going_on());
      run_script(stopped, kFolder, going_on());
      EXPECT_EQ(record_files(taken_back, kFolder), record_files(stopped, kFolder))
          << "seed " << seed << " going on after " << j << " taken back";
      EXPECT_EQ(read_undo_log(taken_back, kFolder).problem, "");
    }
  }
  EXPECT_EQ(kinds,
            (std::set<std::string>{"ACTIVE", "AWAY", "CLUB", "COURSE", "FILE", "HISTORY", "HOME",
                                   "PLAYER", "POSTING", "REPORT", "SEASON", "YEAR"}));
}

TEST(Undo, TheOldestGoPastTheBoundAndTheRestAllComeBack) {
  std::vector<std::string> script = {"Y", "5", "SMITH", "10", "END", "12"};
  for (int round = 0; round < 520; ++round)
    script.insert(script.end(), {"SMITH", "Y", "06/01/26", std::to_string(round % 20), "ELM"});
  script.insert(script.end(), {"END", "8"});
  MemoryEnv env;
  std::vector<Files> after_unit = {{}};
  run_script(env, kFolder, script, [&] { after_unit.push_back(record_files(env, kFolder)); });
  size_t units = 522;  // the club's creation, the player added and the rounds
  UndoLogContents log = read_undo_log(env, kFolder);
  ASSERT_EQ(log.entries.size(), UndoLog::kMaxEntries);
  EXPECT_EQ(log.entries.front().entry.what, "AWAY ROUND SMITH 06/01/26 SCORE 0");  // the 21st
  EXPECT_EQ(log.entries.back().entry.what, "AWAY ROUND SMITH 06/01/26 SCORE 19");
  take_back(env, UndoLog::kMaxEntries);
  EXPECT_EQ(record_files(env, kFolder), after_unit[units - UndoLog::kMaxEntries]);
  EXPECT_TRUE(read_undo_log(env, kFolder).entries.empty());
}

constexpr size_t kTakenBack = 4;  // the year clear and the last posting day's rounds

TEST(Undo, EveryKillLeavesTheTakeBackWholeOrAbsent) {
  TempFolder club;
  run_script(Env::posix(), club.path(), season_script("2"));
  expect_every_kill_whole_or_absent(club.path(), [](Env& env, const std::string& folder) {
    take_back_units(env, folder, read_undo_log(env, folder), kTakenBack);
  });
}

TEST(Undo, APowerCutAtAnyMomentLeavesTheTakeBackWholeOrAbsent) {
  MemoryEnv season;
  run_script(season, kFolder, season_script("11"));
  expect_every_power_cut_whole_or_absent(season.files(), kFolder,
                                         [](Env& env) { take_back(env, kTakenBack); });
}

}  // namespace
}  // namespace golf::testing
