// Correcting a unit: over random seasons of several runs, correcting or
// leaving out a random unit (again and again, corrections over corrections)
// leaves the record files exactly as playing the season from an empty
// folder with the corrected answers does; taking the correction back gives
// the files before it. A correction killed or cut off at any moment is
// whole or absent.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <random>

#include "control/club_run.h"
#include "control/correct_tool.h"
#include "control/menu.h"
#include "database/club_undo.h"
#include "storage/file_error.h"
#include "support/memory_env.h"
#include "support/random_season.h"
#include "support/script_terminal.h"
#include "support/season.h"
#include "support/temp_folder.h"
#include "support/whole_or_absent.h"

namespace golf::testing {
namespace {

constexpr const char* kFolder = "club";

using Script = std::vector<std::string>;
using Answers = std::vector<std::string>;

// Where the answers of each unit kept in GOLF.UNDO are in the scripts of
// the runs: they end before line `end` of run `run`.
struct KeptAt {
  size_t run;
  size_t end;
};

std::vector<KeptAt> play(MemoryEnv& env, const std::vector<Script>& runs) {
  setenv("GOLF_PDF", "off", 1);
  std::vector<KeptAt> kept;
  for (size_t r = 0; r < runs.size(); ++r) {
    ScriptTerminal terminal(runs[r]);
    ClubRun run(kFolder, terminal, env);
    int units = 0;
    run.club.after_commit = [&] {
      if (run.club.kept_units == units) return;
      units = run.club.kept_units;
      kept.push_back({r, runs[r].size() - terminal.unread_lines()});
    };
    run_program(run);
  }
  return kept;
}

// The runs with each corrected unit's answers put in place (nullopt: the
// unit left out).
std::vector<Script> corrected_runs(std::vector<Script> runs, const std::vector<KeptAt>& kept,
                                   const std::vector<KeptAnswers>& original,
                                   const std::map<size_t, std::optional<Answers>>& changes) {
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    const KeptAt& at = kept[change->first];
    Script& script = runs[at.run];
    auto end = script.begin() + static_cast<std::ptrdiff_t>(at.end);
    auto begin = end - static_cast<std::ptrdiff_t>(original[change->first].answers().size());
    Answers answers = change->second.value_or(Answers{});
    script.erase(begin, end);
    script.insert(script.begin() + (begin - script.begin()), answers.begin(), answers.end());
  }
  return runs;
}

// A change a club official might make to a unit: another hole score, score,
// handicap, date or par; or the unit left out. Nullopt for a unit left as
// it is.
std::optional<std::optional<Answers>> change_for(const KeptAnswers& kept, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const Answers was = kept.answers();
  Answers answers = was;
  auto differently = [&](size_t i, int low, int count) {
    std::string now = answers[i];
    while (answers[i] == now) answers[i] = std::to_string(low + pick(count));
    return std::optional<Answers>(answers);
  };
  switch (static_cast<DialogueStart>(kept.start)) {
    case DialogueStart::kHomeRounds:  // name, Y, 18 strokes, Y, points
      if (answers.size() != 22) return std::nullopt;
      return pick(4) == 0 ? std::nullopt : differently(2 + static_cast<size_t>(pick(18)), 3, 6);
    case DialogueStart::kAwayRounds:  // name, Y, date, score, club
      if (answers.size() != 5) return std::nullopt;
      return pick(3) == 0 ? std::nullopt : differently(3, -3, 25);
    case DialogueStart::kAddPlayers:  // name, handicap
      return differently(1, 0, 30);
    case DialogueStart::kCourseSetUp:  // club, 18 pars, Y
      return differently(1 + static_cast<size_t>(pick(18)), 3, 3);
    case DialogueStart::kMaintenance:
      return std::optional<Answers>();
    case DialogueStart::kMenu:  // a posting day's date, or a report, list, clear... left out
      if (answers[0] != "1") return std::optional<Answers>();
      while (answers[1] == was[1]) answers[1] = "06/" + std::to_string(10 + pick(20)) + "/26";
      return std::optional<Answers>(answers);
    default:
      return std::nullopt;
  }
}

// The answers written, a line each, over whatever the file held.
void write_answers(Env& env, const std::string& path, const Answers& answers) {
  std::string text;
  for (const std::string& answer : answers) text += answer + "\n";
  std::unique_ptr<File> file = env.open(path);
  file->truncate(0);
  file->write(0, text);
}

CorrectRequest from_file(size_t unit, const std::string& file) {
  return {.mode = CorrectRequest::Mode::kFromFile, .unit = unit, .file = file, .yes = true};
}

// Unit `unit` corrected with `answers`, or left out (nullopt), with --yes.
int correct(Env& env, size_t unit, const std::optional<Answers>& answers) {
  if (!answers)
    return correct_tool(
        env, kFolder, {.mode = CorrectRequest::Mode::kDrop, .unit = unit, .file = {}, .yes = true});
  write_answers(env, "answers", *answers);
  return correct_tool(env, kFolder, from_file(unit, "answers"));
}

constexpr unsigned kSeeds = 40;

// Three runs of a random season; then, five times over, a random unit is
// corrected or left out, each correction on the files the last one left.
TEST(Correct, TheFilesEndAsIfTheCorrectedAnswersHadBeenTyped) {
  int corrected = 0, refused = 0, over_corrections = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    RandomSeason season(seed);
    std::vector<Script> runs = {season.script({10, false}), season.script({10, false}),
                                season.script({8, true})};
    MemoryEnv env;
    std::vector<KeptAt> kept = play(env, runs);
    UndoLogContents log = read_undo_log(env, kFolder);
    ASSERT_EQ(log.problem, "");
    ASSERT_EQ(log.entries.size(), kept.size()) << "seed " << seed;
    std::vector<KeptAnswers> original;
    for (const UndoLogContents::Kept& entry : log.entries) original.push_back(*entry.entry.answers);

    std::mt19937 random(seed);
    std::map<size_t, std::optional<Answers>> changes;
    for (int trial = 0; trial < 5; ++trial) {
      size_t unit = random() % kept.size();
      if (changes.contains(unit) && !changes[unit]) continue;  // left out already
      KeptAnswers now = original[unit];
      if (changes.contains(unit)) now.set_answers(*changes[unit]);
      std::optional<std::optional<Answers>> change = change_for(now, random);
      if (!change) continue;
      Files before = record_files(env, kFolder);
      size_t entries = read_undo_log(env, kFolder).entries.size();
      int status = correct(env, entries - unit, *change);
      std::string where = "seed " + std::to_string(seed) + ", unit " + std::to_string(unit) + " (" +
                          log.entries[unit].entry.what + ")";
      if (status != 0) {
        // Refused (a later unit led elsewhere): nothing changed.
        EXPECT_EQ(record_files(env, kFolder), before) << where;
        ++refused;
        continue;
      }
      ++corrected;
      over_corrections += entries > kept.size();
      changes[unit] = *change;
      MemoryEnv replayed;
      play(replayed, corrected_runs(runs, kept, original, changes));
      ASSERT_EQ(record_files(env, kFolder), record_files(replayed, kFolder)) << where;
      // Taken back, the correction leaves the files as before it.
      MemoryEnv taken_back(env.files());
      take_back_units(taken_back, kFolder, read_undo_log(taken_back, kFolder), 1);
      EXPECT_EQ(record_files(taken_back, kFolder), before) << where;
    }
  }
  std::printf("%d corrections (%d over earlier ones), %d refused\n", corrected, over_corrections,
              refused);
  EXPECT_GT(corrected, 3 * refused);
  EXPECT_GT(over_corrections, 10);
}

