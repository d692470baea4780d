#include "database/posting_log.h"

#include "database/club.h"
#include "runtime/format.h"

namespace golf {

namespace {

void write_values(TextOut& out, const Last10& values) {
  for (int16_t value : values) out.number(value);
}

}  // namespace

void write_score_line(TextOut& out, const ScoreLine& line) {
  out.field(line.name);
  for (int16_t strokes : line.strokes_by_hole) out.picture("###", strokes);
  out.picture("#####", line.gross).picture("####", line.over_par);
  if (line.handicap == NO_SCORE)
    out.text("    ");  // no handicap, no net score
  else
    out.picture("####", to_int16(line.over_par - line.handicap));
  out.end_line();
}

void log_posting_date(Club& club) {
  club.log.text("        ").field(club.posting_date).end_line();
}

void log_maintenance_heading(Club& club) {
  club.log.text("  ").end_line();
  club.log.field(club.posting_date).zone().text("FILE MAINTENANCE").end_line();
}

void log_last10_old(Club& club, std::string_view name, const Last10& old_values) {
  club.log.text("  ").end_line();
  club.log.field(name).text(" OLD ");
  write_values(club.log, old_values);
}

void log_last10_new(Club& club, const Last10& new_values) {
  club.log.text("  ").end_line();
  club.log.column(20).text("NEW ");
  write_values(club.log, new_values);
  club.log.end_line();
}

void log_year_clear(Club& club) {
  club.log.text(" ").end_line();
  club.log.text("*** YEAR TOTALS CLEARED ***").end_line();
}

}  // namespace golf
