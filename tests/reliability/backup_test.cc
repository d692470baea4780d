// Backups that cannot lie: a backup killed at any of its changes leaves no
// folder under a final name that is not whole, and restore refuses every
// folder that is not a whole backup, never touching the club then.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "database/club_backup.h"
#include "database/club_files.h"
#include "support/course.h"
#include "support/kills.h"
#include "support/memory_env.h"
#include "support/records.h"
#include "support/season.h"
#include "support/session.h"
#include "tools/backup_tool.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// The club files of `folder` as they stand (an empty one as none).
Files files_in(const std::string& folder) {
  return club_files(Env::posix(), folder);
}

// A club with every club file. SMITH's history_head 1 points at the single GOLFHIST entry, which
// the Check case relies on when it removes GOLFHIST.
void make_club(const TempFolder& folder) {
  folder.write("GOLFDATA",
               player_file({{.name = "SMITH", .games = 1, .history_head = 1}, {.name = "JONES"}}));
  folder.write("GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 0}));
  folder.write("GOLFCLUB", club_record());
  folder.write("GOLF.INX", le16(3) + le16(3) + le16(2));
  folder.write("GOLFPOST", "        01/05/93\n");
  folder.write("LPT1.TXT", "\fA PAGE\n");
}

TEST(Backup, AKillAtAnyChangeLeavesNoFinalFolderThatIsNotWhole) {
  // Every change a backup makes: writes, flushes, folders made, renames.
  size_t changes = 0;
  {
    TempFolder club, parent;
    make_club(club);
    // One uninterrupted run counts the changes. The loop below then kills a fresh run before each
    // change number in turn.
    changes = changes_made([&](Env& env) { backup_tool(env, club.path(), parent.path()); });
  }
  ASSERT_GT(changes, 10u);
  int whole = 0, incomplete = 0;
  for (size_t n = 1; n <= changes; ++n) {
    TempFolder club, parent;
    make_club(club);
    Files before = files_in(club.path());
    ASSERT_TRUE(
        killed_before_change(n, [&](Env& env) { backup_tool(env, club.path(), parent.path()); }))
        << "change " << n;
    for (const std::string& name : Env::posix().list_folder(parent.path())) {
      std::string folder = parent.path() + "/" + name;
      std::vector<std::string> problems = verify_backup(Env::posix(), folder);
      // Any name ending in .incomplete must fail verify_backup; any other name must verify and
      // match the club exactly.
      if (name.ends_with(".incomplete")) {
        EXPECT_FALSE(problems.empty()) << "change " << n << ": " << name << " passes";
        ++incomplete;
      } else {
        // The message is built only when the expectation fails, and problems is non-empty then, so
        // problems[0] exists.
        EXPECT_TRUE(problems.empty()) << "change " << n << ": " << name << ": " << problems[0];
        EXPECT_EQ(files_in(folder), before) << "change " << n;
        ++whole;
      }
    }
    // Whichever change is killed, the club folder keeps the files it had.
    EXPECT_EQ(files_in(club.path()), before) << "change " << n;
  }
  // At least one kill must land while a folder is still incomplete, or refusal would never be
  // exercised.
  EXPECT_GT(incomplete, 0);
  std::printf("%zu kills: %d incomplete folders refused, %d whole backups\n", changes, incomplete,
              whole);
}

TEST(Restore, RefusesAnythingButAWholeBackupAndLeavesTheClubAsItWas) {
  TempFolder original;
  make_club(original);
  TempFolder medium;
  // One sound backup is made; each case below spoils a fresh copy of it.
  Backup made = backup_club(Env::posix(), original.path(), medium.path());
  ASSERT_TRUE(made.problems.empty());

  struct Case {
    const char* what;
    std::function<void(const std::string& copy)> spoil;
    const char* said;
  };
  // Writes bytes as the whole file, creating it when absent.
  auto overwrite = [](const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  const Case cases[] = {
      {"no manifest", [](const std::string& c) { unlink((c + "/MANIFEST").c_str()); },
       "MANIFEST: missing (an incomplete backup)"},
      {"a file changed",
       [&](const std::string& c) { overwrite(c + "/GOLFPOST", "        01/05/94\n"); },
       "GOLFPOST: not the file the manifest names"},
      {"a file missing", [](const std::string& c) { unlink((c + "/GOLFHIST").c_str()); },
       "GOLFHIST: missing"},
      {"a link in it",
       [](const std::string& c) {
         unlink((c + "/GOLFPOST").c_str());
         symlink("/etc/hostname", (c + "/GOLFPOST").c_str());
       },
       "GOLFPOST: not a regular file"},
      {"a stranger in it", [&](const std::string& c) { overwrite(c + "/NOTES", "x"); },
       "NOTES: not a club file"},
      {"a manifest of nothing",
       [&](const std::string& c) {
         // Every club file goes, GOLFDATA returns empty and the manifest keeps only its first
         // line, so the folder holds a file the manifest does not list.
         for (const std::string& name : club_file_names()) unlink((c + "/" + name).c_str());
         overwrite(c + "/GOLFDATA", "");
         overwrite(c + "/MANIFEST", "golf backup manifest 1\n");
       },
       "GOLFDATA: not in the manifest"},
  };
  for (const Case& c : cases) {
    TempFolder copy;
    for (const std::string& name : Env::posix().list_folder(made.folder))
      copy.write(name, read_all(*Env::posix().open_to_read(made.folder + "/" + name)));
    c.spoil(copy.path());
    TempFolder club;
    // The target club differs from the backup, so any partial restore would show in files_in.
    club.write("GOLFDATA", player_file({{.name = "SOMEONE ELSE"}}));
    Files theirs = files_in(club.path());
    SessionResult run = run_binary(club, "", {"restore", copy.path(), "--replace"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_THAT(run.screen, HasSubstr(c.said)) << c.what;
    EXPECT_THAT(run.screen, HasSubstr("THE BACKUP IS NOT SOUND: NOTHING RESTORED")) << c.what;
    EXPECT_EQ(files_in(club.path()), theirs) << c.what;
    // No backups folder means restore did not even save the club before refusing.
    EXPECT_FALSE(club.exists("backups")) << c.what;
  }

  // A restore from nowhere leaves nothing behind in a folder without a club.
  TempFolder empty;
  EXPECT_EQ(run_binary(empty, "", {"restore", empty.file("nowhere")}).status, 1);
  EXPECT_TRUE(Env::posix().list_folder(empty.path()).empty());
}

TEST(Restore, ReplacingSavesTheClubFilesFirst) {
  TempFolder original;
  make_club(original);
  TempFolder medium;
  Backup made = backup_club(Env::posix(), original.path(), medium.path());
  TempFolder club;
  club.write("GOLFDATA", player_file({{.name = "SOMEONE ELSE"}}));
  Files theirs = files_in(club.path());
  // --replace with a sound backup succeeds after first saving the current club into backups.
  SessionResult run = run_binary(club, "", {"restore", made.folder, "--replace"});
  EXPECT_EQ(run.status, 0) << run.screen;
  EXPECT_THAT(run.screen, ::testing::ContainsRegex("CLUB FILES SAVED IN backups/golf-backup-"));
  EXPECT_EQ(files_in(club.path()), files_in(original.path()));
  std::vector<std::string> saved = Env::posix().list_folder(club.file("backups"));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(verify_backup(Env::posix(), club.file("backups/" + saved[0])).empty());
  // The saved copy verifies and holds the files the club had before the restore.
  EXPECT_EQ(files_in(club.file("backups/" + saved[0])), theirs);
}

TEST(AutomaticBackup, BeforeTheYearClearTheClubIsSavedAndTheTenNewestKept) {
  TempFolder club;
  make_club(club);
  Files before = files_in(club.path());
  ASSERT_EQ(mkdir(club.file("backups").c_str(), 0755), 0);
  // These twelve folders are empty, so after the clear only the new backup can match the club's
  // files.
  for (int i = 10; i < 22; ++i)  // twelve older ones, complete by their names
    ASSERT_EQ(
        mkdir(club.file("backups/golf-backup-2020-01-01-00" + std::to_string(i)).c_str(), 0755), 0);
  SessionResult run = run_binary(club, "2\nY\n");
  EXPECT_EQ(run.status, 0);
  // A backup that succeeds adds no BACKUP: line to the screen.
  EXPECT_THAT(run.screen, ::testing::Not(HasSubstr("BACKUP:")));
  std::vector<std::string> kept = Env::posix().list_folder(club.file("backups"));
  // Twelve old folders plus the new backup are cut to ten.
  EXPECT_EQ(kept.size(), 10u);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(files_in(club.file("backups/" + kept.back())), before);
  EXPECT_FALSE(club.exists("GOLFHIST"));  // and the clear went on
}

TEST(AutomaticBackup, ABackupThatCannotBeMadeIsSaidAndTheClearGoesOn) {
  TempFolder club;
  make_club(club);
  // A file named backups stands where the folder would be, so the backup cannot be made.
  club.write("backups", "a file where the folder would be");
  SessionResult run = run_binary(club, "2\nY\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.screen, HasSubstr("BACKUP: backups: not a folder\n"));
  // The failure is reported, but the year clear still removes GOLFHIST.
  EXPECT_FALSE(club.exists("GOLFHIST"));
}

TEST(Check, AMissingHistoryThatPlayersPointIntoIsAProblem) {
  TempFolder club;
  make_club(club);
  unlink(club.file("GOLFHIST").c_str());
  SessionResult check = run_binary(club, "", {"check"});
  EXPECT_EQ(check.status, 1);
  // Record 2 is SMITH, whose history_head 1 now points into a file that no longer exists.
  EXPECT_THAT(check.screen,
              HasSubstr("GOLFHIST: missing, while player record 2 points to entry 1"));
}

}  // namespace
}  // namespace golf::testing
