// Print jobs: what one menu selection prints also becomes a PDF in
// printouts/ and goes to the print queue named by GOLF_PRINTER. LPT1.TXT
// holds every job whatever happens; a PDF or a queue that fails shows
// "PRINTER: <reason>" and the program goes on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace golf {

struct Club;

// The job a menu selection prints ("posting-sheet", "report-run",
// "season-history", "player-list"), or empty when it prints nothing.
std::string_view print_job_of(int selection);

// Starts keeping the printer's text apart as `job`.
void begin_print_job(Club& club, std::string_view job);
// Ends the job in progress, if any: its PDF is made and sent; a failure is
// shown as "PRINTER: <reason>".
void end_print_job(Club& club);

}  // namespace golf
