// Correcting one player at a time: last ten, totals, per-hole values, status.
#pragma once

namespace golf {

struct Club;

// Runs until "END" at the name prompt.
void file_maintenance(Club& club);

}  // namespace golf
