// The club tools of the command line, run as build/golf: usage and exit
// statuses, check on a sound club and on each kind of damage, export read
// back as CSV, backup and restore, and the lock.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "database/club_backup.h"
#include "database/club_check.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "support/course.h"
#include "support/csv.h"
#include "support/records.h"
#include "support/session.h"
#include "text/format.h"
#include "tools/backup_tool.h"
#include "tools/check_tool.h"
#include "tools/club_export.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// The files snapshotted before and after a tool runs. GOLF.JNL is left out and compared on its own
// where it matters.
const char* const kFiles[] = {"GOLFDATA", "GOLFHIST", "GOLFCLUB",
                              "GOLF.INX", "GOLFPOST", "LPT1.TXT"};

// Only files that exist get an entry, so a missing file and an empty one differ and two snapshots
// compare with ==.
std::map<std::string, std::string> files_of(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const char* name : kFiles)
    if (folder.exists(name)) files[name] = folder.read(name);
  return files;
}

// A sound club: three players, two with a history, a course, a fresh index.
void make_club(const TempFolder& folder) {
  // Three players make a 528-byte file, four 132-byte records, so a first record comes ahead of
  // the players; the messages below call SMITH player record 2. SMITH's chain starts at history
  // entry 1, O"NEIL's at entry 2, and ADAMS has none.
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 3, .history_head = 1},
                                        {.name = "O\"NEIL, JR", .history_head = 2},
                                        {.name = "ADAMS"}}));
  // The last value of each entry is the next entry in its chain. SMITH's chain runs 1 then 3;
  // entry 2 ends O"NEIL's chain with 0. The three 33-byte entries make 99 bytes.
  folder.write("GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 3}) +
                               encode_history({"01/06/93", "AWAY, \"THE\"", -2, 0}) +
                               encode_history({"01/12/93", "PINE VALLEY", 90, 0}));
  folder.write("GOLFCLUB", club_record());
  // Four little-endian 16-bit values. The last three, 4, 3 and 2, list ADAMS, O"NEIL and SMITH,
  // the players in name order.
  folder.write("GOLF.INX", le16(4) + le16(4) + le16(3) + le16(2));
}

// A wrong or unknown command exits with status 2 after one usage line; help and version exit with
// 0.
TEST(Tools, UsageVersionAndHelp) {
  TempFolder folder;
  SessionResult version = run_binary(folder, "", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.screen, ::testing::MatchesRegex("golf [0-9.]+\n"));
  for (const char* asked : {"--help", "-h"}) {
    SessionResult help = run_binary(folder, "", {asked});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.screen, HasSubstr("golf check"));
  }
  // The wrong calls: export without what to export, export of an unknown kind, and check with an
  // extra argument.
  for (std::vector<std::string> wrong :
       {std::vector<std::string>{"export"}, {"export", "scores"}, {"check", "x"}}) {
    SessionResult run = run_binary(folder, "", wrong);
    EXPECT_EQ(run.status, 2) << wrong[0];
    EXPECT_THAT(run.screen, ::testing::MatchesRegex("usage: golf [^\n]*\n"));
  }
  SessionResult unknown = run_binary(folder, "", {"chek"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.screen,
              ::testing::MatchesRegex("golf: unknown command 'chek'\nusage: golf [^\n]*\n"));
  EXPECT_FALSE(folder.exists("GOLFDATA"));  // nothing made
}

