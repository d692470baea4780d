/*
 * Keeps one constant table of the seven club files and derives from it every list that the
 * journal, the undo log and backups need. These lists are the names in table order, the files
 * whose length the last change sets, the files undo keeps with their greatest length, and the
 * files sorted by write order. Lookups by name scan the table and return a pointer into it, which
 * stays valid for the whole run. records_in turns a file's length into a record count, capped at
 * the highest record number.
 */
#include "database/club_files.h"

#include <algorithm>
#include <array>

#include "database/course_file.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "database/player_file.h"
#include "text/format.h"

namespace golf {

namespace {

// Write orders run from 0 to 6, one per file, with GOLFPOST first and GOLF.UNDO last. Only the
// four record files are kept for undo, and only the three files with no record length have their
// length set by the last change.
constexpr std::array<ClubFileKind, 7> kClubFiles = {{
    // name                  record length      write order  undo   backup  length set
    {club_file::kPlayers, kPlayerRecordLength, 3, true, true, false},
    {club_file::kHistory, kHistoryRecordLength, 2, true, true, false},
    {club_file::kCourse, kClubRecordLength, 5, true, true, false},
    {club_file::kIndex, kIndexRecordLength, 4, true, true, false},
    {club_file::kPostingLog, 0, 0, false, true, true},
    {club_file::kPrinter, 0, 1, false, true, true},
    {club_file::kUndo, 0, 6, false, true, true},
}};

}  // namespace

std::span<const ClubFileKind> club_files() {
  return kClubFiles;
}

const std::vector<std::string>& club_file_names() {
  // Built once, on the first call, and kept for the run, so callers may hold the returned
  // reference.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ClubFileKind& file : kClubFiles) all.emplace_back(file.name);
    return all;
  }();
  return names;
}

std::vector<std::string> length_set_files() {
  std::vector<std::string> names;
  for (const ClubFileKind& file : kClubFiles)
    if (file.length_set_by_last_change) names.emplace_back(file.name);
  return names;
}

Journal club_journal(Env& env, const std::string& folder) {
  return Journal(env, folder, club_file_names(), length_set_files());
}

std::vector<const ClubFileKind*> files_kept_for_undo() {
  std::vector<const ClubFileKind*> kept;
  for (const ClubFileKind& file : kClubFiles)
    if (file.kept_for_undo) kept.push_back(&file);
  return kept;
}

UndoLogFiles undo_log_files() {
  UndoLogFiles files;
  for (const ClubFileKind* file : files_kept_for_undo()) {
    files.names.emplace_back(file->name);
    // The longest a kept file can be is every record number in use times its record length; the
    // log takes the greatest of these.
    files.longest = std::max(files.longest, int64_t{kMaxRecordNumber} * file->record_length);
  }
  return files;
}

const ClubFileKind* club_file_named(std::string_view name) {
  for (const ClubFileKind& file : kClubFiles)
    if (file.name == name) return &file;
  return nullptr;
}

int write_order_of(std::string_view name) {
  const ClubFileKind* file = club_file_named(name);
  // A name not in the table gets 7, one past the highest write order, so it comes after every club
  // file.
  return file ? file->write_order : static_cast<int>(kClubFiles.size());
}

std::vector<const ClubFileKind*> club_files_in_write_order() {
  std::vector<const ClubFileKind*> files;
  for (const ClubFileKind& file : kClubFiles) files.push_back(&file);
  // The seven write orders are all different, so the unstable sort still gives one fixed order.
  std::sort(files.begin(), files.end(),
            [](auto* a, auto* b) { return a->write_order < b->write_order; });
  return files;
}

int records_in(int64_t length, int record_length) {
  // With 33-byte records, 82 bytes is 2.48 records and counts as 2, while 83 bytes is 2.52 and
  // counts as 3.
  int64_t records = round_half_even(length, record_length);
  return static_cast<int>(std::min<int64_t>(records, kMaxRecordNumber));
}

}  // namespace golf
