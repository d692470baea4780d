// Print jobs: what one menu selection prints also becomes a PDF in
// printouts/ and goes to the print queue named by GOLF_PRINTER. LPT1.TXT
// holds every job whatever happens; a PDF or a queue that fails shows
// "PRINTER: <reason>" and the program goes on.
#pragma once

#include <string_view>

#include "control/club_run.h"

namespace golf {

// Starts keeping the printer's text apart as `job`.
void begin_print_job(ClubRun& run, std::string_view job);
// Ends the job in progress, if any: its PDF is made and sent; a failure is
// shown as "PRINTER: <reason>".
void end_print_job(ClubRun& run);

}  // namespace golf