// check only reads: a snapshot taken before and after the run must match.
TEST(Tools, CheckPassesASoundClubAndChangesNothing) {
  TempFolder folder;
  make_club(folder);
  auto before = files_of(folder);
  SessionResult run = run_binary(folder, "", {"check"});
  EXPECT_EQ(run.screen, "CLUB FILES OK\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(files_of(folder), before);
}

// One kind of damage: make alters a freshly built club, and reported is the line check must print
// for it.
struct Damage {
  const char* kind;
  std::function<void(const TempFolder&)> make;
  const char* reported;
};

// The byte counts follow from make_club: 528 + 5 = 533 and 99 + 1 = 100.
TEST(Tools, CheckReportsEachKindOfDamageAndRepairsNothing) {
  const Damage damages[] = {
      {"player file not whole records",
       [](const TempFolder& f) { f.write("GOLFDATA", f.read("GOLFDATA") + "12345"); },
       "GOLFDATA: 533 bytes is not a whole number of 132-byte records"},
      {"history not whole records",
       [](const TempFolder& f) { f.write("GOLFHIST", f.read("GOLFHIST") + "1"); },
       "GOLFHIST: 100 bytes is not a whole number of 33-byte records"},
      {"control record out of range",
       [](const TempFolder& f) {
         // Bytes 120..121 of the first record hold the count checked against 0..4; 9 is out of
         // range.
         std::string data = f.read("GOLFDATA");
         data.replace(120, 2, le16(9));
         f.write("GOLFDATA", data);
       },
       "sorted count 9 lies outside 0..4"},
      {"chain past the file",
       [](const TempFolder& f) {
         // Keeps entries 1 and 2 (66 bytes) and replaces entry 3, SMITH's second, with one linking
         // to entry 7, past the three entries.
         f.write("GOLFHIST", f.read("GOLFHIST").substr(0, 66) + encode_history({"D", "C", 1, 7}));
       },
       "the chain of player record 2 points to entry 7, past the file's 3"},
      {"chain loops",
       [](const TempFolder& f) {
         // Entry 3 now links back to entry 1, the head of the same chain, so following the chain
         // would never end.
         f.write("GOLFHIST", f.read("GOLFHIST").substr(0, 66) + encode_history({"D", "C", 1, 1}));
       },
       "the chain of player record 2 loops back to entry 1"},
      {"chains share entries",
       [](const TempFolder& f) {
         std::string data = f.read("GOLFDATA");
         // Bytes 122..123 of the fourth record, ADAMS's, hold his chain head; 3 makes his chain
         // start inside SMITH's.
         data.replace(3 * 132 + 122, 2, le16(3));  // ADAMS's head: SMITH's second entry
         f.write("GOLFDATA", data);
       },
       "the chain of player record 4 shares entry 3 with player record 2"},
      {"index entry out of range",
       [](const TempFolder& f) { f.write("GOLF.INX", le16(4) + le16(4) + le16(9) + le16(2)); },
       "GOLF.INX: entry 3 names no player record"},
      {"index out of order",
       [](const TempFolder& f) { f.write("GOLF.INX", le16(4) + le16(2) + le16(3) + le16(4)); },
       "GOLF.INX: entry 4 is out of name order"},
      {"course file cut short",
       [](const TempFolder& f) { f.write("GOLFCLUB", club_record().substr(0, 30)); },
       "GOLFCLUB: 30 bytes, not one 56-byte record"},
      {"course total not the sum",
       [](const TempFolder& f) { f.write("GOLFCLUB", club_record().substr(0, 54) + le16(70)); },
       "GOLFCLUB: the par total 70 is not the sum of the pars, 72"},
      {"journal with a torn tail", [](const TempFolder& f) { f.write("GOLF.JNL", "GJU1\x05"); },
       "GOLF.JNL: a torn tail of 5 bytes"},
  };
  // Each kind of damage gets its own fresh folder, so one fault can never hide or cause another's
  // report.
  for (const Damage& damage : damages) {
    TempFolder folder;
    make_club(folder);
    damage.make(folder);
    auto before = files_of(folder);
    // GOLF.JNL is not in kFiles, so it is compared apart; an absent journal counts as empty.
    std::string journal = folder.exists("GOLF.JNL") ? folder.read("GOLF.JNL") : "";
    SessionResult run = run_binary(folder, "", {"check"});
    EXPECT_EQ(run.status, 1) << damage.kind;
    // The trailing newline makes the message match a whole line, not the start of a longer one.
    EXPECT_THAT(run.screen, HasSubstr(std::string(damage.reported) + "\n")) << damage.kind;
    EXPECT_THAT(run.screen, ::testing::Not(HasSubstr("CLUB FILES OK"))) << damage.kind;
    EXPECT_EQ(files_of(folder), before) << damage.kind;
    EXPECT_EQ(folder.exists("GOLF.JNL") ? folder.read("GOLF.JNL") : "", journal) << damage.kind;
  }
}

// The rows `golf export what` writes for the club of make_club.
std::vector<std::vector<std::string>> exported(const TempFolder& folder, const std::string& what) {
  // Builds the club itself, so callers pass an empty folder. A failed run is reported, but its
  // output is still parsed.
  make_club(folder);
  SessionResult run = run_binary(folder, "", {"export", what});
  EXPECT_EQ(run.status, 0);
  return read_csv(run.screen);
}

TEST(Tools, ExportPlayersGivesEveryStoredField) {
  TempFolder folder;
  auto rows = exported(folder, "players");
  // A heading row and three players; the first record of GOLFDATA is not a player and is not
  // exported.
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string>& header = rows[0];
  // Seven single fields, ten last-ten scores, eighteen over-par totals, eighteen round-robin
  // values, and four more: handicap, history_head, active and wins.
  ASSERT_EQ(header.size(), 7u + 10 + 18 + 18 + 4);
  auto column = [&](const std::string& name) {
    auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<size_t>(at - header.begin());
  };
  std::string data = folder.read("GOLFDATA");
  // An empty slot (no score, no best, no handicap) is an empty cell.
  auto cell = [](int16_t value, int16_t sentinel) {
    // The sentinel is 99 for the bests and -99 for the last ten and the handicap.
    return value == sentinel ? std::string() : std::to_string(value);
  };
  for (int r = 2; r <= 4; ++r) {
    // rows[0] is the heading and record 2 is the first player, so record r is at r - 1.
    const std::vector<std::string>& row = rows[static_cast<size_t>(r - 1)];
    ASSERT_EQ(row.size(), header.size());
    PlayerFixture p = decode_player(data, r);
    EXPECT_EQ(row[column("record")], std::to_string(r));
    // Stored names are padded with blanks; the CSV drops only trailing ones. For an all-blank
    // name, npos + 1 wraps to 0 and the name is empty.
    std::string name = p.name.substr(0, p.name.find_last_not_of(' ') + 1);
    EXPECT_EQ(row[column("name")], name);
    EXPECT_EQ(row[column("average")], std::to_string(p.average));
    EXPECT_EQ(row[column("prev_average")], std::to_string(p.prev_average));
    EXPECT_EQ(row[column("year_best")], cell(p.year_best, 99));
    EXPECT_EQ(row[column("best")], cell(p.best, 99));
    EXPECT_EQ(row[column("games")], std::to_string(p.games));
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(row[column("last10_" + std::to_string(i + 1))], cell(p.last10[i], -99));
    for (int h = 0; h < 18; ++h) {
      EXPECT_EQ(row[column("over_par_total_hole_" + std::to_string(h + 1))],
                std::to_string(p.over_par_totals[h]));
      EXPECT_EQ(row[column("round_robin_hole_" + std::to_string(h + 1))],
                std::to_string(p.round_robin[h]));
    }
    EXPECT_EQ(row[column("handicap")], cell(p.handicap, -99));
    EXPECT_EQ(row[column("history_head")], std::to_string(p.history_head));
    EXPECT_EQ(row[column("active")], std::string(1, p.active));
    EXPECT_EQ(row[column("wins")], std::to_string(p.wins));
  }
}

// Rows follow each chain, so SMITH's entries 1 and 3 become his rounds 1 and 2. Home over_par is
// gross minus 72: 95 gives 23 and 90 gives 18.
TEST(Tools, ExportHistoryInChainOrderWithNames) {
  TempFolder folder;
  auto rows = exported(folder, "history");
  using Row = std::vector<std::string>;
  // Home rounds hold the gross (par 72 here), away ones their score over par.
  EXPECT_EQ(rows,
            (std::vector<Row>{
                {"player_record", "player", "entry", "date", "club", "score", "kind", "over_par"},
                {"2", "SMITH", "1", "01/05/93", "PINE VALLEY", "95", "home", "23"},
                {"2", "SMITH", "2", "01/12/93", "PINE VALLEY", "90", "home", "18"},
                {"3", "O\"NEIL, JR", "1", "01/06/93", "AWAY, \"THE\"", "-2", "away", "-2"}}));
}

TEST(Tools, BackupThenRestoreGivesTheSameFiles) {
  TempFolder folder;
  make_club(folder);
  run_binary(folder, typed({"9", "N", "8"}));  // a printout and a log too
  // Taken after the interactive run, so the printout and log it made are part of what must come
  // back.
  auto original = files_of(folder);
  TempFolder backups;
  SessionResult backup = run_binary(folder, "", {"backup", backups.path()});
  EXPECT_EQ(backup.status, 0);
  ASSERT_THAT(backup.screen, HasSubstr("BACKUP IN " + backups.path() + "/golf-backup-"));
  // The backup folder's path is the first screen line after the 10-character "BACKUP IN " prefix.
  std::string copy = backup.screen.substr(10, backup.screen.find('\n') - 10);

  TempFolder elsewhere;
  // elsewhere holds no club, so the restore needs no --replace.
  SessionResult restored = run_binary(elsewhere, "", {"restore", copy});
  EXPECT_EQ(restored.status, 0) << restored.screen;
  EXPECT_EQ(files_of(elsewhere), original);

  // Over club files only when asked to.
  TempFolder other;
  other.write("GOLFDATA", player_file({{.name = "SOMEONE ELSE"}}));
  auto theirs = files_of(other);
  // other already holds a club. Without --replace, restore exits with 1, names the option, and
  // leaves every file as it was.
  SessionResult refused = run_binary(other, "", {"restore", copy});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.screen, HasSubstr("--replace"));
  EXPECT_EQ(files_of(other), theirs);
  EXPECT_EQ(run_binary(other, "", {"restore", copy, "--replace"}).status, 0);
  EXPECT_EQ(files_of(other), original);

  // A damaged copy is not restored.
  TempFolder damaged;
  damaged.write("GOLFDATA", "not a player file");
  // A GOLFDATA that is not whole 132-byte records makes the copy damaged. Restoring it fails even
  // with --replace, and other keeps the club just restored.
  EXPECT_EQ(run_binary(other, "", {"restore", damaged.path(), "--replace"}).status, 1);
  EXPECT_EQ(files_of(other), original);
}

