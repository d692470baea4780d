// Speed of lookups, index rebuilds, start-ups, the printed reports over a
// full club, and of posting rounds with and without their flushes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>

#include "control/correct_tool.h"
#include "control/menu.h"
#include "database/club.h"
#include "printing/printout.h"
#include "reports/index_rebuild.h"
#include "site/make_site.h"
#include "support/course.h"
#include "support/generated_club.h"
#include "support/memory_env.h"
#include "support/records.h"
#include "support/script_terminal.h"
#include "support/session.h"

namespace golf {
namespace {

using testing::TempFolder;

std::string member_name(int i) {
  char name[19];
  std::snprintf(name, sizeof name, "MEMBER %05d", i);
  return testing::padded(name, 18);
}

// A club of n players named in record order (ordered) or shuffled.
void fill_names(Club& club, int players, bool ordered) {
  std::vector<int> numbers(static_cast<size_t>(players));
  for (int i = 0; i < players; ++i) numbers[static_cast<size_t>(i)] = i;
  if (!ordered) std::shuffle(numbers.begin(), numbers.end(), std::mt19937(42));
  club.record_count = players + 1;
  for (int i = 0; i < players; ++i)
    club.names.set(i + 2, member_name(numbers[static_cast<size_t>(i)]));
}

void BM_LookupPlayer(benchmark::State& state) {
  TempFolder folder;
  Club club(folder.path());
  int players = static_cast<int>(state.range(0));
  fill_names(club, players, false);
  std::string last(club.names[club.record_count]);
  std::string missing = testing::padded("NOBODY", 18);
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup_player(club.lookup(), last));
    benchmark::DoNotOptimize(lookup_player(club.lookup(), missing));
  }
  state.SetLabel("two lookups: the last player and a name not on file");
}
BENCHMARK(BM_LookupPlayer)->Arg(499)->Arg(5000)->Arg(32766);

void BM_RebuildNameIndex(benchmark::State& state) {
  TempFolder folder;
  testing::ScriptTerminal terminal;
  Screen screen(terminal);
  Club club(folder.path());
  club.index.open();
  fill_names(club, static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    club.index.write_empty();  // stale: the next rebuild runs in full
    rebuild_name_index(screen, club.index, club.names, club.record_count);
  }
  state.SetLabel(state.range(1) != 0 ? "added in name order" : "added in random order");
}
BENCHMARK(BM_RebuildNameIndex)
    ->Args({499, 1})
    ->Args({5000, 1})
    ->Args({10000, 1})
    ->Args({499, 0})
    ->Args({5000, 0})
    ->Args({32766, 0})
    ->Unit(benchmark::kMillisecond);

// The files of a generated club of `players` with a season of `days`; made
// once each. The history file's 32,767 records hold a 40-day season of 499
// players, and one day of 32,766, with room for no more.
const testing::Files& generated_files(int players, int days) {
  static std::map<std::pair<int, int>, testing::Files> made;
  auto [at, added] = made.try_emplace({players, days});
  if (added) at->second = testing::generated_club(players, days);
  return at->second;
}

// A start-up and an end ("8") in this process, on real files.
void BM_StartUpAndEnd(benchmark::State& state) {
  TempFolder folder;
  auto players = static_cast<int>(state.range(0));
  for (const auto& [name, bytes] : generated_files(players, static_cast<int>(state.range(1))))
    folder.write(name, bytes);
  for (auto _ : state) testing::run_session(folder, {"8"});
}
BENCHMARK(BM_StartUpAndEnd)
    ->Args({499, 40})
    ->Args({5000, 1})
    ->Args({32766, 1})
    ->Unit(benchmark::kMicrosecond);

// 499 players, each with a full season: 40 history entries, interleaved.
struct FullClub {
  TempFolder folder;
  FullClub() {
    for (const auto& [name, bytes] : testing::generated_club(499, 40)) folder.write(name, bytes);
  }
};

void run_selection(benchmark::State& state, const std::vector<std::string>& lines) {
  FullClub club;
  for (auto _ : state) {
    testing::run_session(club.folder, lines);
    state.PauseTiming();
    std::remove(club.folder.file("LPT1.TXT").c_str());
    state.ResumeTiming();
  }
}

void BM_PrintReport(benchmark::State& state) {
  run_selection(state, {"3", "8"});
}
void BM_PrintYearHistory(benchmark::State& state) {
  run_selection(state, {"6", "8"});
}
void BM_PrintPlayerList(benchmark::State& state) {
  run_selection(state, {"9", "N", "8"});
}
BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond);

