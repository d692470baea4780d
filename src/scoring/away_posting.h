// Posting rounds played on other courses, already adjusted and over par.
#pragma once

#include "terminal/screen.h"

namespace golf {

struct Club;

// Runs until "END" at the player prompt. Writes each round to GOLFHIST and
// the player's record in GOLFDATA.
void post_away_scores(Screen& screen, Club& club);

}  // namespace golf
