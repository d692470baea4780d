// Speed of lookups, index rebuilds, the printed reports over a full club,
// and of posting rounds with their flushes to the disk.
#include <benchmark/benchmark.h>

#include <random>

#include "database/club.h"
#include "reports/index_rebuild.h"
#include "support/course.h"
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
  testing::ScriptTerminal terminal;
  Club club(folder.path(), terminal);
  int players = static_cast<int>(state.range(0));
  fill_names(club, players, false);
  std::string last = club.names[club.record_count];
  std::string missing = testing::padded("NOBODY", 18);
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup_player(club.lookup(), last));
    benchmark::DoNotOptimize(lookup_player(club.lookup(), missing));
  }
  state.SetLabel("two lookups: the last player and a name not on file");
}
BENCHMARK(BM_LookupPlayer)->Arg(499)->Arg(5000);

void BM_RebuildNameIndex(benchmark::State& state) {
  TempFolder folder;
  testing::ScriptTerminal terminal;
  Club club(folder.path(), terminal);
  club.index.open();
  fill_names(club, static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    club.index.write_empty();  // stale: the next rebuild runs in full
    rebuild_name_index(club.screen, club.index, club.names, club.record_count);
  }
  state.SetLabel(state.range(1) != 0 ? "added in name order" : "added in random order");
}
BENCHMARK(BM_RebuildNameIndex)
    ->Args({499, 1})
    ->Args({5000, 1})
    ->Args({10000, 1})
    ->Args({499, 0})
    ->Args({5000, 0})
    ->Unit(benchmark::kMillisecond);

// 499 players, each with a full season: 40 history entries, interleaved.
struct FullClub {
  TempFolder folder;
  FullClub() {
    constexpr int kPlayers = 499, kRounds = 40;
    std::vector<testing::PlayerFixture> players;
    for (int i = 0; i < kPlayers; ++i) {
      testing::PlayerFixture p{.name = member_name((i * 7919) % kPlayers), .games = kRounds};
      p.last10 = {20, 21, 22, 18, 25, 19, 30, 17, 23, 24};
      p.over_par_totals.fill(40);
      p.history_head = static_cast<int16_t>(i + 1);
      players.push_back(p);
    }
    std::string history;
    for (int round = 0; round < kRounds; ++round)
      for (int i = 0; i < kPlayers; ++i) {
        int record = round * kPlayers + i + 1;
        int16_t next = round + 1 < kRounds ? static_cast<int16_t>(record + kPlayers) : 0;
        history += testing::encode_history({"01/05/93", "PINE VALLEY", 95, next});
      }
    folder.write("GOLFDATA", testing::player_file(players));
    folder.write("GOLFHIST", history);
    folder.write("GOLFCLUB", testing::club_record());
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
BENCHMARK(BM_PrintYearHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPlayerList)->Unit(benchmark::kMillisecond);

// Twenty home rounds posted in one session, each flushed to the disk.
void BM_PostTwentyHomeRounds(benchmark::State& state) {
  std::vector<std::string> lines = {"1", "01/05/93"};
  for (int round = 0; round < 20; ++round) {
    lines.push_back(member_name(round % 10));
    lines.push_back("Y");
    lines.insert(lines.end(), testing::kExampleStrokes.begin(), testing::kExampleStrokes.end());
    lines.push_back("Y");
    lines.push_back("1");
  }
  lines.push_back("END");
  lines.push_back("8");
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

// What committing one posted round costs: a record written to each file a
// round touches, then the unit's journal entry, its flush, and the writes in
// place.
void BM_FlushOfOneRound(benchmark::State& state) {
  TempFolder folder;
  testing::ScriptTerminal terminal;
  Club club(folder.path(), terminal);
  club.open_files();
  for (auto _ : state) {
    club.player_file.write(2);
    int16_t head = 0;  // a first entry: one record written
    club.history.append(head, {"01/05/93", "PINE VALLEY", 95});
    club.log.text("a score line").end_line();
    club.printer.text("a score line").end_line();
    club.commit_unit();
  }
}
BENCHMARK(BM_FlushOfOneRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace golf

BENCHMARK_MAIN();
