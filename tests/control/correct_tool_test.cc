// golf correct as an official uses it, run as build/golf on a club the
// program built: an old round mended with a file, by the form, or left out;
// the question, the log and the paper; the refusals; and golf undo taking
// the correction back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "storage/undo_log.h"
#include "support/course.h"
#include "support/season.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Binds the shared record_files helper to the real file system and this folder's path, so two
// clubs can be compared file for file.
Files record_files(const TempFolder& folder) {
  return golf::testing::record_files(Env::posix(), folder.path());
}

// The club created, SMITH and JONES added, and a posting day with its
// course set up, SMITH's round of the worked example (but for the first
// hole, `smith_first`) and then JONES's.
std::vector<std::string> evening(const std::string& smith_first = kExampleStrokes[0]) {
  // Each player name is followed by a number, and the posting day takes a date, a course and one
  // par per hole before its Y; each round ends with Y and a points answer (2 for SMITH, as
  // smith_answers and the [2] prompt show).
  std::vector<std::string> lines = {"Y",  "5",   "SMITH", "10",       "JONES",
                                    "12", "END", "1",     "05/01/93", "PINE VALLEY"};
  for (int16_t par : kPars) lines.push_back(std::to_string(par));
  lines.push_back("Y");
  std::vector<std::string> smith = kExampleStrokes;
  // Only the first hole changes, so evening("7") differs from evening() by one stroke and its club
  // is the one a correction of that hole must match.
  smith[0] = smith_first;
  lines.insert(lines.end(), {"SMITH", "Y"});
  lines.insert(lines.end(), smith.begin(), smith.end());
  lines.insert(lines.end(), {"Y", "2", "JONES", "Y"});
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  lines.insert(lines.end(), {"Y", "0", "END", "8"});
  return lines;
}

// SMITH's round is unit 2: JONES's came after it.
constexpr const char* kSmithRound = "2";
// In these tests the gross follows the first hole one for one: 6 gives 95, 7 gives 96 and 5 gives
// 94.
const std::string kSmithWords = "HOME ROUND SMITH 05/01/93 GROSS 95";

// SMITH's unit's answers one per line, as --show prints them and an answer file is read: name, Y,
// the given first hole, the other holes from the worked example starting at index 1, then Y and 2.
std::string smith_answers(const std::string& first) {
  std::string text = "SMITH\nY\n" + first + "\n";
  for (size_t hole = 1; hole < kExampleStrokes.size(); ++hole) text += kExampleStrokes[hole] + "\n";
  return text + "Y\n2\n";
}

// Each undo --list line has its number, then this date and time and two blanks, then the unit's
// words.
constexpr const char* kStamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}  ";

