// Every active player's best score over par on each hole.
#pragma once

namespace golf {

struct Club;

// The last section of the report run.
void print_round_robin(Club& club);

}  // namespace golf
