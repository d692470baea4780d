#include "reports/season_averages.h"

#include "database/club.h"
#include "reports/hole_pages.h"
#include "scoring/club_holes.h"
#include "text/format.h"

namespace golf {

namespace {

constexpr int kNameColumns = 10;
constexpr int kTitleColumn = 38;
// The first characters of the name, each hole's average, the nines'
// averages and the season average.
void write_averages_line(TextOut& out, std::string_view name, const HoleTotals& holes,
                         int64_t games) {
  out.cut_field(name, kNameColumns);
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

void print_and_store_season_averages(TextOut& out, Club& club) {
  RecordFile& player_file = club.player_file;
  ClubHoles club_holes;
  PagedPrintout pages = hole_pages(out, club.posting_date, kTitleColumn, " AVERAGES FOR THIS YEAR");
  pages.start_page();
  PlayerWorkingSet player;
  for_each_active_player(club, pages, player, [&](int r) {
    if (player.games == 0) return;  // after the page test: such a player can start a page
    club_holes.add(player);
    HoleTotals holes;
    std::copy(player.over_par_totals.begin(), player.over_par_totals.end(), holes.begin());
    player_file.set_int(player_field::kAverage, to_int16(season_average(holes, player.games)));
    player_file.write(r);
    write_averages_line(out, player_name_view(player_file), holes, player.games);
    pages.count_line();
  });
  if (club_holes.games == 0) return;
  // The TOTAL and HDCP block follows on the same page, whatever its count.
  out.blank_line();
  write_averages_line(out, "TOTAL", club_holes.over_par, club_holes.games);
  out.blank_line();
  write_hdcp_line(out, rank_holes(club_holes.over_par));
  out.blank_line();
}

}  // namespace golf
