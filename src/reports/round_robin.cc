#include "reports/round_robin.h"

#include "database/club.h"
#include "reports/hole_pages.h"

namespace golf {

namespace {

constexpr int kNameColumns = 10;
constexpr int kTitleColumn = 43;

void write_round_robin_line(TextOut& out, std::string_view name, const HoleValues& holes) {
  NineSums sums = sum_nines(holes);
  out.field(name, kNameColumns);
  for (int hole = 0; hole < kNineHoles; ++hole) out.picture("####", holes[hole]);
  out.picture("#####", sums.front);
  for (int hole = kNineHoles; hole < kHoles; ++hole) out.picture("####", holes[hole]);
  out.picture("####", sums.back).picture("####", sums.front + sums.back).end_line();
}

}  // namespace

void print_round_robin(Club& club) {
  RecordFile& player_file = club.player_file;
  PagedPrintout pages = hole_pages(club.printer, club.posting_date, kTitleColumn, "ROUND ROBBIN");
  pages.start_page();
  for_each_indexed_player(club.index, club.record_count, [&](int r) {
    if (r != 0) player_file.read(r);
    // As in the season averages: the page test comes before inactive players
    // are skipped.
    pages.start_page_if_full();
    if (r == 0 || !is_active(player_file)) return;
    unpack_player(player_file, club.player);
    write_round_robin_line(club.printer, player_name(player_file), club.player.round_robin);
    pages.count_line();
  });
}

}  // namespace golf