// The report run at 499 players beside the PDF of the pages it printed, in
// one run: what a printout costs against the work it prints (the PDF is
// made by the helper program, so both are timed by the clock).
void BM_ReportRunBesideItsPdf(benchmark::State& state) {
  setenv("GOLF_PDF", "off", 1);
  FullClub club;
  testing::run_session(club.folder, {"3", "8"});
  std::string text = club.folder.read("LPT1.TXT");
  std::remove(club.folder.file("LPT1.TXT").c_str());
  bool pdf = state.range(0) != 0;
  for (auto _ : state) {
    if (pdf) {
      state.PauseTiming();
      club.folder.write("report.pdf", "");  // made new, as the program does
      state.ResumeTiming();
      make_printout(printer_pages(text), "golf report-run", club.folder.file("report.pdf"), "");
    } else {
      testing::run_session(club.folder, {"3", "8"});
      state.PauseTiming();
      std::remove(club.folder.file("LPT1.TXT").c_str());
      state.ResumeTiming();
    }
  }
  state.SetLabel(pdf ? "the PDF of the run's pages" : "the report run");
}
BENCHMARK(BM_ReportRunBesideItsPdf)
    ->ArgName("pdf")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The club's web pages beside the report run, on one club of n players
// with h history entries each (a season: 40 at 499; as much as the history
// file holds at 5,000 and 32,766): the site may cost no more than five
// report runs, and grows in step with the players.
void BM_SiteBesideReportRun(benchmark::State& state) {
  setenv("GOLF_PDF", "off", 1);
  auto players = static_cast<int>(state.range(0));
  bool site = state.range(2) != 0;
  TempFolder club;
  for (const auto& [name, bytes] :
       testing::generated_club(players, static_cast<int>(state.range(1))))
    club.write(name, bytes);
  testing::run_session(club, {"3", "8"});  // handicaps and averages stored
  for (auto _ : state) {
    if (site) {
      make_site(Env::posix(), club.path(), club.file("site"));
    } else {
      testing::run_session(club, {"3", "8"});
      state.PauseTiming();
      std::remove(club.file("LPT1.TXT").c_str());
      state.ResumeTiming();
    }
  }
  state.SetLabel(site ? "golf site" : "the report run");
}
BENCHMARK(BM_SiteBesideReportRun)
    ->ArgNames({"players", "history", "site"})
    ->ArgsProduct({{499}, {40}, {0, 1}})
    ->ArgsProduct({{5000}, {6}, {0, 1}})
    ->ArgsProduct({{32766}, {1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PrintYearHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPlayerList)->Unit(benchmark::kMillisecond);

// A posting day of `rounds` home rounds by the first `players` members.
std::vector<std::string> posting_day(int rounds, int players) {
  std::vector<std::string> lines = {"1", "01/05/93"};
  for (int round = 0; round < rounds; ++round) {
    lines.push_back(member_name(round % players));
    lines.push_back("Y");
    lines.insert(lines.end(), testing::kExampleStrokes.begin(), testing::kExampleStrokes.end());
    lines.push_back("Y");
    lines.push_back("1");
  }
  lines.push_back("END");
  lines.push_back("8");
  return lines;
}

// Twenty home rounds posted in one session, each flushed to the disk.
void BM_PostTwentyHomeRounds(benchmark::State& state) {
  std::vector<std::string> lines = posting_day(20, 10);
  for (auto _ : state) {
    state.PauseTiming();
    TempFolder folder;
    std::vector<testing::PlayerFixture> players;
    for (int i = 0; i < 10; ++i) players.push_back({.name = member_name(i), .handicap = 12});
    folder.write("GOLFDATA", testing::player_file(players));
    folder.write("GOLFCLUB", testing::club_record());
    state.ResumeTiming();
    testing::run_session(folder, lines);
  }
}
BENCHMARK(BM_PostTwentyHomeRounds)->Unit(benchmark::kMillisecond);

// The CPU a posted home round costs, without the disk: a posting day of 100
// rounds by as many members of a generated club of 499 players (40 days
// posted), 5,000 (one day) or 32,766 (none yet, so that the history has
// room), kept in memory, no PDFs. Each iteration's time is the day's time
// from its start to the commit of its last round, over 100: one round with
// its whole dialogue.
void BM_PostedRoundInMemory(benchmark::State& state) {
  setenv("GOLF_PDF", "off", 1);
  constexpr int kRounds = 100;
  auto players = static_cast<int>(state.range(0));
  const testing::Files& files = generated_files(players, static_cast<int>(state.range(1)));
  std::vector<std::string> lines = posting_day(kRounds, players);
  for (auto _ : state) {
    testing::MemoryEnv env(files);
    testing::ScriptTerminal terminal(lines);
    ClubRun run("club", terminal, env);
    std::vector<std::chrono::steady_clock::time_point> commits;
    commits.reserve(kRounds + 8);
    run.club.after_commit = [&] { commits.push_back(std::chrono::steady_clock::now()); };
    run_program(run);
    // The commits: the posting day's start, then one for each round.
    std::chrono::duration<double> day = commits.back() - commits[commits.size() - kRounds - 1];
    state.SetIterationTime(day.count() / kRounds);
  }
}
BENCHMARK(BM_PostedRoundInMemory)
    ->Args({499, 40})
    ->Args({5000, 1})
    ->Args({32766, 0})
    ->UseManualTime()
    ->Iterations(30)  // each a whole session: the day's rounds are what is timed
    ->Unit(benchmark::kMicrosecond);

// One posted round as the program stores it: a record written to each file
// a round touches, then the commit: the unit's journal entry, its one flush,
// and the writes in place. Counted: the flushes (fdatasync) per round.
void BM_CommitOneRound(benchmark::State& state) {
  TempFolder folder;
  testing::HookedEnv env;
  long syncs = 0;
  env.before_change = [&](const std::string&, const char* what) {
    if (std::string(what) == "sync") ++syncs;
  };
  Club club(folder.path(), env);
  club.open_files();
  syncs = 0;
  for (auto _ : state) {
    club.player_file.write(2);
    int16_t head = 0;  // a first entry: one record written
    club.history.append(head, {"01/05/93", "PINE VALLEY", 95});
    club.posting_log.text("a score line").end_line();
    club.printer_paper.text("a score line").end_line();
    club.commit_unit();
  }
  state.counters["fdatasync per round"] =
      benchmark::Counter(static_cast<double>(syncs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CommitOneRound)->Unit(benchmark::kMicrosecond);

// The yardstick of the round: one small append and one fdatasync on the
// same disk.
void BM_OneFdatasync(benchmark::State& state) {
  TempFolder folder;
  std::unique_ptr<File> file = Env::posix().open(folder.file("FILE"));
  int64_t offset = 0;
  for (auto _ : state) {
    file->write(offset, std::string(200, 'x'));
    offset += 200;
    file->sync();
  }
}
BENCHMARK(BM_OneFdatasync)->Unit(benchmark::kMicrosecond);

// Start-up recovering a journal that holds a whole report run over the 499
// players of FullClub (their handicaps, averages, the index and the pages).
void BM_RecoverReportRun(benchmark::State& state) {
  FullClub club;
  testing::HookedEnv env;
  std::string journal;
  std::map<std::string, std::string> before;
  for (const std::string& name : club_file_names())
    if (Env::posix().exists(club.folder.file(name))) before[name] = club.folder.read(name);
  env.before_change = [&](const std::string& path, const char* what) {
    // The journal holds the run just before the end of the program empties it.
    if (path.ends_with(Journal::kName) && std::string(what) == "truncate" && journal.empty())
      journal = club.folder.read(Journal::kName);
  };
  testing::ScriptTerminal terminal({"3", "8"});
  {
    ClubRun run(club.folder.path(), terminal, env);
    run_program(run);
  }
  state.counters["journal bytes"] = static_cast<double>(journal.size());
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [name, bytes] : before) club.folder.write(name, bytes);
    std::remove(club.folder.file("LPT1.TXT").c_str());
    club.folder.write(Journal::kName, journal);
    state.ResumeTiming();
    Club recovering(club.folder.path());
    recovering.open_files();
  }
}
BENCHMARK(BM_RecoverReportRun)->Unit(benchmark::kMillisecond);

// Correcting the oldest of the 500 units GOLF.UNDO keeps, on a generated
// club of 499 players (40 days posted): a posting day whose date was
// mistyped, then 499 rounds, all done again with the date mended, as one
// unit. The files are in memory: the time is the correction's own.
void BM_CorrectOldestOf500Units(benchmark::State& state) {
  setenv("GOLF_PDF", "off", 1);
  testing::MemoryEnv season(generated_files(499, 40));
  {
    testing::ScriptTerminal terminal(posting_day(499, 499));
    ClubRun run("club", terminal, season);
    run_program(run);
  }
  std::string answers = "1\n02/05/93\n";
  CorrectRequest request{CorrectRequest::Mode::kFromFile, 500, "answers", true};
  for (auto _ : state) {
    state.PauseTiming();
    testing::MemoryEnv env(season.files());
    env.open("answers")->write(0, answers);
    state.ResumeTiming();
    if (correct_tool(env, "club", request) != 0) state.SkipWithError("not corrected");
  }
}
BENCHMARK(BM_CorrectOldestOf500Units)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace golf

BENCHMARK_MAIN();
