/*
 * Checks the journal that records groups of file changes (units) before they are made.
 * `encode_unit` turns a unit into bytes, and `decode_journal` reads a run of those bytes back. It
 * keeps only the whole, undamaged units that name files in the known list, and it flags anything
 * left over as a torn tail. `Journal` works over a `MemoryEnv`: `recover` applies the committed
 * units to the club's files and then empties the journal. `append` either adds a whole unit or
 * leaves the journal exactly as it was.
 */
#include "storage/journal.h"

#include <gtest/gtest.h>

#include "storage/file_error.h"
#include "support/memory_env.h"

namespace golf {
namespace {

using testing::Files;
using testing::MemoryEnv;

const std::vector<std::string> kKnown = {"GOLFDATA", "GOLFPOST"};

// Going by the recovery test, a change is kind, file, offset, bytes. This unit overwrites GOLFDATA
// from offset 132 with 132 'a' bytes and writes one line at the start of GOLFPOST. kSecond
// truncates GOLFDATA to 132 and removes GOLFPOST.
const Unit kFirst = {{FileChange::Kind::kWrite, "GOLFDATA", 132, std::string(132, 'a')},
                     {FileChange::Kind::kWrite, "GOLFPOST", 0, "A LINE\n"}};
const Unit kSecond = {{FileChange::Kind::kTruncate, "GOLFDATA", 132, {}},
                      {FileChange::Kind::kRemove, "GOLFPOST", 0, {}}};

TEST(Journal, EveryCutOfTheJournalKeepsTheWholeUnitsBeforeIt) {
  std::string first = encode_unit(kFirst);
  std::string both = first + encode_unit(kSecond);
  // Every prefix is tried. A cut exactly at the end of a unit is clean, so lengths 0, first.size()
  // and both.size() are the only ones not torn.
  for (size_t length = 0; length <= both.size(); ++length) {
    JournalContents contents = decode_journal(both.substr(0, length), kKnown);
    size_t expected = length == both.size() ? 2 : length >= first.size() ? 1 : 0;
    ASSERT_EQ(contents.units.size(), expected) << length;
    EXPECT_EQ(contents.torn_tail, length != 0 && length != first.size() && length != both.size());
    if (expected >= 1) {
      EXPECT_EQ(contents.units[0], kFirst);
    }
    if (expected == 2) {
      EXPECT_EQ(contents.units[1], kSecond);
    }
  }
}

TEST(Journal, DamageAndUnknownFilesEndTheUnitsApplied) {
  std::string second = encode_unit(kSecond);
  for (size_t at = 0; at < second.size(); ++at) {
    std::string damaged = encode_unit(kFirst) + second;
    // Flips one bit of a single byte in the second unit. Whatever byte is hit, the first unit
    // survives and the second is dropped as a torn tail.
    damaged[damaged.size() - second.size() + at] ^= 0x20;
    JournalContents contents = decode_journal(damaged, kKnown);
    EXPECT_EQ(contents.units.size(), 1u) << at;
    EXPECT_TRUE(contents.torn_tail);
  }
  // A journal never names a file outside the club's own.
  Unit elsewhere = {{FileChange::Kind::kWrite, "../elsewhere", 0, "x"}};
  // The name is not in kKnown, so the whole unit is refused.
  EXPECT_TRUE(decode_journal(encode_unit(elsewhere), kKnown).units.empty());
}

TEST(Journal, RecoveryAppliesCommittedUnitsOnceAndEmptiesTheJournal) {
  Files start = {{"GOLFDATA", std::string(264, 'z')}, {"GOLFPOST", "OLD\n"}};
  // The first unit whole plus the first 9 bytes of the second. Only the first is applied: 264 'z'
  // bytes become 132 'z' followed by the 132 'a' written at offset 132.
  start["GOLF.JNL"] = encode_unit(kFirst) + encode_unit(kSecond).substr(0, 9);  // torn tail
  MemoryEnv env(start);
  Journal journal(env, "club", kKnown);
  EXPECT_EQ(journal.recover().units_applied, 1);
  Files after = env.files();
  EXPECT_EQ(after["GOLFDATA"], std::string(132, 'z') + std::string(132, 'a'));
  EXPECT_EQ(after["GOLFPOST"], "A LINE\n");
  EXPECT_EQ(after["GOLF.JNL"], "");
  // What the recovery left is on the disk: a power cut now loses nothing.
  EXPECT_EQ(env.after_power_cut(MemoryEnv::Cut::kDropUnflushed), after);

  // Applied again from the start, the same unit changes nothing.
  Files twice = start;
  twice["GOLFDATA"] = after["GOLFDATA"];
  twice["GOLFPOST"] = after["GOLFPOST"];
  MemoryEnv again(twice);
  Journal(again, "club", kKnown).recover();
  EXPECT_EQ(again.files(), after);
}

TEST(Journal, AUnitThatCannotBeAppendedWholeIsTakenBack) {
  MemoryEnv env;
  Journal journal(env, "club", kKnown);
  journal.open();
  journal.append(kFirst);
  int64_t size = journal.size();
  // Fails the next operation with a full disk after part of the write lands. The journal's size
  // and its bytes must both return to what they were after the first unit.
  env.fail_operation(1, ENOSPC);  // the write: half of it lands, then it fails
  EXPECT_THROW(journal.append(kSecond), FileError);
  EXPECT_EQ(journal.size(), size);
  EXPECT_EQ(env.files()["GOLF.JNL"].size(), static_cast<size_t>(size));
}

}  // namespace
}  // namespace golf
