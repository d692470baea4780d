// The pages of the season averages and of the round robin report: a title
// over the hole numbers, and lines of eighteen hole values with the sums of
// the front and back nine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/player_file.h"
#include "reports/report_pages.h"

namespace golf {

struct Club;

// Pages whose heading shows `title` at `title_column` over the hole numbers.
PagedPrintout hole_pages(TextOut& out, const std::string& posting_date, int title_column,
                         std::string_view title);

}  // namespace golf
