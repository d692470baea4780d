/*
 * Checks that a unit of work leaves the record files either as before it or as after it. The kill
 * check first runs the work whole on a copy to count its changes. It then runs it on a fresh copy
 * killed before each change n in turn, recovers, and compares. The power-cut check does the same
 * in memory. It snapshots power cuts after every operation of a full run, fails each operation in
 * turn, and recovers and compares every snapshot.
 */
#include "support/whole_or_absent.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "database/club_files.h"
#include "database/club_undo.h"
#include "storage/file_error.h"
#include "support/kills.h"
#include "support/season.h"
#include "support/temp_folder.h"

namespace golf::testing {

void copy_club(const std::string& from, const std::string& to) {
  for (const std::string& name : club_file_names()) {
    std::string path = from + "/" + name;
    if (!Env::posix().exists(path)) continue;
    // Each file present in `from` is written whole at offset 0 to the same name in `to`.
    Env::posix().open(to + "/" + name)->write(0, read_all(*Env::posix().open_to_read(path)));
  }
}

void expect_every_kill_whole_or_absent(
    const std::string& club, const std::function<void(Env& env, const std::string& folder)>& work) {
  Files before = record_files(Env::posix(), club);
  // The changes of the whole unit, and the files after it.
  TempFolder whole;
  copy_club(club, whole.path());
  // The whole run gives the number of kill points. The ASSERTs stop the test if the work changed
  // nothing or made four changes or fewer.
  size_t changes = changes_made([&](Env& env) { work(env, whole.path()); });
  Files after = record_files(Env::posix(), whole.path());
  ASSERT_NE(before, after);
  ASSERT_GT(changes, 4u);
  int absent = 0;
  // Each kill point starts from a fresh copy of the club, so no killed run affects the next.
  for (size_t n = 1; n <= changes; ++n) {
    TempFolder folder;
    copy_club(club, folder.path());
    // killed_before_change must report that the kill actually happened at change n.
    ASSERT_TRUE(killed_before_change(n, [&](Env& env) { work(env, folder.path()); }))
        << "change " << n;
    recover(Env::posix(), folder.path());
    Files records = record_files(Env::posix(), folder.path());
    EXPECT_TRUE(records == before || records == after) << "killed before change " << n;
    absent += records == before;
    // After recovery, the undo log must also read back without a problem at every kill point.
    EXPECT_EQ(read_undo_log(Env::posix(), folder.path()).problem, "") << "change " << n;
  }
  EXPECT_GT(absent, 0);  // killed before the journal held it
  std::printf("%zu kill points: %d absent, %zu whole\n", changes, absent,
              changes - static_cast<size_t>(absent));
}

void expect_every_power_cut_whole_or_absent(const Files& season, const std::string& folder,
                                            const std::function<void(Env& env)>& work) {
  MemoryEnv first(season);
  Files before = record_files(first, folder);
  std::vector<Files> cuts;
  MemoryEnv env(season);
  // Each operation of the full run adds two snapshots: one dropping unflushed data, and one
  // keeping a random subset seeded by the operation number.
  env.after_operation = [&](long n) {
    cuts.push_back(env.after_power_cut(MemoryEnv::Cut::kDropUnflushed));
    cuts.push_back(env.after_power_cut(MemoryEnv::Cut::kRandomSubset, static_cast<unsigned>(n)));
  };
  work(env);
  // The hook is cleared before the final read, so that read adds no snapshots.
  env.after_operation = nullptr;
  Files after = record_files(env, folder);
  ASSERT_NE(before, after);
  long operations = env.operations();
  for (long n = 1; n <= operations; ++n) {
    MemoryEnv failing(season);
    // Odd-numbered operations fail with EIO and even-numbered ones with ENOSPC.
    failing.fail_operation(n, n % 2 ? EIO : ENOSPC);
    bool failed = false, kept = false;
    try {
      work(failing);
    } catch (const KeptInJournal&) {
      failed = kept = true;
    } catch (const FileError&) {
      failed = true;
    }
    // Said as failed: nothing stored; said as stored: all of it.
    MemoryEnv as_left(failing.files());
    recover(as_left, folder);
    // A run that didn't throw is not compared here; its torn cut below is checked with the rest.
    if (failed) {
      EXPECT_EQ(record_files(as_left, folder), kept ? after : before) << "operation " << n;
    }
    // Every failing run also adds a cut that tears its last write.
    cuts.push_back(failing.after_power_cut(MemoryEnv::Cut::kTearLast));
  }
  for (size_t c = 0; c < cuts.size(); ++c) {
    // Each cut is recovered from its own copy, and must end whole or absent with a sound undo log.
    MemoryEnv next(cuts[c]);
    recover(next, folder);
    Files records = record_files(next, folder);
    EXPECT_TRUE(records == before || records == after) << "cut " << c;
    EXPECT_EQ(read_undo_log(next, folder).problem, "") << "cut " << c;
  }
  std::printf("%ld operations failed in turn, %zu power cuts\n", operations, cuts.size());
}

}  // namespace golf::testing
