// GOLFPOST: the posting log, a text file that only grows, of posting days,
// score lines, last-ten corrections and year clears. (The journal that keeps
// units of work whole is GOLF.JNL, in storage/journal.h.) Each function
// writes one group of lines.
#pragma once

#include <string>
#include <string_view>

#include "database/player_file.h"
#include "text/text_out.h"

namespace golf {

// The score line of a home round, for the printer and the log alike.
struct ScoreLine {
  std::string_view name;  // the stored name field
  HoleValues strokes_by_hole;
  int16_t gross;
  int16_t over_par;
  int16_t handicap;
};
// The line as text, without its end.
std::string score_line_text(const ScoreLine& line);

void log_posting_date(TextOut& log, std::string_view posting_date);
void log_maintenance_heading(TextOut& log, std::string_view posting_date);
// The OLD line is left open while the new values are asked for.
void log_last10_old(TextOut& log, std::string_view name, const Last10& old_values);
void log_last10_new(TextOut& log, const Last10& new_values);
void log_year_clear(TextOut& log);

}  // namespace golf
