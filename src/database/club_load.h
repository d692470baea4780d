// The run-wide values and the name table, loaded from the stored club (by
// the program's start-up, and by the tools that add players).
#pragma once

#include "database/club.h"

namespace golf {

struct LoadTotals {
  int largest_history_head = 0;
  int inactive = 0;
};

// Sets history_count and record_count from the files' lengths.
void count_stored_records(Club& club);

// Fills the name table from the player records 2..record_count (which the
// caller set) and counts what start-up reports.
LoadTotals load_names(Club& club);

// Reads the control record: sorted_count, sorted_step and posting_date.
void read_control_values(Club& club);

// The whole load of a club that exists: history_count, record_count, the
// name table and the control record's values.
LoadTotals load_club(Club& club);

}  // namespace golf