// The season's first home round, with one stroke more on its first hole:
// the unit's number and its new answers.
std::pair<size_t, Answers> first_round_mended(Env& env, const std::string& folder) {
  UndoLogContents log = read_undo_log(env, folder);
  for (size_t i = 0; i < log.entries.size(); ++i) {
    if (!log.entries[i].entry.what.starts_with("HOME ROUND")) continue;
    Answers answers = log.entries[i].entry.answers->answers();
    answers[2] = std::to_string(std::stoi(answers[2]) + 1);
    return {log.entries.size() - i, answers};
  }
  return {};
}

TEST(Correct, EveryKillLeavesTheCorrectionWholeOrAbsent) {
  TempFolder club;
  run_script(Env::posix(), club.path(), season_script("2"));
  auto [unit, answers] = first_round_mended(Env::posix(), club.path());
  TempFolder answers_folder;
  write_answers(Env::posix(), answers_folder.file("answers"), answers);
  expect_every_kill_whole_or_absent(club.path(), [&](Env& env, const std::string& folder) {
    correct_tool(env, folder, from_file(unit, answers_folder.file("answers")));
  });
}

TEST(Correct, APowerCutAtAnyMomentLeavesTheCorrectionWholeOrAbsent) {
  MemoryEnv season;
  run_script(season, kFolder, season_script("11"));
  auto [unit, answers] = first_round_mended(season, kFolder);
  write_answers(season, "answers", answers);
  expect_every_power_cut_whole_or_absent(season.files(), kFolder, [&](Env& env) {
    correct_tool(env, kFolder, from_file(unit, "answers"));
  });
}

}  // namespace
}  // namespace golf::testing
