/*
 * Prints the round robin section under a paged title at column 43: one line per active player with
 * the name cut to ten columns, each hole's value, the front nine's sum after hole nine, and then
 * the back nine's sum and the total.
 */
#include "reports/round_robin.h"

#include "database/club.h"
#include "reports/hole_pages.h"
#include "scoring/club_holes.h"

namespace golf {

namespace {

constexpr int kNameColumns = 10;
constexpr int kTitleColumn = 43;

void write_round_robin_line(TextOut& out, std::string_view name, const HoleValues& holes) {
  NineSums sums = sum_nines(holes);
  out.cut_field(name, kNameColumns);
  for (int hole = 0; hole < kNineHoles; ++hole) out.picture("####", holes[hole]);
  out.picture("#####", sums.front);
  for (int hole = kNineHoles; hole < kHoles; ++hole) out.picture("####", holes[hole]);
  // The total is front plus back, so front 12 and back 15 print 27.
  out.picture("####", sums.back).picture("####", sums.front + sums.back).end_line();
}

}  // namespace

void print_round_robin(TextOut& printer, Club& club) {
  PagedPrintout pages = hole_pages(printer, club.posting_date, kTitleColumn, "ROUND ROBBIN");
  pages.start_page();
  // Players without games are printed too, with their starting values.
  PlayerWorkingSet player;
  for_each_active_player(club, pages, player, [&](int) {
    write_round_robin_line(printer, player_name_view(club.player_file), player.round_robin);
    pages.count_line();
  });
}

}  // namespace golf
