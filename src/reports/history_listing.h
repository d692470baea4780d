// A player's season history as a listing, on the screen or on paper.
#pragma once

#include "database/history_file.h"
#include "text/text_out.h"

namespace golf {

// One line per entry of the chain from `head`, oldest first: date, two
// blanks, club, two blanks, score in plain form. A chain that ends in a
// broken link ends with "** HISTORY CHAIN BROKEN **" on its own line.
void list_history(TextOut& out, HistoryFile& history, int head);

}  // namespace golf