TEST(Tools, EveryToolWaitsForNoRunAndChangesNothingWhileOneHoldsTheFiles) {
  TempFolder folder;
  make_club(folder);
  auto before = files_of(folder);
  int held = open(folder.file("GOLFDATA").c_str(), O_RDWR);
  // An exclusive flock on GOLFDATA, the way a running program holds it. Each tool must fail at
  // once with status 1 rather than wait, including those that would write.
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // as a running program holds it
  TempFolder backups;
  for (std::vector<std::string> tool : {std::vector<std::string>{"check"},
                                        {"export", "players"},
                                        {"backup", backups.path()},
                                        {"restore", backups.path(), "--replace"},
                                        {"print", "1"},
                                        {"undo", "--yes"},
                                        {"undo", "--list"},
                                        {"correct", "1", "--drop", "--yes"},
                                        {"correct", "--list"}}) {
    SessionResult run = run_binary(folder, "", tool);
    EXPECT_EQ(run.status, 1) << tool[0];
    EXPECT_THAT(run.screen, HasSubstr("THE CLUB FILES ARE IN USE")) << tool[0];
  }
  // The lock is released only after every tool has run, so none of them could have slipped past
  // it.
  close(held);
  EXPECT_EQ(files_of(folder), before);
}

TEST(Tools, ToolsApplyAPendingJournalFirst) {
  TempFolder folder;
  make_club(folder);
  // One unit writing "A LINE\n" at offset 0 of GOLFPOST.
  Unit unit = {{FileChange::Kind::kWrite, "GOLFPOST", 0, "A LINE\n"}};
  folder.write("GOLF.JNL", encode_unit(unit));
  // Even a tool that only reads applies the pending unit first, then empties GOLF.JNL.
  SessionResult run = run_binary(folder, "", {"export", "history"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(folder.read("GOLFPOST"), "A LINE\n");
  EXPECT_EQ(folder.read("GOLF.JNL"), "");
}

}  // namespace
}  // namespace golf::testing

