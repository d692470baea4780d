#include "storage/undo_log.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/memory_env.h"

namespace golf {
namespace {

using testing::Files;
using testing::MemoryEnv;

constexpr int kRecord = 4;
const std::vector<std::string> kKnown = {"GOLFDATA", "GOLF.UNDO"};

// Commits `unit` through a journal, as a run or a take-back does.
void commit(MemoryEnv& env, const Unit& unit) {
  Journal journal(env, "club", kKnown);
  journal.open();
  journal.append(unit);
  journal.recover();
}

FileChange write(int64_t at, std::string bytes) {
  return {FileChange::Kind::kWrite, "GOLFDATA", at, std::move(bytes)};
}

struct TakeBackCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  Unit unit;
  bool changes_nothing = false;
};

TEST(UndoLog, TakingBackAUnitGivesBackTheFileByteForByte) {
  const FileChange remove{FileChange::Kind::kRemove, "GOLFDATA", 0, {}};
  const TakeBackCase cases[] = {
      {"a record written over", "AAAABBBBCCCC", {write(4, "XXXX")}},
      {"records appended", "AAAA", {write(4, "BBBB"), write(8, "CCCC")}},
      {"written over and appended", "AAAABBBB", {write(0, "ZZZZ"), write(8, "CCCC")}},
      {"the same bytes again", "AAAABBBB", {write(4, "BBBB")}, true},
      {"a file created", std::nullopt, {write(0, "AAAA")}},
      {"an empty file filled", "", {write(0, "AAAA")}},
      {"a file removed", "AAAABBBB", {remove}},
      {"removed and started again", "AAAABBBBCCCC", {remove, write(0, "QQQQ")}},
      {"a write past the end", "AAAA", {write(12, "DDDD")}},
  };
  for (const TakeBackCase& c : cases) {
    MemoryEnv env(c.before ? Files{{"GOLFDATA", *c.before}} : Files{});
    RecordFile file("club/GOLFDATA", kRecord, env);
    RecordFile* files[] = {&file};
    std::optional<UndoEntry> entry = replaced_by(c.unit, files, UndoLog::kMaxBytes);
    file.close();
    ASSERT_EQ(entry.has_value(), !c.changes_nothing) << c.name;
    if (!entry) continue;
    commit(env, c.unit);
    commit(env, take_back(*entry));
    Files after = env.files();
    if (c.before)
      EXPECT_EQ(after["GOLFDATA"], *c.before) << c.name;
    else
      EXPECT_FALSE(env.exists("club/GOLFDATA")) << c.name;
  }
}

UndoEntry entry_named(const std::string& what, size_t bytes = 8) {
  return {0, what, {{"GOLFDATA", 0, 0, {{0, std::string(bytes, 'x')}}}}, false, {}, {}};
}

// Adds the entry as a commit does, and gives back what GOLF.UNDO then holds.
std::vector<std::string> add(MemoryEnv& env, UndoLog& log, const UndoEntry& entry) {
  Unit unit;
  log.add(entry, unit);
  commit(env, unit);  // what the journal makes of the changes ...
  std::string committed = env.files()["GOLF.UNDO"];
  log.apply_staged();  // ... is what the log makes of them in place
  EXPECT_EQ(env.files()["GOLF.UNDO"], committed);
  UndoLogContents contents = decode_undo_log(committed);
  EXPECT_EQ(contents.problem, "");
  std::vector<std::string> kept;
  for (const auto& k : contents.entries) kept.push_back(k.entry.what);
  return kept;
}

TEST(UndoLog, KeepsTheNewestEntriesWithinItsBoundAndItsFileWithinTwiceThat) {
  MemoryEnv env;
  UndoLog log("club/GOLF.UNDO", env, {3, 400});
  for (int n = 1; n <= 40; ++n) {
    std::vector<std::string> kept = add(env, log, entry_named(std::to_string(n)));
    std::vector<std::string> newest;
    for (int k = std::max(1, n - 2); k <= n; ++k) newest.push_back(std::to_string(k));
    ASSERT_EQ(kept, newest) << n;
    // The header, the entries kept, and no more than as much again dropped.
    EXPECT_LE(env.files()["GOLF.UNDO"].size(), 16u + 2 * 3 * 70u) << n;
  }
  // By bytes: two entries of 175 bytes fit in 400, with a 70-byte one they
  // do not.
  EXPECT_EQ(add(env, log, entry_named("big 1", 110)),
            (std::vector<std::string>{"39", "40", "big 1"}));
  EXPECT_EQ(add(env, log, entry_named("big 2", 110)), (std::vector<std::string>{"big 1", "big 2"}));
  // An entry beyond the bound on its own: nothing can be taken back.
  EXPECT_EQ(add(env, log, entry_named("huge", 500)), std::vector<std::string>{});
  EXPECT_EQ(env.files()["GOLF.UNDO"], "");
  EXPECT_EQ(add(env, log, entry_named("after")), std::vector<std::string>{"after"});
}

// The words of a hand-made or damaged log reach the screen, the posting log
// and the tools' messages: read back, no control character is left in them
// (a newline would forge lines in GOLFPOST).
TEST(UndoLog, ItsWordsAreReadWithEveryControlCharacterBlanked) {
  MemoryEnv env;
  UndoLog log("club/GOLF.UNDO", env);
  EXPECT_EQ(add(env, log,
                entry_named("EVIL\nFORGED\x1b[2J\xC2\x9B"
                            "1m\x7F")),
            std::vector<std::string>{"EVIL FORGED [2J  1m "});
}

TEST(UndoLog, ALogThatIsNotSoundIsReportedAndStartedAgain) {
  MemoryEnv env;
  UndoLog log("club/GOLF.UNDO", env);
  add(env, log, entry_named("one"));
  add(env, log, entry_named("two"));
  log.close();
  std::string sound = env.files()["GOLF.UNDO"];
  for (size_t cut = 1; cut < sound.size(); ++cut) {
    UndoLogContents contents = decode_undo_log(sound.substr(0, cut));
    if (cut == 16 || cut == sound.size() - (sound.size() - 16) / 2) {
      EXPECT_EQ(contents.problem, "") << cut;  // the header alone, or one entry whole
      continue;
    }
    EXPECT_NE(contents.problem, "") << cut;
  }
  std::string flipped = sound;
  flipped.back() ^= 1;
  EXPECT_EQ(decode_undo_log(flipped).entries.size(), 0u);  // the newest is damaged
  EXPECT_NE(decode_undo_log(flipped).damage, "");
  MemoryEnv damaged({{"GOLF.UNDO", flipped.substr(0, flipped.size() - 3)}});
  UndoLog started_again("club/GOLF.UNDO", damaged);
  EXPECT_EQ(add(damaged, started_again, entry_named("three")), std::vector<std::string>{"three"});
}

// A damaged old entry (its checksum fails, its length still leads on)
// blocks nothing newer: those units can be taken back, and the next entry
// drops it and every older one, so the log is sound again.
TEST(UndoLog, ADamagedOldEntryLeavesTheNewerOnesAndTheNextEntryDropsIt) {
  MemoryEnv env;
  UndoLog log("club/GOLF.UNDO", env);
  for (const char* what : {"one", "two", "three"}) add(env, log, entry_named(what));
  log.close();
  std::string bytes = env.files()["GOLF.UNDO"];
  bytes[16 + 8 + 10] ^= 0x20;  // inside the body of "one"
  UndoLogContents read = decode_undo_log(bytes);
  EXPECT_EQ(read.problem, "");
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].entry.what, "two");
  EXPECT_EQ(read.damage,
            "GOLF.UNDO: the unit at byte 16 is not sound: only the 2 newer units "
            "can be taken back");
  MemoryEnv damaged({{"GOLF.UNDO", bytes}});
  UndoLog next("club/GOLF.UNDO", damaged);
  EXPECT_EQ(add(damaged, next, entry_named("four")),
            (std::vector<std::string>{"two", "three", "four"}));
  EXPECT_EQ(decode_undo_log(damaged.files()["GOLF.UNDO"]).damage, "");
}

// A tail of zero bytes (a sparse file, a damaged disk) is no chain of empty
// entries: the log is not sound and starts again, read in bounded time.
TEST(UndoLog, AZeroTailIsNotAChainOfEmptyEntries) {
  MemoryEnv env;
  UndoLog log("club/GOLF.UNDO", env);
  add(env, log, entry_named("one"));
  log.close();
  std::string bytes = env.files()["GOLF.UNDO"] + std::string(4096, '\0');
  EXPECT_NE(decode_undo_log(bytes).problem, "");
  MemoryEnv zeroed({{"GOLF.UNDO", bytes}});
  UndoLog next("club/GOLF.UNDO", zeroed);
  EXPECT_EQ(add(zeroed, next, entry_named("two")), std::vector<std::string>{"two"});
}

}  // namespace
}  // namespace golf
