/*
 * Runs the report: one page eject, an index rebuild, then the handicap report, the season averages
 * and the round robin in that order, then a commit of the unit. print_handicap_report prints each
 * active player's last ten scores and figures. It also stores the newly computed handicap back
 * into the player's record, and that stored value is what the player list later prints.
 */
#include "reports/report_run.h"

#include "database/club.h"
#include "reports/index_rebuild.h"
#include "reports/report_pages.h"
#include "reports/round_robin.h"
#include "reports/season_averages.h"
#include "scoring/handicap.h"

namespace golf {

void print_report(Devices& devices, Club& club) {
  // Because of this eject, the handicap report's first page must not eject again.
  devices.printer.text("\f").end_line();
  rebuild_name_index(devices.screen, club.index, club.names, club.record_count);
  devices.screen.text("PRINTING").end_line();
  print_handicap_report(devices.printer, club);
  print_and_store_season_averages(devices.printer, club);
  print_round_robin(devices.printer, club);
  club.commit_unit("REPORT RUN");
  devices.screen.clear();  // the run is over
}

namespace {

constexpr int kHeadingLines = 4;
constexpr int kLastLine = 56;  // at most 53 player lines a page

// The columns of the handicap report (1-based).
constexpr int kDateColumn = 10;
constexpr int kPageColumn = 70;
constexpr int kHeadingBlanksColumn = 12;
constexpr int kLast10TitleColumn = 36;
constexpr int kLast10Column = 20;  // ten scores of four columns each
constexpr int kYearBestColumn = 64;
constexpr int kBestColumn = 70;
constexpr int kPrevAverageColumn = 76;
constexpr int kGamesColumn = 81;
constexpr int kWinsColumn = 87;
constexpr int kHandicapColumn = 92;

void print_heading(TextOut& out, const std::string& posting_date, int page_number) {
  out.blank_line();
  out.column(kDateColumn).field(posting_date).column(kPageColumn).text("  PAGE ");
  out.number(page_number).end_line();
  out.blank_line();
  // Two heading lines carry the column titles: YEAR, PREV and PTS/ above BEST, AVG and WINS.
  out.column(kYearBestColumn).text("YEAR").text("     ").text("   PREV").text("       PTS/");
  out.end_line();
  out.text("NAME").column(kHeadingBlanksColumn).text("     ").column(kLast10TitleColumn);
  out.text("LAST 10").column(kYearBestColumn).text("BEST");
  out.text("  BEST").text("  AVG").text("  GAMES").text(" WINS").text(" HDCP").end_line();
}

void write_player_line(TextOut& out, const RecordFile& player_file, const PlayerWorkingSet& player,
                       int16_t handicap) {
  out.field(player_name_view(player_file)).column(kLast10Column);
  for (int16_t score : player.last10) out.picture("####", score);
  out.column(kYearBestColumn).picture("###", player.year_best);
  out.column(kBestColumn).picture("###", player.best);
  out.column(kPrevAverageColumn).picture("###", player_file.get_int(player_field::kPrevAverage));
  out.column(kGamesColumn).picture("###", player_file.get_int(player_field::kGames));
  out.column(kWinsColumn).picture("###", player.wins);
  out.column(kHandicapColumn).picture("###", handicap).end_line();
}

}  // namespace

void print_handicap_report(TextOut& printer, Club& club) {
  RecordFile& player_file = club.player_file;
  // The run began with a page eject: the first page needs none of its own.
  PagedPrintout pages(
      printer,
      [&](TextOut& out, int page_number) { print_heading(out, club.posting_date, page_number); },
      kHeadingLines, kLastLine, /*eject_first_page=*/false);
  pages.start_page();
  PlayerWorkingSet player;
  for_each_active_player(club, pages, player, [&](int r) {
    // The new handicap comes only from the last ten scores; the same value is printed and stored.
    int16_t handicap = next_handicap(player.last10);
    write_player_line(printer, player_file, player, handicap);
    // It is set into the record buffer and then written to record r, after the line is printed.
    player_file.set_int(player_field::kHandicap, handicap);
    player_file.write(r);
    pages.count_line();
  });
}

}  // namespace golf
