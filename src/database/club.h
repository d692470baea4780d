// Everything one run of the program holds: its devices, its five files with
// their record buffers, and the run-wide values.
#pragma once

#include <string>

#include "database/course_file.h"
#include "database/player_file.h"
#include "runtime/file_lock.h"
#include "runtime/record_file.h"
#include "runtime/screen.h"
#include "runtime/text_file.h"

namespace golf {

struct Club {
  // The files live in `folder`; the keyboard and screen are `terminal`.
  Club(const std::string& folder, Terminal& terminal);

  // Hands everything written so far to the disk: called when a unit of work
  // is complete.
  void sync();
  // Shows every file change to `observer` (tests only; none by default).
  void set_write_observer(WriteObserver* observer);

  Screen screen;
  TextFile printer;        // LPT1.TXT, 132 columns
  TextFile log;            // GOLFPOST
  RecordFile data;         // GOLFDATA
  RecordFile history;      // GOLFHIST
  RecordFile index;        // GOLF.INX
  RecordFile course_file;  // GOLFCLUB
  FileLock lock;
  WriteObserver* write_observer = nullptr;

  int record_count = 0;   // highest record number of GOLFDATA
  int history_count = 0;  // records in GOLFHIST
  int sorted_count = 0;   // records 2..sorted_count are in name order
  int sorted_step = 0;
  int index_count = 0;       // IndexRecord 1 as last read or written
  std::string posting_date;  // 18 characters once known, else empty

  NameTable names;
  PlayerWorkingSet player;
  Course course;
};

}  // namespace golf