namespace golf::testing {
namespace {

// The real file system, where every file in `folder` is on a medium that
// cannot be written: opening one to write is refused as a write-protected
// stick refuses it.
class WriteProtectedEnv : public Env {
 public:
  // The trailing slash makes protects match only paths inside the folder, not a sibling folder
  // whose name begins the same way.
  explicit WriteProtectedEnv(std::string folder) : folder_(std::move(folder) + "/") {}

  // Any open that could write inside the folder throws FileError with EROFS. Reads go through
  // open_to_read, which is never refused.
  std::unique_ptr<File> open(const std::string& path) override {
    if (protects(path)) throw FileError(path, EROFS);
    return Env::posix().open(path);
  }
  std::unique_ptr<File> open_to_read(const std::string& path) override {
    return Env::posix().open_to_read(path);
  }
  bool create_folder(const std::string& path) override {
    if (protects(path)) throw FileError(path, EROFS);
    return Env::posix().create_folder(path);
  }
  bool exists(const std::string& path) override { return Env::posix().exists(path); }
  void remove(const std::string& path) override {
    if (protects(path)) throw FileError(path, EROFS);
    Env::posix().remove(path);
  }
  void remove_folder(const std::string& path) override {
    if (protects(path)) throw FileError(path, EROFS);
    Env::posix().remove_folder(path);
  }
  // Refused if either end lies inside the folder; the error names the destination.
  bool rename(const std::string& from, const std::string& to) override {
    if (protects(from) || protects(to)) throw FileError(to, EROFS);
    return Env::posix().rename(from, to);
  }
  // Queries, listing, syncing and locking pass straight to the real file system, since none of
  // them writes a file.
  Kind kind_of(const std::string& path) override { return Env::posix().kind_of(path); }
  std::vector<std::string> list_folder(const std::string& folder) override {
    return Env::posix().list_folder(folder);
  }
  void sync_folder(const std::string& folder) override { Env::posix().sync_folder(folder); }
  std::unique_ptr<Lock> lock(const std::string& path) override { return Env::posix().lock(path); }

