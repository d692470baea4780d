// A scripted season is killed with SIGKILL before every write to any club
// file or the journal. After each kill the next start recovers, and the six
// club files together must equal, byte for byte, the uninterrupted run's
// files before or after the unit in flight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/kills.h"
#include "support/memory_env.h"
#include "support/season.h"
#include "support/temp_folder.h"

namespace golf::testing {
namespace {

struct Reference {
  std::vector<Files> after_unit;        // [0]: before the first unit
  std::vector<int> units_before_write;  // by write number from 1
};

Reference reference_run(const std::vector<std::string>& script) {
  TempFolder folder;
  HookedEnv env;
  Reference reference;
  reference.after_unit.push_back({});
  reference.units_before_write.push_back(0);
  env.before_change = [&](const std::string&, const char* what) {
    if (std::string(what) == "write")
      reference.units_before_write.push_back(static_cast<int>(reference.after_unit.size()) - 1);
  };
  run_script(env, folder.path(), script,
             [&] { reference.after_unit.push_back(club_files(env, folder.path())); });
  return reference;
}

struct Outcomes {
  int before = 0;
  int after = 0;
};

void kill_before_write(const std::vector<std::string>& script, const Reference& reference, size_t n,
                       Outcomes& outcomes) {
  TempFolder folder;
  ASSERT_TRUE(killed_before_change(
      n, [&](Env& env) { run_script(env, folder.path(), script); }, "write"))
      << "write " << n;

  Files recovered = recover(Env::posix(), folder.path());
  int k = reference.units_before_write[n];
  const Files& before = reference.after_unit[static_cast<size_t>(k)];
  const Files& after = reference.after_unit[static_cast<size_t>(k) + 1];
  if (recovered == before)
    ++outcomes.before;
  else if (recovered == after)
    ++outcomes.after;
  else
    ADD_FAILURE() << "killed before write " << n << " in unit " << k + 1 << ": "
                  << difference(recovered, after);
}

class Crash : public ::testing::TestWithParam<std::tuple<std::string, int>> {};
constexpr int kShards = 4;

TEST_P(Crash, EveryKillLeavesEachUnitWholeOrAbsent) {
  auto [season_end, shard] = GetParam();
  std::vector<std::string> script = season_script(season_end);
  Reference reference = reference_run(script);
  size_t writes = reference.units_before_write.size() - 1;
  ASSERT_GT(writes, 50u);
  Outcomes outcomes;
  for (size_t n = 1 + static_cast<size_t>(shard); n <= writes; n += kShards)
    kill_before_write(script, reference, n, outcomes);
  std::printf(
      "season ending with %s: %zu writes in %zu units; shard %d: %d kills left the unit "
      "in flight absent, %d whole\n",
      season_end.c_str(), writes, reference.after_unit.size() - 1, shard, outcomes.before,
      outcomes.after);
}

INSTANTIATE_TEST_SUITE_P(Seasons, Crash,
                         ::testing::Combine(::testing::Values("2", "11"),
                                            ::testing::Range(0, kShards)));

}  // namespace
}  // namespace golf::testing
