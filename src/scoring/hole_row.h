// Rows of eighteen hole values typed on one screen row: the course's pars,
// and a round's strokes.
#pragma once

#include <optional>
#include <string_view>

#include "database/player_file.h"
#include "terminal/screen.h"

namespace golf {

// A row of eighteen hole values, as pars or as strokes, and their sum.
struct HoleRow {
  HoleValues values{};
  int16_t sum = 0;
};

// Shows `heading` and the stored name above the hole numbers 1 to 18 (four
// columns each); eighteen inline prompts then build one row under them,
// ended on the same row by the sum in plain form. nullopt at the end of
// input.
std::optional<HoleRow> enter_hole_row(Screen& screen, std::string_view heading,
                                      std::string_view stored_name);

}  // namespace golf