 private:
  bool protects(const std::string& path) const { return path.starts_with(folder_); }
  std::string folder_;
};

TEST(Tools, CheckAndExportReadAWriteProtectedClub) {
  TempFolder folder;
  make_club(folder);
  WriteProtectedEnv env(folder.path());
  // Called in-process with the protected Env, so opening any club file to write would throw
  // instead of returning 0.
  EXPECT_EQ(check_tool(env, folder.path()), 0);
  std::string csv;
  export_players(env, folder.path(), csv);
  export_history(env, folder.path(), csv);
  // O"NEIL's quote is doubled inside a quoted cell, as CSV needs.
  EXPECT_THAT(csv, HasSubstr("\"O\"\"NEIL, JR\""));
}

TEST(Tools, RestoreReadsAWriteProtectedBackup) {
  TempFolder original;
  make_club(original);
  TempFolder medium;
  // The backup is made with the real file system; only the restore reads it through the protected
  // Env.
  Backup backup = backup_club(Env::posix(), original.path(), medium.path());
  ASSERT_TRUE(backup.problems.empty());
  TempFolder club;
  WriteProtectedEnv env(medium.path());
  EXPECT_EQ(restore_tool(env, club.path(), backup.folder, false), 0);
  // The restore writes only into club, which is outside the protected medium.
  EXPECT_EQ(files_of(club), files_of(original));
}

// A GOLFDATA cut 100 bytes into its third record: the program, check and
// export all count the players alike (the part of a record counts once more
// than half of it is there).
TEST(Tools, APartRecordCountsAlikeEverywhere) {
  TempFolder folder;
  std::string players = player_file({{.name = "SMITH"}, {.name = "JONES"}});
  // 2*132 + 100 = 364 bytes: two whole records and 100 of JONES's 132 bytes. Since 100 is more
  // than half of 132, the count rounds up to three records, two of them players.
  folder.write("GOLFDATA", players.substr(0, 2 * 132 + 100));
  SessionResult run = run_binary(folder, "8\n");
  EXPECT_THAT(run.screen, HasSubstr("TOTAL MEMBERS =  2 "));
  SessionResult exported = run_binary(folder, "", {"export", "players"});
  EXPECT_EQ(exported.status, 0);
  // One heading line plus a line for each of the two players.
  EXPECT_EQ(std::count(exported.screen.begin(), exported.screen.end(), '\n'), 1 + 2);
  EXPECT_THAT(exported.screen, HasSubstr("\"JONES\""));
  SessionResult check = run_binary(folder, "", {"check"});
  // check still calls the partial record damage, though it counts it like the others do.
  EXPECT_EQ(check.screen,
            "GOLFDATA: 364 bytes is not a whole number of 132-byte records\n1 PROBLEM\n");
}

}  // namespace
}  // namespace golf::testing

