#include "reports/printouts.h"

#include "database/club.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "reports/report_page.h"

namespace golf {

namespace {

void print_player_list_header(Club& club, ReportPage& page) {
  TextOut& out = club.printer;
  page.page_number += 1;
  out.text("\f").end_line();
  out.blank_line();
  out.column(20).text("PLAYER LIST ").column(50).text("PAGE ").number(page.page_number);
  out.end_line();
  out.blank_line();
  out.text("NAME").column(22).text("HDCP").end_line();
  out.blank_line();
  page.line_count = 5;
}

void print_history_heading(TextOut& out, const std::string& name) {
  out.text("\f").end_line();
  out.blank_line();
  out.text("   SEASON HISTORY FOR  ").field(name).end_line();
  out.blank_line();
  out.text("  DATE").column(19).text("CLUB").column(33).text("SCORE").end_line();
  out.blank_line();
}

}  // namespace

void print_player_list(Club& club) {
  Screen& screen = club.screen;
  TextOut& out = club.printer;
  screen.clear();
  bool active_only = screen.ask("PRINT ONLY ACTIVE PLAYERS? Y/N ") == "Y";
  screen.text(active_only ? "PRINTING ACTIVE PLAYERS" : "PRINTING PLAYER LIST").end_line();
  rebuild_name_index(club);
  ReportPage page;
  print_player_list_header(club, page);
  int bound = club.index_count;
  for (int k = 2; k <= bound; ++k) {
    int r = index_entry(club, k);
    if (page.line_count > 56) print_player_list_header(club, page);
    if (r == 0) continue;
    club.data.read(r);
    bool active = is_active(club.data);
    if (active_only && !active) continue;
    out.field(player_name(club.data)).text("  ").number(club.data.get_int(player_field::kHandicap));
    if (!active) out.text("  ** INACTIVE **");
    out.end_line();
    page.line_count += 1;
  }
  club.sync();
}

void print_year_history(Club& club) {
  rebuild_name_index(club);
  int bound = club.index_count;
  for (int k = 2; k <= bound; ++k) {
    int r = index_entry(club, k);
    if (r == 0) continue;
    club.data.read(r);
    int head = club.data.get_int(player_field::kHistoryHead);
    if (head == 0) continue;
    print_history_heading(club.printer, player_name(club.data));
    bool whole = walk_history(
        club, head, [&](const HistoryEntry& entry) { write_history_line(club.printer, entry); });
    if (!whole) club.printer.text(kHistoryChainBroken).end_line();
  }
  club.sync();
}

}  // namespace golf
