// Every active player's best score over par on each hole.
#pragma once

#include "text/text_out.h"

namespace golf {

struct Club;

// The last section of the report run.
void print_round_robin(TextOut& printer, Club& club);

}  // namespace golf
