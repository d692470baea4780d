// Posting rounds played on other courses, already adjusted and over par.
#pragma once

namespace golf {

struct Club;

// Runs until "END" at the player prompt.
void post_away_scores(Club& club);

}  // namespace golf
