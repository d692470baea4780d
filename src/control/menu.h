// The main menu, the end of the program, and a whole run.
#pragma once

#include <string_view>

#include "control/club_run.h"

namespace golf {

// Shows the menu and runs the selected operations until the program ends.
void main_menu(ClubRun& run);

// Closes the files and shows the closing message.
void end_program(ClubRun& run);

// Start-up, the menu, and the end of the program, whichever way it comes.
// Returns the exit status.
int run_program(ClubRun& run);

}  // namespace golf
