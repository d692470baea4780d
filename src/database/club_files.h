// The club's files by name, and how many records a record file holds: one
// table and one rule for the program and every tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The seven files a unit of work changes, as the journal knows them.
const std::vector<std::string>& club_file_names();

constexpr int kMaxRecordNumber = RecordFile::kMaxRecords;  // 16-bit record numbers

// The records a file of `length` bytes holds: its length in records rounded
// to the nearest, halves to even (a record cut short by more than half
// counts), and no more than the 16-bit record numbers reach.
int records_in(int64_t length, int record_length);

}  // namespace golf
