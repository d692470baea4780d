// Start-up: open the club files (applying what an interrupted run left in
// the journal), load the player file, or create a database.
#pragma once

#include "terminal/screen.h"

namespace golf {

struct Club;

// Fills the name table and the run-wide values and shows the summary, or
// offers to create a database (GOLFDATA's control record and an empty
// GOLF.INX). Returns false when the user declined.
bool load_database(Screen& screen, Club& club);

enum class StartUp {
  kLoaded,          // the database is loaded, or was created
  kDeclined,        // no database, and none created: the program ends
  kInUse,           // another run holds the club files: "THE CLUB FILES ARE IN USE"
  kJournalDamaged,  // "GOLF.JNL IS DAMAGED AT BYTE n": nothing is changed
};

// Colour 10, lock and open the files (applying what an interrupted run left
// in the journal), load the database. A file that cannot be opened throws
// FileError.
StartUp start_up(Screen& screen, Club& club);

}  // namespace golf
