/*
 * Works out how many strokes equitable stroke control removes from a round's total over par, by
 * handicap band.
 */
#include "scoring/stroke_control.h"

namespace golf {

int apply_stroke_control(int16_t handicap, const HoleValues& over_par_by_hole) {
  if (handicap == NO_SCORE) return 0;
  // The bands, the last that matches winning.
  int cap_over_par = 1;
  int high_cap_holes = 18;
  // For example, handicap 20 gives a cap of 3 over par for the first 2 holes that reach it and 2
  // over for later ones, so a hole 5 over takes off 2 the first time and 3 after that.
  if (handicap >= 1) cap_over_par = 2, high_cap_holes = handicap;
  if (handicap >= 19) cap_over_par = 3, high_cap_holes = handicap - 18;
  if (handicap >= 37) cap_over_par = 4, high_cap_holes = handicap - 36;

  int adjustment = 0;
  for (int d : over_par_by_hole) {
    if (d < cap_over_par) continue;
    if (high_cap_holes != 0) {
      adjustment += d - cap_over_par;
      --high_cap_holes;
    } else {
      adjustment += d - cap_over_par + 1;
    }
  }
  return adjustment;
}

}  // namespace golf
