#include "reports/season_averages.h"

#include "database/club.h"
#include "reports/hole_pages.h"
#include "runtime/format.h"

namespace golf {

namespace {

// Hole totals over a season, too wide for 16 bits once a club's are summed.
using Totals = std::array<int64_t, kHoles>;

constexpr int kNameColumns = 10;
constexpr int kTitleColumn = 38;
constexpr int kScanOrder[kHoles] = {3, 6, 9, 12, 15, 18, 2, 5, 8, 11, 14, 17, 1, 4, 7, 10, 13, 16};

int64_t season_average(const Totals& holes, int64_t games) {
  NineSums sums = sum_nines(holes);
  return round_half_even(sums.front + sums.back, games);
}

// The first characters of the name, each hole's average, the nines'
// averages and the season average.
void write_averages_line(TextOut& out, std::string_view name, const Totals& holes, int64_t games) {
  out.field(name, kNameColumns);
  NineSums sums = sum_nines(holes);
  for (int hole = 0; hole < kNineHoles; ++hole) out.picture("##.#", holes[hole], games);
  out.picture("###.#", sums.front, games);
  for (int hole = kNineHoles; hole < kHoles; ++hole) out.picture("##.#", holes[hole], games);
  out.picture("###.#", sums.back, games);
  out.picture("####", season_average(holes, games)).end_line();
}

void write_hdcp_line(TextOut& out, const std::array<int, kHoles>& ranks) {
  out.text("HDCP      ");
  for (int hole = 0; hole < kNineHoles; ++hole) out.picture("####", ranks[hole]);
  out.text("     ");
  for (int hole = kNineHoles; hole < kHoles; ++hole) out.picture("####", ranks[hole]);
  out.end_line();
}

}  // namespace

std::array<int, kHoles> rank_holes(const Totals& totals) {
  std::array<int, kHoles> ranks{};
  std::array<bool, kHoles> ranked{};
  for (int rank = 1; rank <= kHoles; ++rank) {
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

void print_season_averages(TextOut& out, Club& club) {
  RecordFile& player_file = club.player_file;
  Totals column_totals{};
  int64_t total_games = 0;
  PagedPrintout pages = hole_pages(out, club.posting_date, kTitleColumn, " AVERAGES FOR THIS YEAR");
  pages.start_page();
  PlayerWorkingSet player;
  for_each_active_player(club, pages, player, [&](int r) {
    if (player.games == 0) return;  // after the page test: such a player can start a page
    Totals holes;
    for (int hole = 0; hole < kHoles; ++hole) {
      holes[hole] = player.over_par_totals[hole];
      column_totals[hole] += holes[hole];
    }
    total_games += player.games;
    player_file.set_int(player_field::kAverage, to_int16(season_average(holes, player.games)));
    player_file.write(r);
    write_averages_line(out, player_name_view(player_file), holes, player.games);
    pages.count_line();
  });
  if (total_games == 0) return;
  // The TOTAL and HDCP block follows on the same page, whatever its count.
  out.blank_line();
  write_averages_line(out, "TOTAL", column_totals, total_games);
  out.blank_line();
  write_hdcp_line(out, rank_holes(column_totals));
  out.blank_line();
}

}  // namespace golf
