/*
 * Prints the player list and the season history. print_player_list asks whether only active
 * players are wanted, then prints a paged list in name order with each player's stored handicap.
 * print_year_history prints one unpaged sheet per player whose history chain is not empty. Both
 * bring the index up to date first and commit the unit at the end.
 */
#include "reports/printouts.h"

#include "database/club.h"
#include "reports/history_listing.h"
#include "reports/index_rebuild.h"
#include "reports/report_pages.h"

namespace golf {

namespace {

constexpr int kListHeadingLines = 5;
constexpr int kListLastLine = 56;  // at most 52 player lines a page

// The columns of the player list and the season history (1-based).
constexpr int kListTitleColumn = 20;
constexpr int kListPageColumn = 50;
constexpr int kListHandicapColumn = 22;
constexpr int kHistoryClubColumn = 19;
constexpr int kHistoryScoreColumn = 33;

void print_list_heading(TextOut& out, int page_number) {
  out.blank_line();
  out.column(kListTitleColumn).text("PLAYER LIST ").column(kListPageColumn).text("PAGE ");
  out.number(page_number).end_line();
  out.blank_line();
  out.text("NAME").column(kListHandicapColumn).text("HDCP").end_line();
  out.blank_line();
}

void write_list_line(TextOut& out, const RecordFile& player_file) {
  // Two blanks, then the handicap; the inactive marker can only appear when all players are
  // listed.
  out.field(player_name_view(player_file)).text("  ");
  out.number(player_file.get_int(player_field::kHandicap));
  if (!is_active(player_file)) out.text("  ** INACTIVE **");
  out.end_line();
}

void print_history_heading(TextOut& out, const std::string& name) {
  // Each sheet begins with a page eject, so each player starts on a fresh sheet.
  out.text("\f").end_line();
  out.blank_line();
  out.text("   SEASON HISTORY FOR  ").field(name).end_line();
  out.blank_line();
  out.text("  DATE").column(kHistoryClubColumn).text("CLUB").column(kHistoryScoreColumn);
  out.text("SCORE").end_line();
  out.blank_line();
}

}  // namespace

void print_player_list(Devices& devices, Club& club) {
  Screen& screen = devices.screen;
  RecordFile& player_file = club.player_file;
  screen.clear();
  // No answer returns before anything is printed or committed.
  std::optional<std::string> answer = screen.ask("PRINT ONLY ACTIVE PLAYERS? Y/N ");
  if (!answer) return;
  // Only exactly "Y" selects active players; "y" or anything else lists everyone.
  bool active_only = *answer == "Y";
  screen.text(active_only ? "PRINTING ACTIVE PLAYERS" : "PRINTING PLAYER LIST").end_line();
  // The index is rebuilt before the walk so that players added since it was written are listed.
  rebuild_name_index(screen, club.index, club.names, club.record_count);
  PagedPrintout pages(devices.printer, print_list_heading, kListHeadingLines, kListLastLine);
  // eject_first_page is left true, so the list's first page starts with a page eject.
  pages.start_page();
  Listed listed = active_only ? Listed::kActivePlayers : Listed::kAllPlayers;
  for_each_listed_player(club, pages, listed, [&](int) {
    // The line is built from the record buffer that for_each_listed_player has just read.
    write_list_line(devices.printer, player_file);
    pages.count_line();
  });
  club.commit_unit(active_only ? "ACTIVE PLAYER LIST" : "PLAYER LIST");
}

void print_year_history(Devices& devices, Club& club) {
  RecordFile& player_file = club.player_file;
  rebuild_name_index(devices.screen, club.index, club.names, club.record_count);
  // One sheet per player with a history; no page numbers, no line count.
  for_each_indexed_player(club.index, club.record_count, [&](int r) {
    // An index entry that names no player record is skipped.
    if (r == 0) return;
    player_file.read(r);
    int head = player_file.get_int(player_field::kHistoryHead);
    // A head of 0 means the player has no history entries and gets no sheet.
    if (head == 0) return;
    print_history_heading(devices.printer, player_name(player_file));
    list_history(devices.printer, club.history, head);
  });
  club.commit_unit("SEASON HISTORY");
}

}  // namespace golf
