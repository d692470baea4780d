// Posting a playing day on the home course: the date, then each player's
// eighteen hole scores.
#pragma once

#include "terminal/devices.h"

namespace golf {

struct Club;

// Runs until "END" at the player prompt; the menu then keeps colour 3.
// Writes the posting date to GOLFDATA's control record, each round to
// GOLFDATA, GOLFHIST, GOLFPOST and the printer, and the course (first day
// only) to GOLFCLUB.
void post_home_scores(Devices& devices, Club& club);

// The parts of a posting day after its date, where a unit's dialogue can
// begin again: the course set-up of the first day, then the rounds; the
// rounds alone.
void set_up_course_then_post(Devices& devices, Club& club);
void post_home_rounds(Devices& devices, Club& club);

}  // namespace golf
