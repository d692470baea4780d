// Start-up: open the five files, load the player file, or create a database.
#pragma once

#include <stdexcept>

#include "runtime/screen.h"

namespace golf {

struct Club;

// Another run holds the club files.
struct ClubInUse : std::runtime_error {
  ClubInUse() : std::runtime_error("THE CLUB FILES ARE IN USE") {}
};

// Locks the club files, recovers an interrupted run's units and opens the
// files; throws ClubInUse or FileError.
void open_files(Club& club);

// Fills the name table and the run-wide values and shows the summary, or
// offers to create a database (GOLFDATA's control record and an empty
// GOLF.INX). Returns false when the user declined.
bool load_database(Screen& screen, Club& club);

// Colour 10, open the files, load the database. False: the program ends.
bool start_up(Screen& screen, Club& club);

}  // namespace golf
