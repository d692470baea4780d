// The club's files: one table of them for the program and every tool (what
// a unit may change, in the order it changes them; what undo keeps; what a
// backup copies), and one rule for how many records a record file holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/journal.h"
#include "storage/record_file.h"
#include "storage/undo_log.h"

namespace golf {

namespace club_file {
constexpr const char* kPlayers = "GOLFDATA";
constexpr const char* kHistory = "GOLFHIST";
constexpr const char* kCourse = "GOLFCLUB";
constexpr const char* kIndex = "GOLF.INX";
constexpr const char* kPostingLog = "GOLFPOST";
constexpr const char* kPrinter = "LPT1.TXT";
constexpr const char* kUndo = UndoLog::kName;  // GOLF.UNDO
}  // namespace club_file

// One club file as every unit of work, take-back and backup sees it.
struct ClubFileKind {
  std::string_view name;
  int record_length;   // 0: a text file, or GOLF.UNDO
  int write_order;     // a unit's changes are made in place in this order (rule 4)
  bool kept_for_undo;  // GOLF.UNDO keeps what a unit replaces in it
  bool backed_up;      // a backup copies it and a restore puts it back
  // A unit's last change to it sets its length (it grows at its end, or is
  // cut back): the journal tells from it whether a unit reached the files.
  bool length_set_by_last_change;
};

// The seven files a unit of work may change (GOLFDATA first; a backup's
// manifest lists them in this order).
std::span<const ClubFileKind> club_files();
// The same, in the order a unit's changes are made in place (rule 4 of
// storage/unit_of_work.h).
std::vector<const ClubFileKind*> club_files_in_write_order();
// The file of that name; null for a file not among them.
const ClubFileKind* club_file_named(std::string_view name);
// Their names, as the journal knows them.
const std::vector<std::string>& club_file_names();
// The journal of the club in `folder`, knowing the club files.
Journal club_journal(Env& env, const std::string& folder);
// The names of the files whose length a unit's last change sets.
std::vector<std::string> length_set_files();
// The record files whose replaced bytes GOLF.UNDO keeps, as the table
// lists them, and their names and greatest length as the log reads them.
std::vector<const ClubFileKind*> files_kept_for_undo();
UndoLogFiles undo_log_files();
// Where `name` comes in the write order; after every club file for another.
int write_order_of(std::string_view name);

constexpr int kMaxRecordNumber = RecordFile::kMaxRecords;  // 16-bit record numbers

// The records a file of `length` bytes holds: its length in records rounded
// to the nearest, halves to even (a record cut short by more than half
// counts), and no more than the 16-bit record numbers reach.
int records_in(int64_t length, int record_length);

}  // namespace golf