TEST(CorrectTool, MendsAnOldRoundAsIfItHadBeenTypedRight) {
  TempFolder club;
  TempFolder typed_right;
  // Two clubs that differ only in SMITH's first hole: the mended club must end with the
  // typed_right club's files.
  run_binary(club, typed(evening()));
  run_binary(typed_right, typed(evening("7")));
  Files before = record_files(club);
  std::string log = club.read("GOLFPOST");
  std::string paper = club.read("LPT1.TXT");

  // correct --list offers the same units as undo --list.
  EXPECT_EQ(run_tool_apart(club, {"correct", "--list"}).screen,
            run_tool_apart(club, {"undo", "--list"}).screen);
  SessionResult show = run_tool_apart(club, {"correct", kSmithRound, "--show"});
  EXPECT_EQ(show.status, 0);
  EXPECT_EQ(show.screen, smith_answers("6"));
  EXPECT_EQ(show.errors, "");

  club.write("answers", smith_answers("7"));
  // Answering N to the question exits 1 and leaves every file as it was.
  SessionResult declined = run_binary(club, "N\n", {"correct", kSmithRound, "answers"}, -1, true);
  EXPECT_EQ(declined.status, 1);
  EXPECT_THAT(declined.errors, EndsWith("CORRECT? Y/N NOTHING CORRECTED\n"));
  EXPECT_EQ(record_files(club), before);

  club.write("same", smith_answers("6"));
  // Answers equal to the kept ones are no error: status 0, and nothing is written.
  SessionResult same = run_tool_apart(club, {"correct", kSmithRound, "same"});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.errors, "THE ANSWERS ARE AS THEY WERE: NOTHING CORRECTED\n");
  EXPECT_EQ(record_files(club), before);

  // Y mends the round: the screen shows the old unit, what it becomes, the one later unit
  // (JONES's) done again and the players changed.
  SessionResult mended = run_binary(club, "Y\n", {"correct", kSmithRound, "answers"}, -1, true);
  EXPECT_EQ(mended.status, 0);
  EXPECT_EQ(mended.errors, "2  " + kSmithWords +
                               "\n"
                               "   BECOMES  HOME ROUND SMITH 05/01/93 GROSS 96\n"
                               "   1 LATER UNIT DONE AGAIN\n"
                               "   PLAYERS CHANGED: SMITH\n"
                               "CORRECT? Y/N CORRECTED: " +
                               kSmithWords + "\n");
  // The files as if the round had been typed right; the log and the paper
  // only grow, by what the units done again log and print.
  EXPECT_EQ(record_files(club), record_files(typed_right));
  EXPECT_EQ(club.read("GOLFPOST"),
            log + "CORRECTED: " + kSmithWords + "\n" + typed_right.read("GOLFPOST"));
  EXPECT_EQ(club.read("LPT1.TXT"), paper + typed_right.read("LPT1.TXT"));
  EXPECT_THAT(run_tool_apart(club, {"check"}).errors, HasSubstr("CLUB FILES OK"));

  // The correction is a unit of its own, taken back whole.
  EXPECT_THAT(run_tool_apart(club, {"undo", "--list"}).screen,
              MatchesRegex(std::string("1  ") + kStamp + "CORRECTION OF " + kSmithWords + "\n2  " +
                           kStamp + "HOME ROUND JONES(.|\n)*"));
  // One undo --yes without a count restores the files of before the correction.
  EXPECT_EQ(run_tool_apart(club, {"undo", "--yes"}).status, 0);
  EXPECT_EQ(record_files(club), before);
}

TEST(CorrectTool, AsksEachAnswerBesideItsPromptAndEnterKeepsIt) {
  TempFolder club;
  TempFolder typed_right;
  run_binary(club, typed(evening()));
  run_binary(typed_right, typed(evening("5")));
  // Enter twice (name, Y), 5 for the first hole, Enter for the rest.
  std::string input = "\n\n5\n" + std::string(kExampleStrokes.size() - 1 + 2, '\n') + "Y\n";
  SessionResult asked = run_binary(club, input, {"correct", kSmithRound}, -1, true);
  EXPECT_EQ(asked.status, 0);
  EXPECT_THAT(asked.errors, StartsWith("POST... ENTER PLAYER NAME OR END? [SMITH] "
                                       "IS SMITH THE PLAYER YOU WANT? Y/N? [Y] "
                                       "ENTER SCORE FOR SMITH (1) [6] "
                                       "ENTER SCORE FOR SMITH (2) [7] "));
  EXPECT_THAT(asked.errors, HasSubstr("Enter points OR wins earned? [2] "));
  // A first hole of 5 instead of 6 takes the gross from 95 to 94.
  EXPECT_THAT(asked.errors, HasSubstr("BECOMES  HOME ROUND SMITH 05/01/93 GROSS 94\n"));
  EXPECT_EQ(record_files(club), record_files(typed_right));
}

TEST(CorrectTool, TakesTheNewAnswersFromStandardInput) {
  TempFolder club;
  TempFolder typed_right;
  run_binary(club, typed(evening()));
  run_binary(typed_right, typed(evening("3")));
  SessionResult mended =
      run_binary(club, smith_answers("3"), {"correct", kSmithRound, "-", "--yes"}, -1, true);
  EXPECT_EQ(mended.status, 0) << mended.errors;
  EXPECT_EQ(record_files(club), record_files(typed_right));
}

