// The season averages per hole and per game, stored as each player's
// average, with the club's TOTAL line and the ranking of the holes.
#pragma once

#include <array>
#include <cstdint>

#include "reports/report_page.h"

namespace golf {

struct Club;

constexpr int16_t RANKED_MARK = -9999;

void print_season_averages(Club& club, ReportPage& page);

// The page header with the hole numbers, shared with the round robin report.
void print_hole_page_header(Club& club, ReportPage& page, bool averages_title);

// Ranks the holes from 1 (the highest total over par) to 18; among equal
// totals the scan order 3, 6, 9, ..., 16 decides.
std::array<int, 18> rank_holes(const std::array<int64_t, 18>& totals);

}  // namespace golf
