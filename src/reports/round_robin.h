// Every active player's best score over par on each hole.
#pragma once

#include "reports/report_page.h"

namespace golf {

struct Club;

// The last section of the report run; ends with a clear screen.
void print_round_robin(Club& club, ReportPage& page);

}  // namespace golf