// An import after the unit is done again with its players; one whose
// players could no longer all be added refuses the correction.
TEST(CorrectTool, DoesAnImportAgainWithItsPlayers) {
  TempFolder club;
  TempFolder typed_right;
  std::vector<std::string> adams_round = {"1", "05/08/93", "ADAMS", "Y"};
  adams_round.insert(adams_round.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  adams_round.insert(adams_round.end(), {"Y", "1", "END", "8"});
  // Both folders get the same history after the evening (CLARK, the import, ADAMS's posting day),
  // differing only in SMITH's first hole.
  for (auto [folder, first] :
       {std::pair<TempFolder*, std::string>{&club, kExampleStrokes[0]}, {&typed_right, "7"}}) {
    run_binary(*folder, typed(evening(first)));
    run_binary(*folder, "5\nCLARK\n3\nEND\n8\n");
    folder->write("members.csv", "name,handicap\nADAMS,5\nBAKER,20\n");
    ASSERT_EQ(run_tool_apart(*folder, {"import", "players", "members.csv"}).status, 0);
    run_binary(*folder, typed(adams_round));
  }
  // SMITH's round is now unit 6: JONES's round, CLARK, the import, the
  // posting day and ADAMS's round came after it.
  club.write("answers", smith_answers("7"));
  // Correcting unit 6 does the five later units again, the import among them, and must end with
  // the typed_right files.
  SessionResult mended = run_tool_apart(club, {"correct", "6", "answers", "--yes"});
  EXPECT_EQ(mended.status, 0) << mended.errors;
  EXPECT_EQ(record_files(club), record_files(typed_right));

  // CLARK added as BAKER (unit 5, under the correction): the import's
  // BAKER would be on file already.
  Files before = record_files(club);
  club.write("answers", "BAKER\n3\n");
  SessionResult refused = run_tool_apart(club, {"correct", "5", "answers", "--yes"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors, HasSubstr("the import: line 3: BAKER"));
  EXPECT_THAT(refused.errors, HasSubstr("(2 PLAYERS IMPORTED) cannot be done again as it was"));
  EXPECT_EQ(record_files(club), before);
}

TEST(CorrectTool, LeavesAnAwayRoundThatNeverHappenedOut) {
  TempFolder club;
  TempFolder never;
  std::vector<std::string> lines = evening();
  lines.pop_back();  // END PROGRAM comes after the away rounds
  // never gets the evening without away rounds and, in a later run, only JONES's; club gets both
  // away rounds, so SMITH's is unit 2 under JONES's.
  run_binary(never, typed(lines));
  std::vector<std::string> away = {"12", "SMITH",    "Y", "05/03/93", "7",   "OAK HILL", "JONES",
                                   "Y",  "05/04/93", "2", "ELM",      "END", "8"};
  lines.insert(lines.end(), away.begin(), away.end());
  run_binary(club, typed(lines));
  std::vector<std::string> jones_only = {"12", "JONES", "Y", "05/04/93", "2", "ELM", "END", "8"};
  run_binary(never, typed(jones_only));

  // --drop leaves unit 2 out, and the club must then match the one where it was never typed.
  SessionResult dropped = run_tool_apart(club, {"correct", "2", "--drop", "--yes"});
  EXPECT_EQ(dropped.status, 0);
  EXPECT_THAT(dropped.errors, HasSubstr("BECOMES  NOTHING: IT IS LEFT OUT\n"));
  EXPECT_EQ(record_files(club), record_files(never));
}

// A GOLF.UNDO whose entries were kept before corrections were possible.
void forget_answers(const TempFolder& club) {
  // Rebuilds GOLF.UNDO from its own entries with their answers cleared, adding and applying each
  // in the stored order, oldest first.
  UndoLogContents log = decode_undo_log(club.read("GOLF.UNDO"));
  std::remove(club.file("GOLF.UNDO").c_str());
  UndoLog fresh(club.file("GOLF.UNDO"), Env::posix());
  for (UndoLogContents::Kept& kept : log.entries) {
    kept.entry.answers.reset();
    Unit unit;
    fresh.add(kept.entry, unit);
    fresh.apply_staged();
  }
}

TEST(CorrectTool, RefusesInPlainWordsAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(TempFolder&)> prepare;
    std::vector<std::string> arguments;
    std::string said;
  };
  // Each case prepares a fresh club, runs one refused command, and must exit 1 ending in NOTHING
  // CORRECTED with the files and GOLFPOST unchanged.
  const Case cases[] = {
      {"outside the window", {}, {"correct", "8", "--show"}, "ONLY 7 UNITS CAN BE CORRECTED\n"},
      {"a player left out",
       {},
       {"correct", "6", "--drop", "--yes"},
       "unit 2 (" + kSmithWords + ") cannot be done again as it was: "},
      {"a new answer that stores nothing",
       [](TempFolder& club) { club.write("answers", "SMITH\nY\n"); },
       {"correct", kSmithRound, "answers", "--yes"},
       "unit 2 (" + kSmithWords +
           ") cannot be done again as it was: its answers no longer "
           "store anything (answer 2 (\"Y\") is the last read)\n"},
      {"a correction",
       [](TempFolder& club) {
         // Dropping JONES's round makes unit 1 a correction, which the case then tries to correct
         // again.
         run_tool_apart(club, {"correct", "1", "--drop", "--yes"});
       },
       {"correct", "1", "--drop", "--yes"},
       "unit 1 (CORRECTION OF HOME ROUND JONES 05/01/93 GROSS 95) is a correction: take it "
       "back with golf undo, or correct the unit it corrected\n"},
      {"a log from before answers were kept",
       forget_answers,
       {"correct", kSmithRound, "--show"},
       "unit 2 (" + kSmithWords + ") was made before corrections were possible\n"},
      {"answers from standard input, no --yes",
       {},
       {"correct", kSmithRound, "-"},
       "THE ANSWERS COME FROM STANDARD INPUT: ADD --yes"},
      {"a damaged log",
       [](TempFolder& club) {
         std::string undo = club.read("GOLF.UNDO");
         // Flips one bit, 0x20, three bytes from the end to damage the stored log; the refusal
         // only has to name a unit at some byte.
         undo[undo.size() - 3] ^= 0x20;
         club.write("GOLF.UNDO", undo);
       },
       {"correct", kSmithRound, "--drop", "--yes"},
       "GOLF.UNDO: the unit at byte"},
  };
  // A new club per case, so no case sees another's changes.
  for (const Case& c : cases) {
    TempFolder club;
    run_binary(club, typed(evening()));
    if (c.prepare) c.prepare(club);
    Files before = record_files(club);
    std::string log = club.read("GOLFPOST");
    SessionResult refused = run_tool_apart(club, c.arguments);
    EXPECT_EQ(refused.status, 1) << c.name;
    EXPECT_THAT(refused.errors, HasSubstr(c.said)) << c.name;
    EXPECT_THAT(refused.errors, EndsWith("NOTHING CORRECTED\n")) << c.name;
    EXPECT_EQ(record_files(club), before) << c.name;
    EXPECT_EQ(club.read("GOLFPOST"), log) << c.name;
  }
}

TEST(CorrectTool, AWrongCommandLineIsShownTheUsage) {
  TempFolder club;
  run_binary(club, typed(evening()));
  // Each malformed command line, from a missing unit to --list with --yes, is a usage error rather
  // than a refusal.
  for (std::vector<std::string> arguments : {std::vector<std::string>{"correct"},
                                             {"correct", "0"},
                                             {"correct", "x"},
                                             {"correct", "2", "--bogus"},
                                             {"correct", "2", "a", "b"},
                                             {"correct", "--list", "--yes"}}) {
    SessionResult wrong = run_tool_apart(club, arguments);
    // Status 2 sets these apart from refusals, which exit 1; the last argument labels the failing
    // case.
    EXPECT_EQ(wrong.status, 2) << arguments.back();
    EXPECT_THAT(wrong.errors, StartsWith("usage: golf")) << arguments.back();
  }
}

}  // namespace
}  // namespace golf::testing
