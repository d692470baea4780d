/*
 * Checks a club folder without writing to it and gathers one line per problem in a Checker. The
 * journal is read first, because a pending journal makes the undo log check wait. Then the record
 * files are measured, and only when GOLFDATA exists do the checks that read player records run:
 * the control record, the names, the history chains (or a missing history) and the name index.
 * Problems are collected rather than thrown, so one run reports all of them.
 */
#include "database/club_check.h"

#include <map>
#include <memory>

#include "database/club_files.h"
#include "database/club_undo.h"
#include "database/course_file.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "database/player_file.h"
#include "storage/journal.h"
#include "text/utf8.h"

namespace golf {

namespace {

class Checker {
 public:
  Checker(Env& env, const std::string& folder) : env_(env), folder_(folder) {}

  std::vector<std::string> run() {
    check_journal();
    check_undo_log();
    // A missing file gives -1; only a missing GOLFDATA is itself a problem.
    int record_count = whole_records(club_file::kPlayers, kPlayerRecordLength);
    int entries = whole_records(club_file::kHistory, kHistoryRecordLength);
    whole_records(club_file::kIndex, kIndexRecordLength);
    check_course();
    // Without GOLFDATA nothing can be checked against player records, but the problems found so
    // far are still returned.
    if (record_count < 0) return problems_;
    PlayerFile player_file(path_in(folder_, club_file::kPlayers), env_);
    player_file.open_to_read();
    check_control_record(player_file, record_count);
    check_names(player_file, record_count);
    // With no GOLFHIST the chains cannot be walked; it matters only if some player points into it.
    if (entries >= 0)
      check_chains(player_file, record_count, entries);
    else
      check_history_missing(player_file, record_count);
    check_index(player_file, record_count);
    return problems_;
  }

 private:
  void problem(const std::string& text) { problems_.push_back(text); }

  // The records in a file as the program counts them, or -1 when it is
  // missing; a problem when its length is not whole records.
  int whole_records(const std::string& name, int record_length) {
    std::string path = path_in(folder_, name);
    if (!env_.exists(path)) {
      if (name == club_file::kPlayers) problem(name + ": missing");
      return -1;
    }
    int64_t length = env_.open_to_read(path)->size();
    if (length % record_length != 0)
      problem(name + ": " + std::to_string(length) + " bytes is not a whole number of " +
              std::to_string(record_length) + "-byte records");
    return records_in(length, record_length);
  }

  void check_journal() {
    std::string path = path_in(folder_, Journal::kName);
    if (!env_.exists(path)) return;
    std::unique_ptr<File> file = env_.open_to_read(path);
    // The size is checked before reading, so an oversized journal is never loaded.
    if (file->size() > Journal::kMaxBytes) {
      problem(std::string(Journal::kName) + ": " + std::to_string(file->size()) +
              " bytes, more than a journal holds");
      return;
    }
    std::string bytes = read_all(*file);
    JournalContents contents = club_journal(env_, folder_).decode(bytes);
    // This flag must be set before check_undo_log runs, which is why run calls check_journal
    // first.
    journal_pending_ = !contents.units.empty();
    if (!contents.units.empty())
      problem(std::string(Journal::kName) + ": " + std::to_string(contents.units.size()) +
              " units of work not yet in the club files (the next start stores them)");
    if (contents.damaged_at >= 0) problem(journal_damage_message(contents.damaged_at));
    if (contents.torn_tail)
      problem(std::string(Journal::kName) + ": a torn tail of " +
              std::to_string(bytes.size() - static_cast<size_t>(contents.committed_bytes)) +
              " bytes");
  }

  // Sound entries whose lengths fit the record files (once a pending
  // journal is applied: until then it is not checked).
  void check_undo_log() {
    if (journal_pending_) return;
    UndoLogContents log = read_undo_log(env_, folder_);
    if (!log.problem.empty()) problem(log.problem);
    if (!log.damage.empty()) problem(log.damage);
  }

  void check_course() {
    std::string path = path_in(folder_, club_file::kCourse);
    if (!env_.exists(path)) return;
    int64_t length = env_.open_to_read(path)->size();
    if (length == 0) return;  // no course set up yet
    if (length != kClubRecordLength) {
      problem("GOLFCLUB: " + std::to_string(length) + " bytes, not one " +
              std::to_string(kClubRecordLength) + "-byte record");
      return;
    }
    CourseFile course_file(path, env_);
    course_file.open_to_read();
    Course course = course_file.load();
    // Any par is allowed; the total is always their sum.
    int sum = 0;
    for (int16_t par : course.par) sum += par;
    // The sum is narrowed to int16_t, the type of par_total, before comparing; eighteen pars of 4
    // must give a total of 72.
    if (static_cast<int16_t>(sum) != course.par_total)
      problem("GOLFCLUB: the par total " + std::to_string(course.par_total) +
              " is not the sum of the pars, " + std::to_string(sum));
  }

