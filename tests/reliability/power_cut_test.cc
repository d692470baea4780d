// A scripted season runs on a file system in memory, and the power is cut
// after every operation: the writes not yet handed to the disk are dropped,
// kept, kept in part, or the last one torn. The next start must find every
// unit completed before the cut whole, and the unit in flight whole or
// absent, in all six club files together. A second cut while that start
// recovers changes nothing of the outcome.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "database/club_files.h"
#include "database/club_undo.h"
#include "printing/print_jobs.h"
#include "storage/file_error.h"
#include "support/memory_env.h"
#include "support/season.h"

namespace golf::testing {
namespace {

constexpr const char* kFolder = "club";

struct CutState {
  Files files;
  size_t completed_units = 0;
  std::string where;
};

struct Reference {
  std::vector<Files> after_unit;  // [0]: before the first unit
  std::vector<CutState> cuts;
};

Reference run_with_cuts(const std::vector<std::string>& script) {
  MemoryEnv env;
  Reference reference;
  reference.after_unit.push_back({});
  env.after_operation = [&](long operation) {
    using Cut = MemoryEnv::Cut;
    const std::pair<Cut, const char*> cuts[] = {{Cut::kDropUnflushed, "dropped"},
                                                {Cut::kKeepAll, "kept"},
                                                {Cut::kTearLast, "last torn"},
                                                {Cut::kRandomSubset, "kept in part"}};
    for (auto [cut, name] : cuts)
      reference.cuts.push_back({env.after_power_cut(cut, static_cast<unsigned>(operation)),
                                reference.after_unit.size() - 1,
                                "operation " + std::to_string(operation) + ", unflushed " + name});
  };
  run_script(env, kFolder, script, [&] {
    auto hook = std::move(env.after_operation);  // reading the files is no operation to cut
    reference.after_unit.push_back(club_files(env, kFolder));
    env.after_operation = std::move(hook);
  });
  env.after_operation = nullptr;
  return reference;
}

// Whether the files recovered from `state` are the units completed, or
// those and the one in flight.
bool whole_or_absent(const Files& recovered, const CutState& state, const Reference& reference) {
  size_t k = state.completed_units;
  return recovered == reference.after_unit[k] ||
         (k + 1 < reference.after_unit.size() && recovered == reference.after_unit[k + 1]);
}

class PowerCut : public ::testing::TestWithParam<std::string> {};

TEST_P(PowerCut, EveryUnitWholeOrAbsentAfterACutAtAnyMoment) {
  Reference reference = run_with_cuts(season_script(GetParam()));
  int recoveries_cut = 0;
  for (size_t i = 0; i < reference.cuts.size(); ++i) {
    const CutState& state = reference.cuts[i];
    MemoryEnv env(state.files);
    Files recovered = recover(env, kFolder);
    ASSERT_TRUE(whole_or_absent(recovered, state, reference))
        << state.where << ": "
        << difference(recovered, reference.after_unit[state.completed_units]);

    // A second cut during the recovery of every tenth state, at each of its
    // operations: recovering again gives the same files.
    if (i % 10 != 0) continue;
    MemoryEnv first(state.files);
    std::vector<Files> during;
    first.after_operation = [&](long) {
      during.push_back(first.after_power_cut(MemoryEnv::Cut::kDropUnflushed));
    };
    recover(first, kFolder);
    for (const Files& cut : during) {
      MemoryEnv again(cut);
      ASSERT_EQ(recover(again, kFolder), recovered) << state.where << ", cut again in recovery";
      ++recoveries_cut;
    }
  }
  std::printf("season ending with %s: %zu units, %zu cut states recovered, %d recoveries cut\n",
              GetParam().c_str(), reference.after_unit.size() - 1, reference.cuts.size(),
              recoveries_cut);
}

// A write, flush, open or removal that fails (disk full, I/O error) ends the
// run: with a file error when nothing of the unit in progress is stored, as
// stored (KeptInJournal) once it is in the journal. No file is left ending
// in a torn record or line, and the next start finds every unit whole or
// absent.
TEST_P(PowerCut, AFailedOperationLeavesNoTornRecordOrLine) {
  std::vector<std::string> script = season_script(GetParam());
  Reference reference = run_with_cuts(script);
  const std::map<std::string, size_t> record_lengths = {
      {"GOLFDATA", 132}, {"GOLFHIST", 33}, {"GOLFCLUB", 56}, {"GOLF.INX", 2}};
  long operations = static_cast<long>(reference.cuts.size() / 4);
  for (long n = 1; n <= operations; ++n) {
    MemoryEnv env;
    env.fail_operation(n, n % 2 ? EIO : ENOSPC);
    size_t completed = 0;
    bool failed = false;
    bool kept = false;  // said as stored: in the journal, finished at the next start
    try {
      run_script(env, kFolder, script, [&] { ++completed; });
    } catch (const KeptInJournal&) {
      failed = kept = true;
    } catch (const FileError&) {
      failed = true;
    }
    // A failure while the automatic backup before a season's end is made
    // (in backups/, the flush of the club folder that holds it, or a club
    // file opened to be copied: only the backup opens files to read only),
    // or while a print job is noted in LPT1.JOBS, is said on the screen,
    // and the run goes on; any other ends it.
    const std::string& path = env.failed_path();
    bool goes_on = path.starts_with(std::string(kFolder) + "/backups") || path == kFolder ||
                   env.failed_opening_to_read() || path.ends_with(kPrintJobsFile);
    ASSERT_TRUE(failed || goes_on) << "operation " << n << " on " << env.failed_path();
    for (const auto& [name, bytes] : club_files(env, kFolder)) {
      auto record = record_lengths.find(name);
      if (record != record_lengths.end())
        EXPECT_EQ(bytes.size() % record->second, 0u) << name << " after operation " << n;
      else if (name == club_file::kUndo)
        continue;  // made whole by the journal: checked below
      else
        EXPECT_EQ(bytes.back(), '\n') << name << " after operation " << n;
    }
    MemoryEnv next(env.files());
    Files recovered = recover(next, kFolder);
    EXPECT_EQ(read_undo_log(next, kFolder).problem, "") << "operation " << n;
    EXPECT_TRUE(whole_or_absent(recovered, {{}, completed, {}}, reference))
        << "operation " << n << ": " << difference(recovered, reference.after_unit[completed]);
    // A run that says it failed stored nothing of the unit it was in.
    if (failed && !kept) {
      EXPECT_EQ(recovered, reference.after_unit[completed])
          << "operation " << n << " on " << path
          << " failed, yet stored: " << difference(recovered, reference.after_unit[completed]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seasons, PowerCut, ::testing::Values("2", "11"));

}  // namespace
}  // namespace golf::testing
