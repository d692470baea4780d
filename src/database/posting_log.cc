/*
 * Formats the posting log's groups of lines and the score line through TextOut's field, picture,
 * number and column calls. Each function writes whole lines, except the last-ten OLD line, which
 * `log_last10_new` ends.
 */
#include "database/posting_log.h"

#include "text/format.h"

namespace golf {

namespace {

constexpr int kNewValuesColumn = 20;

void write_values(TextOut& out, const Last10& values) {
  for (int16_t value : values) out.number(value);
}

}  // namespace

std::string score_line_text(const ScoreLine& line) {
  StringOut out;
  out.field(line.name);
  // Each hole takes a three-character picture, then gross, over-par and net follow in five, four
  // and four.
  for (int16_t strokes : line.strokes_by_hole) out.picture("###", strokes);
  out.picture("#####", line.gross).picture("####", line.over_par);
  // Four blanks keep the line as wide as a printed "####" net.
  if (line.handicap == NO_SCORE)
    out.text("    ");  // no handicap, no net score
  else
    out.picture("####", to_int16(line.over_par - line.handicap));
  return std::move(out.bytes);
}

void log_posting_date(TextOut& log, std::string_view posting_date) {
  log.text("        ").field(posting_date).end_line();
}

void log_maintenance_heading(TextOut& log, std::string_view posting_date) {
  // A line of two blanks separates this group from the log's earlier lines.
  log.text("  ").end_line();
  log.field(posting_date).zone().text("FILE MAINTENANCE").end_line();
}

void log_last10_old(TextOut& log, std::string_view name, const Last10& old_values) {
  log.text("  ").end_line();
  log.field(name).text(" OLD ");
  write_values(log, old_values);
}

void log_last10_new(TextOut& log, const Last10& new_values) {
  log.text("  ").end_line();
  log.column(kNewValuesColumn).text("NEW ");
  write_values(log, new_values);
  log.end_line();
}

void log_year_clear(TextOut& log) {
  log.text(" ").end_line();
  log.text("*** YEAR TOTALS CLEARED ***").end_line();
}

}  // namespace golf
