// A scripted season is killed with SIGKILL before each of many writes, and
// the files left behind are checked: they load cleanly, every history chain
// walks to its end on its own entries, and every player holds the rounds
// fully posted before the kill, with at most the unit in flight partly stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

#include "control/menu.h"
#include "database/club.h"
#include "support/course.h"
#include "support/records.h"
#include "support/script_terminal.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> strokes_for(int player, int day) {
  std::vector<std::string> strokes = kExampleStrokes;
  for (size_t hole = 0; hole < 18; ++hole)
    strokes[hole] = std::to_string(std::stoi(strokes[hole]) - ((hole + player + day) % 3));
  return strokes;
}

const std::vector<std::string> kPlayers = {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FOX"};

void add_posting_day(std::vector<std::string>& lines, const std::string& date, int day) {
  lines.push_back("1");
  lines.push_back(date);
  if (day == 0) {
    lines.push_back("PINE VALLEY");
    for (int16_t par : kPars) lines.push_back(std::to_string(par));
    lines.push_back("Y");
  }
  for (int p = 0; p < 6; ++p) {
    lines.push_back(kPlayers[p]);
    lines.push_back("Y");
    for (const std::string& s : strokes_for(p, day)) lines.push_back(s);
    lines.push_back("Y");
    lines.push_back(std::to_string(p % 2));
  }
  lines.push_back("END");
}

std::vector<std::string> season_script(const std::string& season_end) {
  std::vector<std::string> lines = {"Y", "5"};
  const char* handicaps[] = {"12", "0", "20", "5", "30", "8"};
  for (int p = 0; p < 6; ++p) {
    lines.push_back(kPlayers[p]);
    lines.push_back(handicaps[p]);
  }
  lines.push_back("END");
  add_posting_day(lines, "05/01/93", 0);
  for (std::string line :
       {"12",       "ADAMS", "Y",   "05/03/93", "7",  "OAK HILL",  "BAKER", "Y", "05/03/93", "3",
        "OAK HILL", "EVANS", "Y",   "05/04/93", "-1", "ELM CREEK", "END",   "4", "CLARK",    "1",
        "3",        "0",     "0",   "0",        "0",  "0",         "0",     "0", "0",        "-99",
        "3",        "4",     "END", "3",        "9",  "N",         "6"})
    lines.push_back(line);
  add_posting_day(lines, "05/08/93", 1);
  lines.push_back(season_end);
  lines.push_back("Y");
  return lines;
}

struct Snapshot {
  long writes = 0;  // writes done when the unit completed
  std::string data;
  std::string history;
};

std::string read_or_empty(const TempFolder& folder, const char* name) {
  return folder.exists(name) ? folder.read(name) : std::string();
}

// Records the files at the end of every unit of work.
class Recorder : public WriteObserver {
 public:
  explicit Recorder(const TempFolder& folder) : folder_(folder) { units.push_back({}); }
  void before_write(const std::string&) override { ++writes; }
  void unit_complete() override {
    units.push_back(
        {writes, read_or_empty(folder_, "GOLFDATA"), read_or_empty(folder_, "GOLFHIST")});
  }
  long writes = 0;
  std::vector<Snapshot> units;

 private:
  const TempFolder& folder_;
};

// Kills the process just before its n-th write.
class Killer : public WriteObserver {
 public:
  explicit Killer(long n) : n_(n) {}
  void before_write(const std::string&) override {
    if (++writes_ == n_) raise(SIGKILL);
  }

 private:
  long n_;
  long writes_ = 0;
};

void run_script(const TempFolder& folder, const std::vector<std::string>& lines,
                WriteObserver* observer) {
  ScriptTerminal terminal(lines);
  Club club(folder.path(), terminal);
  club.set_write_observer(observer);
  run_program(club);
}

// Each player's chain of (date, club, score) by record number; false when a
// chain is broken or reaches an entry of another chain.
bool read_chains(const std::string& data, const std::string& history,
                 std::map<int, std::vector<HistoryFixture>>& chains) {
  int history_count = static_cast<int>(history.size() / 33);
  std::set<int> seen;
  for (int r = 2; r <= static_cast<int>(data.size() / 132); ++r) {
    std::vector<HistoryFixture>& chain = chains[r];
    for (int p = decode_player(data, r).history_head; p != 0;) {
      if (p < 1 || p > history_count || !seen.insert(p).second) return false;
      HistoryFixture entry = decode_history(history, p);
      p = entry.next;
      entry.next = 0;
      chain.push_back(entry);
    }
  }
  return true;
}

// A record holds what the last completed unit left or what the unit in flight
// makes of it. The report run stores two derived values, the handicap and the
// season average, one after the other: each may be old or new on its own.
bool record_as_before_or_after(const std::string& data, const std::string& done,
                               const std::string& next, int r) {
  auto part = [r](const std::string& file, size_t offset, size_t width) {
    size_t at = (r - 1) * 132u + offset;
    return file.size() >= at + width ? file.substr(at, width) : std::string("\x01missing");
  };
  const std::pair<size_t, size_t> groups[] = {{18, 2}, {120, 2}};
  for (auto [offset, width] : groups) {
    std::string now = part(data, offset, width);
    if (now != part(done, offset, width) && now != part(next, offset, width)) return false;
  }
  auto rest = [&](const std::string& file) {
    std::string record = part(file, 0, 132);
    if (record.size() != 132) return record;
    for (auto [offset, width] : groups) record.replace(offset, width, width, '\0');
    return record;
  };
  return rest(data) == rest(done) || rest(data) == rest(next);
}

struct Outcomes {
  int between_units = 0;
  int inside_a_unit = 0;
  int completed = 0;
  int season_end_repeated = 0;
};

void check_kill_point(const std::vector<std::string>& script, const Recorder& reference, long n,
                      Outcomes& outcomes) {
  TempFolder folder;
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Killer killer(n);
    run_script(folder, script, &killer);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << n;
  if (!killed) {
    ++outcomes.completed;
    return;
  }

  // The last unit completed before the kill, and the one in flight.
  size_t k = 0;
  while (k + 1 < reference.units.size() && reference.units[k + 1].writes < n) ++k;
  const Snapshot& done = reference.units[k];
  const Snapshot& next = reference.units[std::min(k + 1, reference.units.size() - 1)];
  std::string data = read_or_empty(folder, "GOLFDATA");
  std::string history = read_or_empty(folder, "GOLFHIST");
  if (data == done.data && history == done.history)
    ++outcomes.between_units;
  else
    ++outcomes.inside_a_unit;

  ASSERT_TRUE(data.size() == done.data.size() || data.size() == next.data.size()) << n;
  for (int r = 1; r <= static_cast<int>(data.size() / 132); ++r)
    EXPECT_TRUE(record_as_before_or_after(data, done.data, next.data, r))
        << "kill point " << n << ", record " << r;
  std::map<int, std::vector<HistoryFixture>> chains, done_chains, next_chains;
  ASSERT_TRUE(read_chains(data, history, chains)) << "kill point " << n;
  read_chains(done.data, done.history, done_chains);
  read_chains(next.data, next.history, next_chains);
  for (auto& [r, chain] : chains)
    EXPECT_TRUE(chain == done_chains[r] || chain == next_chains[r]) << n << " record " << r;

  // Started again on what was left: it loads without the history warning.
  SessionResult restart = run_session(folder, {"8", "8"});
  EXPECT_THAT(restart.screen, Not(HasSubstr("HISTORY FILE NOT CORRECT"))) << n;

  // A season end cut short completes when it is repeated.
  const Snapshot& before_end = reference.units[reference.units.size() - 2];
  if (n > before_end.writes + 1 && folder.exists("GOLFHIST")) {
    ++outcomes.season_end_repeated;
    run_session(folder, {script[script.size() - 2], "Y"});
    EXPECT_FALSE(folder.exists("GOLFHIST")) << n;
    EXPECT_EQ(folder.read("GOLFDATA"), reference.units.back().data) << n;
  }
}

// One shard of the kill points: those whose place in the list is `shard`
// modulo kShards, so the shards run side by side.
constexpr int kShards = 4;

void crash_season(const std::string& season_end, int points, int shard) {
  std::vector<std::string> script = season_script(season_end);
  TempFolder reference_folder;
  Recorder reference(reference_folder);
  run_script(reference_folder, script, &reference);
  ASSERT_FALSE(reference_folder.exists("GOLFHIST"));  // the season ended as scripted
  long total = reference.writes;

  // Kill points spread evenly over the whole run, and every write of its end.
  std::set<long> kill_points;
  for (int i = 0; i < points; ++i) kill_points.insert(1 + i * total / points);
  for (long n = reference.units[reference.units.size() - 2].writes + 1; n <= total; ++n)
    kill_points.insert(n);
  kill_points.insert(total + 1);  // past the last write: the run completes

  Outcomes outcomes;
  int place = 0;
  for (long n : kill_points)
    if (place++ % kShards == shard) check_kill_point(script, reference, n, outcomes);
  std::printf(
      "season ending with selection %s: %ld writes in %zu units; shard %d of %zu kill points: "
      "%d between units, %d inside a unit, %d completed; season end repeated %d times\n",
      season_end.c_str(), total, reference.units.size() - 1, shard, kill_points.size(),
      outcomes.between_units, outcomes.inside_a_unit, outcomes.completed,
      outcomes.season_end_repeated);
}

class Crash : public ::testing::TestWithParam<int> {};

TEST_P(Crash, SeasonEndingInAYearClear) {
  crash_season("2", 240, GetParam());
}
TEST_P(Crash, SeasonEndingInAHistoryPurge) {
  crash_season("11", 40, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Shards, Crash, ::testing::Range(0, kShards));

}  // namespace
}  // namespace golf::testing
