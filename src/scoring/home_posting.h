// Posting a playing day on the home course: the date, then each player's
// eighteen hole scores.
#pragma once

namespace golf {

struct Club;

// Runs until "END" at the player prompt; the menu then keeps colour 3.
void post_home_scores(Club& club);

}  // namespace golf
