// Equitable stroke control: how many strokes over par a hole may contribute
// to the last-ten entry of a home round, by handicap.
#pragma once

#include <cstdint>

#include "database/player_file.h"

namespace golf {

// The strokes to take off the round's total over par; never negative.
int apply_stroke_control(int16_t handicap, const HoleValues& over_par_by_hole);

}  // namespace golf
