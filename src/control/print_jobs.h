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

// GOLF_PDF=off: no PDF kept. GOLF_PRINTER=<queue>: each job's PDF is sent
// there.
struct PrintSettings {
  bool keep_pdf = true;
  std::string queue;
  static PrintSettings from_environment();
};

// The job a menu selection prints ("posting-sheet", "report-run",
// "season-history", "player-list"), or empty when it prints nothing.
std::string_view print_job_of(int selection);

// Makes the PDF of `pages` as job `job`: in `folder`/printouts, named by
// date, time and job and never over an older one (or a passing file when no
// PDF is kept), and sends it to the queue. Returns the PDF's path (empty
// when none is kept); throws std::runtime_error with the reason.
std::string print_pages(const std::string& folder, std::string_view job,
                        const std::vector<std::string_view>& pages, const PrintSettings& settings);

// Starts keeping the printer's text apart as `job`.
void begin_print_job(Club& club, std::string_view job);
// Ends the job in progress, if any: its PDF is made and sent; a failure is
// shown as "PRINTER: <reason>".
void end_print_job(Club& club);

}  // namespace golf
