/*
 * Reads one row of eighteen hole values under a header of hole numbers, then echoes their total on
 * the same screen row.
 */
#include "scoring/hole_row.h"

#include "text/format.h"

namespace golf {

std::optional<HoleRow> enter_hole_row(Screen& screen, std::string_view heading,
                                      std::string_view stored_name) {
  screen.blank_line();
  screen.text(heading).field(stored_name).end_line();
  screen.blank_line();
  // Built once per process, since the hole-number header never changes.
  static const std::string hole_numbers = [] {
    StringOut out;
    for (int hole = 1; hole <= kHoles; ++hole) out.picture("####", hole);
    return out.bytes;
  }();
  screen.text(hole_numbers).end_line();
  HoleRow row;
  int sum = 0;
  for (int16_t& value : row.values) {
    std::optional<int16_t> entry = screen.ask_number_inline("   ");
    if (!entry) return std::nullopt;
    value = *entry;
    sum += value;
  }
  // Each entry is added into an int and only the total is narrowed, so the running sum cannot
  // overflow 16 bits partway through.
  row.sum = to_int16(sum);
  screen.text("   ").number(row.sum).end_line();
  return row;
}

}  // namespace golf
