// Selection 3: the handicap report, the season averages and the round robin
// report, printed in one run that stores handicaps and season averages.
#pragma once

namespace golf {

struct Club;

void print_report(Club& club);

// The first section: every active player with a freshly computed handicap,
// which is stored.
void print_handicap_report(Club& club);

}  // namespace golf
