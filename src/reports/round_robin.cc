#include "reports/round_robin.h"

#include "database/club.h"
#include "database/name_index.h"
#include "reports/season_averages.h"

namespace golf {

namespace {

void print_round_robin_line(TextOut& out, const std::string& name, const HoleValues& holes) {
  int64_t front_sum = 0;
  int64_t back_sum = 0;
  out.field(name, 10);
  for (int hole = 0; hole < 9; ++hole) {
    out.picture("####", holes[hole]);
    front_sum += holes[hole];
  }
  out.picture("#####", front_sum);
  for (int hole = 9; hole < 18; ++hole) {
    out.picture("####", holes[hole]);
    back_sum += holes[hole];
  }
  out.picture("####", back_sum).picture("####", front_sum + back_sum).end_line();
}

}  // namespace

void print_round_robin(Club& club, ReportPage& page) {
  page.page_number = 0;
  print_hole_page_header(club, page, false);
  int bound = club.index_count;
  for (int k = 2; k <= bound; ++k) {
    int r = index_entry(club, k);
    if (r != 0) club.data.read(r);
    if (page.line_count > 55) print_hole_page_header(club, page, false);
    if (r == 0 || !is_active(club.data)) continue;
    unpack_player(club.data, club.player);
    print_round_robin_line(club.printer, player_name(club.data), club.player.round_robin);
    page.line_count += 1;
  }
}

}  // namespace golf