namespace golf::testing {
namespace {

// Standard output holds a tool's data only; every message goes to standard
// error, one line, and a tool never ends well having done nothing.
TEST(PlainTools, DataOnStandardOutputMessagesOnStandardError) {
  TempFolder club;
  make_club(club);
  int held = open(club.file("GOLFDATA").c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // run_tool_apart keeps standard output in screen and standard error in errors.
  SessionResult locked = run_tool_apart(club, {"export", "players"});
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.screen, "");
  EXPECT_EQ(locked.errors, "THE CLUB FILES ARE IN USE\n");
  close(held);

  SessionResult csv = run_tool_apart(club, {"export", "players"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_TRUE(csv.screen.starts_with("record,name,"));
  EXPECT_EQ(csv.errors, "");

  // Five extra bytes make GOLFDATA not whole records; the report goes to standard error only.
  club.write("GOLFDATA", club.read("GOLFDATA") + "12345");  // a damaged club
  SessionResult check = run_tool_apart(club, {"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.screen, "");
  EXPECT_THAT(check.errors, ::testing::EndsWith("\n1 PROBLEM\n"));
}

TEST(PlainTools, AFolderWithoutAClubIsSaidAndNothingIsMade) {
  TempFolder empty;
  TempFolder declined;
  // An empty GOLFDATA counts as no club, just as a missing one does.
  declined.write("GOLFDATA", "");  // the creation was answered N
  for (const TempFolder* folder : {&empty, &declined}) {
    for (std::vector<std::string> tool :
         {std::vector<std::string>{"check"}, {"export", "players"}, {"backup", folder->path()}}) {
      SessionResult run = run_tool_apart(*folder, tool);
      EXPECT_EQ(run.status, 1) << tool[0];
      EXPECT_EQ(run.errors, "NO CLUB FILES IN " + folder->path() + "\n") << tool[0];
      EXPECT_EQ(run.screen, "") << tool[0];
    }
  }
  // Even after all three tools ran, the empty folder holds no file at all.
  EXPECT_TRUE(Env::posix().list_folder(empty.path()).empty());
}

TEST(PlainTools, OptionsAnywhereFullDisksSaidAndPagesListed) {
  TempFolder club;
  make_club(club);
  TempFolder medium;
  ASSERT_EQ(run_binary(club, "", {"backup", medium.path()}).status, 0);
  // The medium holds just the one backup folder, so entry 0 of the listing is it.
  std::string copy = medium.path() + "/" + Env::posix().list_folder(medium.path())[0];
  // --replace before the path works as well as after it.
  SessionResult replaced = run_tool_apart(club, {"restore", "--replace", copy});
  EXPECT_EQ(replaced.status, 0) << replaced.errors;

  // A CSV that cannot be written says why.
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  // The child sends standard output to /dev/full and standard error to .err in the club folder,
  // then runs the binary there. If chdir or exec fails, it exits with 127.
  pid_t pid = fork();
  if (pid == 0) {
    dup2(full, 1);
    if (chdir(club.path().c_str()) != 0) _exit(127);
    int errors = open(".err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errors, 2);
    execl(GOLF_BINARY, GOLF_BINARY, "export", "players", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(full);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(club.read(".err"),
            "golf: the CSV cannot be written to standard output: No space left on device\n");

  // Form feeds split the pages. Each page is listed by its first non-empty line, leading blanks
  // dropped, so the blank line after the second form feed is passed over. Nothing follows the
  // final form feed, so two pages are counted.
  club.write("LPT1.TXT", "\fFIRST PAGE\n\f\n   SECOND PAGE\nMORE\n\f");
  SessionResult listed = run_tool_apart(club, {"print", "--list"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.screen, "   1  FIRST PAGE\n   2  SECOND PAGE\n");
  SessionResult too_far = run_tool_apart(club, {"print", "3"});
  EXPECT_EQ(too_far.errors, "LPT1.TXT HAS 2 PAGES\n");
}

}  // namespace
}  // namespace golf::testing

namespace golf::testing {
namespace {

// A club of one player, SMITH, with handicap 3, in player record 2.
std::string base_club() {
  return player_file({{.name = "SMITH", .handicap = 3}});
}

TEST(ImportPlayers, ASoundFileAddsThePlayersAsIfTypedInOneUnit) {
  // The same players typed at the add-player prompt...
  TempFolder typed;
  typed.write("GOLFDATA", base_club());
  // Add players with option 5, give each name and then its handicap, end with END, then choose 8.
  SessionResult dialogue = run_binary(
      typed, "5\nJONES\n12\nWAŁĘSA, LECH\n0\nA NAME MUCH LONGER THAN EIGHTEEN\n-3\nEND\n8\n");
  ASSERT_EQ(dialogue.status, 0);
  // ...and read from a spreadsheet's CSV, with a BOM, quotes and CRLF.
  TempFolder imported;
  imported.write("GOLFDATA", base_club());
  // The empty handicap cell stands where 0 was typed. The blanks around the long name go, and the
  // closing row of two empty cells adds no one.
  imported.write("members.csv",
                 "\xEF\xBB\xBFName,Handicap\r\nJONES,12\r\n\"WAŁĘSA, LECH\",\r\n"
                 "  A NAME MUCH LONGER THAN EIGHTEEN ,-3\r\n,\r\n");
  // --check reports what an import would do and exits with 0, but writes nothing.
  SessionResult tried = run_tool_apart(imported, {"import", "players", "members.csv", "--check"});
  EXPECT_EQ(tried.status, 0);
  const std::string cut =
      "members.csv: line 4: A NAME MUCH LONGER THAN EIGHTEEN is stored as A NAME MUCH LONGER\n";
  EXPECT_EQ(tried.errors, cut + "3 PLAYERS CAN BE ADDED\n");
  EXPECT_EQ(imported.read("GOLFDATA"), base_club());  // --check adds nothing
  SessionResult run = run_tool_apart(imported, {"import", "players", "members.csv"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, cut + "3 PLAYERS ADDED\n");
  // Byte-equal to the typed file: the import stores players just as the dialogue does.
  EXPECT_EQ(imported.read("GOLFDATA"), typed.read("GOLFDATA"));
  // The program finds them.
  SessionResult found = run_binary(imported, "10\nJONES\nEND\n8\n");
  EXPECT_THAT(found.screen, HasSubstr("HISTORY FOR : JONES"));
}

// Member lists as spreadsheets save them: the delimiter of the heading line,
// headings in any case, UTF-16 with its BOM, and a file that is not UTF-8
// read as Windows-1252 (said in one line). Counts say "1 PLAYER".
TEST(ImportPlayers, ListsAsSpreadsheetsSaveThem) {
  struct Case {
    std::string file;
    std::string said;
    std::string name;  // as stored, blanks at its end left out
  };
  // UTF-16LE after an FF FE BOM: each ASCII character is followed by a zero byte, and Ö is D6 00.
  // Tabs split the cells.
  const std::string utf16 = std::string("\xFF\xFE") +
                            std::string("N\0a\0m\0e\0\t\0H\0C\0\r\0\n\0", 18) +
                            std::string(
                                "M\0\xD6\0L\0L\0E\0R\0\t\0"
                                "4\0\r\0\n\0",
                                20);
  // The Windows-1252 bytes C9 and C8 become É and È in UTF-8. The twelve Greek letters are two
  // bytes each and are cut to nine, 18 bytes, without splitting a letter.
  for (const Case& c : std::vector<Case>{
           {"name;handicap\nM\xC3\x9CLLER;4\n", "1 PLAYER ADDED\n", "M\xC3\x9CLLER"},
           {"NAME\tHANDICAP\nM\xC3\x9CLLER\t4\n", "1 PLAYER ADDED\n", "M\xC3\x9CLLER"},
           {utf16, "1 PLAYER ADDED\n", "M\xC3\x96LLER"},
           {"Name,Handicap\nH\xC9L\xC8NE,4\n",
            "members.csv: not UTF-8: read as Windows-1252, as a spreadsheet on Windows saves it\n"
            "1 PLAYER ADDED\n",
            "H\xC3\x89L\xC3\x88NE"},
           {"name\n\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F\xCE\xA0\xCE\x9F\xCE\xA5\xCE\x9B"
            "\xCE\x9F\xCE\xA3\n",
            "members.csv: line 2: "
            "\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F\xCE\xA0\xCE\x9F\xCE\xA5\xCE\x9B\xCE"
            "\x9F\xCE\xA3 "
            "is stored as "
            "\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F\xCE\xA0\xCE\x9F\xCE\xA5\n1 PLAYER "
            "ADDED\n",
            "\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F\xCE\xA0\xCE\x9F\xCE\xA5"},
       }) {
    TempFolder club;
    club.write("GOLFDATA", base_club());
    club.write("members.csv", c.file);
    SessionResult run = run_tool_apart(club, {"import", "players", "members.csv"});
    EXPECT_EQ(run.status, 0) << c.said;
    EXPECT_EQ(run.errors, c.said);
    // The added player is record 3, right after SMITH.
    EXPECT_EQ(std::string(trim_blanks(decode_player(club.read("GOLFDATA"), 3).name)), c.name);
  }
}

// A restore killed after it emptied GOLFDATA: the unit that puts the club
// back waits in the journal. Every tool sees it: check names it, the others
// apply it first, as the program does.
TEST(Tools, AUnitWaitingInTheJournalIsSeenThoughGolfdataIsEmpty) {
  TempFolder club;
  make_club(club);
  std::string players = club.read("GOLFDATA");
  club.write("GOLFDATA", "");
  // The unit writes the original player bytes back at offset 0 of GOLFDATA.
  club.write("GOLF.JNL", encode_unit({{FileChange::Kind::kWrite, "GOLFDATA", 0, players}}));
  // check only reports the waiting unit and applies nothing. export applies it, then empties the
  // journal.
  SessionResult check = run_tool_apart(club, {"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.errors, HasSubstr("GOLF.JNL: 1 units of work not yet in the club files"));
  EXPECT_THAT(check.errors, Not(HasSubstr("NO CLUB FILES")));
  SessionResult exported = run_tool_apart(club, {"export", "players"});
  EXPECT_EQ(exported.status, 0) << exported.errors;
  EXPECT_THAT(exported.screen, HasSubstr("SMITH"));
  EXPECT_EQ(club.read("GOLFDATA"), players);
  EXPECT_EQ(club.read("GOLF.JNL"), "");
  // A journal that leaves no club is still no club.
  TempFolder empty;
  // The unit only truncates GOLFDATA, so even once applied it leaves no club.
  empty.write("GOLF.JNL", encode_unit({{FileChange::Kind::kTruncate, "GOLFDATA", 0, ""}}));
  SessionResult none = run_tool_apart(empty, {"export", "players"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.errors, HasSubstr("NO CLUB FILES IN"));
}

TEST(ImportPlayers, ABadRowAddsNothingAndIsNamedByItsLine) {
  TempFolder club;
  club.write("GOLFDATA", base_club());
  club.write("members.csv",
             "name,handicap\nJONES,12\nSMITH,4\nBROWN,twelve\n,5\nJONES,1\nGREEN,31000\n");
  // Every row is checked before any is added. Each fault gets its own line, naming the file and
  // its line number, and no player is added.
  SessionResult run = run_tool_apart(club, {"import", "players", "members.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors,
            "members.csv: line 3: SMITH              ALREADY ON FILE\n"
            "members.csv: line 4: the handicap 'twelve' is not one a player can be added with\n"
            "members.csv: line 5: no name\n"
            "members.csv: line 6: JONES              is on line 2 already\n"
            "members.csv: line 7: the handicap '31000' is not one a player can be added with\n");
  EXPECT_EQ(club.read("GOLFDATA"), base_club());
  // END ends every name prompt: such a player could never be reached.
  club.write("members.csv", "name\nJONES\n  END \n");
  SessionResult end = run_tool_apart(club, {"import", "players", "members.csv"});
  EXPECT_EQ(end.errors,
            "members.csv: line 3: END ends every name prompt: no player can be named so\n");
  // A quote never closed would swallow the rows after it into one name.
  club.write("members.csv", "name,handicap\nJONES,1\n\"UNCLOSED,5\nGOOD ONE,2\n");
  SessionResult unclosed = run_tool_apart(club, {"import", "players", "members.csv"});
  EXPECT_EQ(unclosed.status, 1);
  EXPECT_EQ(unclosed.errors, "members.csv: line 3: a quote that is never closed: nothing added\n");
  EXPECT_EQ(club.read("GOLFDATA"), base_club());
  // The heading line has no 'name' column, so no row can be read.
  club.write("members.csv", "first,last\nA,B\n");
  SessionResult headless = run_tool_apart(club, {"import", "players", "members.csv"});
  EXPECT_EQ(headless.errors, "members.csv: line 1 has no column 'name'\n");
}

}  // namespace
}  // namespace golf::testing
