#include "reports/report_run.h"

#include "database/club.h"
#include "database/name_index.h"
#include "reports/round_robin.h"
#include "reports/season_averages.h"
#include "scoring/handicap.h"

namespace golf {

void print_report(Club& club) {
  club.printer.text("\f").end_line();
  rebuild_name_index(club);
  club.screen.text("PRINTING").end_line();
  ReportPage page;
  print_handicap_report(club, page);
  print_season_averages(club, page);
  print_round_robin(club, page);
  club.sync();
  club.screen.clear();  // the run is over
}

void print_handicap_page_header(Club& club, ReportPage& page) {
  TextOut& out = club.printer;
  page.page_number += 1;
  if (page.page_number != 1) out.text("\f").end_line();
  out.blank_line();
  out.column(10).field(club.posting_date).column(70).text("  PAGE ").number(page.page_number);
  out.end_line();
  out.blank_line();
  out.column(64).text("YEAR").text("     ").text("   PREV").text("       PTS/").end_line();
  out.text("NAME").column(12).text("     ").column(36).text("LAST 10").column(64).text("BEST");
  out.text("  BEST").text("  AVG").text("  GAMES").text(" WINS").text(" HDCP").end_line();
  page.line_count = 4;
}

namespace {

int16_t new_handicap(const Last10& last10) {
  int16_t handicap = compute_handicap(last10);
  return handicap > MAX_HANDICAP ? MAX_HANDICAP : handicap;
}

void print_player_line(Club& club, int16_t handicap) {
  TextOut& out = club.printer;
  const RecordFile& data = club.data;
  const PlayerWorkingSet& player = club.player;
  out.field(player_name(data)).column(20);
  for (int16_t score : player.last10) out.picture("####", score);
  out.column(64).picture("###", player.year_best);
  out.column(70).picture("###", player.best);
  out.column(76).picture("###", data.get_int(player_field::kPrevAverage));
  out.column(81).picture("###", data.get_int(player_field::kGames));
  out.column(87).picture("###", player.wins);
  out.column(92).picture("###", handicap).end_line();
}

}  // namespace

void print_handicap_report(Club& club, ReportPage& page) {
  page.page_number = 0;
  print_handicap_page_header(club, page);
  int bound = club.index_count;
  for (int k = 2; k <= bound; ++k) {
    int r = index_entry(club, k);
    if (page.line_count > 56) print_handicap_page_header(club, page);
    if (r == 0) continue;
    club.data.read(r);
    if (!is_active(club.data)) continue;
    unpack_player(club.data, club.player);
    int16_t handicap = new_handicap(club.player.last10);
    print_player_line(club, handicap);
    club.data.set_int(player_field::kHandicap, handicap);
    club.data.write(r);
    page.line_count += 1;
  }
}

}  // namespace golf