  void check_control_record(PlayerFile& player_file, int record_count) {
    // Record 1 is the control record; an empty GOLFDATA has none to check.
    if (record_count < 1) return;
    player_file.read(1);
    int sorted_count = player_file.get_int(control_field::kSortedCount);
    if (sorted_count < 0 || sorted_count > record_count)
      problem("GOLFDATA: the control record's sorted count " + std::to_string(sorted_count) +
              " lies outside 0.." + std::to_string(record_count));
    // Every byte after the name must be zero except the sorted count: the increment here and the
    // loop's own step together skip two bytes from kSortedCount. Only the first stray byte is
    // reported.
    for (int offset = kNameWidth; offset < kPlayerRecordLength; ++offset) {
      if (offset == control_field::kSortedCount)
        ++offset;
      else if (player_file.get_text(offset, 1) != std::string(1, '\0')) {
        problem("GOLFDATA: the control record holds data at byte " + std::to_string(offset));
        break;
      }
    }
  }

  // Control bytes in a name: shown as blanks, but a sign of a hand-made or
  // damaged file.
  void check_names(PlayerFile& player_file, int record_count) {
    // Only the player records are read, not the control record.
    for (int r = kFirstPlayerRecord; r <= record_count; ++r) {
      player_file.read(r);
      if (holds_control_bytes(player_name_view(player_file)))
        problem("GOLFDATA: the name of player record " + std::to_string(r) +
                " holds control characters");
    }
  }

  // No GOLFHIST while players point into it: the history is lost.
  void check_history_missing(PlayerFile& player_file, int record_count) {
    for (int r = kFirstPlayerRecord; r <= record_count; ++r) {
      player_file.read(r);
      int head = player_file.get_int(player_field::kHistoryHead);
      if (head != 0) {
        problem(std::string(club_file::kHistory) + ": missing, while player record " +
                std::to_string(r) + " points to entry " + std::to_string(head));
        // One report is enough: the first player with a history link shows the history is lost.
        return;
      }
    }
  }

  void check_chains(PlayerFile& player_file, int record_count, int entries) {
    HistoryFile history(path_in(folder_, club_file::kHistory), env_);
    history.open_to_read();
    history.set_count(entries);
    // The first player whose chain reaches an entry owns it; a later chain reaching it shares it.
    std::map<int, int> owner;  // history record -> the player whose chain holds it
    for (int r = kFirstPlayerRecord; r <= record_count; ++r) {
      player_file.read(r);
      int head = player_file.get_int(player_field::kHistoryHead);
      std::string who = "player record " + std::to_string(r);
      bool shared = false;
      // walk_records calls back once per entry it visits; `shared` limits each chain to one report
      // of sharing, while its end is still checked below.
      auto result = history.walk_records(head, [&](int entry) {
        auto [at, added] = owner.try_emplace(entry, r);
        if (!added && !shared) {
          problem("GOLFHIST: the chain of " + who + " shares entry " + std::to_string(entry) +
                  " with player record " + std::to_string(at->second));
          shared = true;
        }
      });
      if (result.end == HistoryFile::ChainEnd::kPastTheFile)
        problem("GOLFHIST: the chain of " + who + " points to entry " +
                std::to_string(result.link) + ", past the file's " + std::to_string(entries));
      if (result.end == HistoryFile::ChainEnd::kLoop)
        problem("GOLFHIST: the chain of " + who + " loops back to entry " +
                std::to_string(result.link));
    }
  }

  void check_index(PlayerFile& player_file, int record_count) {
    std::string path = path_in(folder_, club_file::kIndex);
    if (!env_.exists(path)) return;
    // Only whole records count; a partial tail was already reported by whole_records.
    int64_t stored = env_.open_to_read(path)->size() / kIndexRecordLength;
    if (stored < 1) return;
    NameIndex index(path, env_);
    index.open_to_read();
    int count = index.read_count();
    if (count < 0 || count > record_count) {
      problem("GOLF.INX: its count " + std::to_string(count) + " lies outside 0.." +
              std::to_string(record_count));
      return;
    }
    // A count past the stored records is reported, and the loop below still checks the entries
    // that exist.
    if (count > stored)
      problem("GOLF.INX: its count " + std::to_string(count) + " runs past its " +
              std::to_string(stored) + " records");
    std::string previous;
    for (int k = kFirstIndexEntry; k <= std::min<int64_t>(count, stored); ++k) {
      // A 0 from entry is reported and skipped, leaving `previous` at the last good name so order
      // is still checked across the gap.
      int r = index.entry(k, record_count);
      if (r == 0) {
        problem("GOLF.INX: entry " + std::to_string(k) + " names no player record");
        continue;
      }
      player_file.read(r);
      std::string name = player_name(player_file);
      // Byte-wise string order; equal names next to each other are allowed.
      if (name < previous)
        problem("GOLF.INX: entry " + std::to_string(k) + " is out of name order");
      previous = name;
    }
  }

  Env& env_;
  std::string folder_;
  std::vector<std::string> problems_;
  bool journal_pending_ = false;
};

}  // namespace

std::vector<std::string> check_club_files(Env& env, const std::string& folder) {
  return Checker(env, folder).run();
}

}  // namespace golf
