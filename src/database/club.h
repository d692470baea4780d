// Everything one run of the program holds: its devices, its club files with
// their record buffers, and the run-wide values.
#pragma once

#include <string>

#include "database/course_file.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "database/player_file.h"
#include "database/player_lookup.h"
#include "runtime/file_lock.h"
#include "runtime/record_file.h"
#include "runtime/screen.h"
#include "runtime/text_file.h"

namespace golf {

constexpr int kPrinterWidth = 132;

struct Club {
  // The files live in `folder`; the keyboard and screen are `terminal`.
  Club(const std::string& folder, Terminal& terminal);

  // Hands everything written so far to the disk: called when a unit of work
  // is complete.
  void sync();
  // Shows every file change to `observer` (tests only; none by default).
  void set_write_observer(WriteObserver* observer);

  // What a name lookup searches.
  PlayerLookup lookup() const { return {names, record_count, sorted_count, sorted_step}; }

  Screen screen;
  TextFile printer;        // LPT1.TXT
  TextFile log;            // GOLFPOST
  RecordFile player_file;  // GOLFDATA
  HistoryFile history;     // GOLFHIST
  NameIndex index;         // GOLF.INX
  CourseFile course_file;  // GOLFCLUB
  FileLock lock;
  WriteObserver* write_observer = nullptr;

  int record_count = 0;      // highest record number of GOLFDATA
  int sorted_count = 0;      // records 2..sorted_count are in name order
  int sorted_step = 0;       // the stride of the lookup's coarse skip over them
  std::string posting_date;  // kNameWidth bytes once read, else empty

  NameTable names;
  PlayerWorkingSet player;
  Course course;
};

}  // namespace golf
