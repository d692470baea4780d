#include "reports/season_averages.h"

#include <string>

#include "database/club.h"
#include "database/name_index.h"
#include "runtime/format.h"

namespace golf {

namespace {

using Totals = std::array<int64_t, 18>;

constexpr int kScanOrder[18] = {3, 6, 9, 12, 15, 18, 2, 5, 8, 11, 14, 17, 1, 4, 7, 10, 13, 16};

// Prints an averages line without ending it; returns the season average.
int64_t write_averages_line(TextOut& out, std::string_view name, const Totals& holes,
                            int64_t games) {
  out.field(name, 10);
  int64_t front_sum = 0;
  int64_t back_sum = 0;
  for (int hole = 0; hole < 9; ++hole) {
    out.picture("##.#", holes[hole], games);
    front_sum += holes[hole];
  }
  out.picture("###.#", front_sum, games);
  for (int hole = 9; hole < 18; ++hole) {
    out.picture("##.#", holes[hole], games);
    back_sum += holes[hole];
  }
  out.picture("###.#", back_sum, games);
  int64_t season_average = round_half_even(front_sum + back_sum, games);
  out.picture("####", season_average);
  return season_average;
}

void write_hdcp_line(TextOut& out, const std::array<int, 18>& ranks) {
  out.text("HDCP      ");
  for (int hole = 0; hole < 9; ++hole) out.picture("####", ranks[hole]);
  out.text("     ");
  for (int hole = 9; hole < 18; ++hole) out.picture("####", ranks[hole]);
  out.end_line();
}

}  // namespace

std::array<int, 18> rank_holes(const std::array<int64_t, 18>& totals) {
  std::array<int, 18> ranks{};
  std::array<bool, 18> ranked{};
  for (int rank = 1; rank <= 18; ++rank) {
    int candidate = -1;
    for (int hole : kScanOrder) {
      int i = hole - 1;
      if (ranked[i]) continue;
      if (candidate < 0 || totals[i] > totals[candidate]) candidate = i;
    }
    ranks[candidate] = rank;
    ranked[candidate] = true;
  }
  return ranks;
}

void print_hole_page_header(Club& club, ReportPage& page, bool averages_title) {
  TextOut& out = club.printer;
  out.text("\f").end_line();
  out.blank_line();
  out.blank_line();
  page.page_number += 1;
  out.column(10).field(club.posting_date).column(80).text("PAGE ").number(page.page_number);
  out.end_line();
  if (averages_title)
    out.column(38).text(" AVERAGES FOR THIS YEAR").end_line();
  else
    out.column(43).text("ROUND ROBBIN").end_line();
  out.blank_line();
  out.blank_line();
  out.text("NAME").column(11);
  for (int hole = 1; hole <= 9; ++hole) out.picture("####", hole);
  out.text("  OUT ");
  for (int hole = 10; hole <= 18; ++hole) out.number(hole);
  out.text(" IN ").text(" TOT").end_line();
  out.blank_line();
  page.line_count = 7;
}

void print_season_averages(Club& club, ReportPage& page) {
  TextOut& out = club.printer;
  Totals column_totals{};
  int64_t total_games = 0;
  page.page_number = 0;
  print_hole_page_header(club, page, true);
  int bound = club.index_count;
  for (int k = 2; k <= bound; ++k) {
    int r = index_entry(club, k);
    if (r != 0) club.data.read(r);
    if (page.line_count > 55) print_hole_page_header(club, page, true);
    if (r == 0 || !is_active(club.data)) continue;
    unpack_player(club.data, club.player);
    const PlayerWorkingSet& player = club.player;
    if (player.games == 0) continue;
    Totals holes;
    for (int hole = 0; hole < 18; ++hole) {
      holes[hole] = player.over_par_totals[hole];
      column_totals[hole] += holes[hole];
    }
    total_games += player.games;
    int64_t average = write_averages_line(out, player_name(club.data), holes, player.games);
    club.data.set_int(player_field::kAverage, to_int16(average));
    club.data.write(r);
    out.end_line();
    page.line_count += 1;
  }
  if (total_games == 0) return;
  out.blank_line();
  write_averages_line(out, "TOTAL", column_totals, total_games);
  std::array<int, 18> ranks = rank_holes(column_totals);
  out.end_line();
  out.blank_line();
  write_hdcp_line(out, ranks);
  out.blank_line();
}

}  // namespace golf
