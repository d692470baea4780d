// The main menu, the end of the program, and a whole run.
#pragma once

namespace golf {

struct Club;

// Shows the menu and runs the selected operations until the program ends.
void main_menu(Club& club);

// Closes the files and shows the closing message.
void end_program(Club& club);

// Start-up, the menu, and the end of the program, whichever way it comes.
// Returns the exit status.
int run_program(Club& club);

}  // namespace golf
