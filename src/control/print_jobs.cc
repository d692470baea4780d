#include "control/print_jobs.h"

#include <stdexcept>

#include "database/club.h"
#include "printing/print_pages.h"
#include "printing/printout.h"

namespace golf {

std::string_view print_job_of(int selection) {
  switch (selection) {
    case 1:
      return "posting-sheet";
    case 3:
      return "report-run";
    case 6:
      return "season-history";
    case 9:
      return "player-list";
    default:
      return {};
  }
}

void begin_print_job(Club& club, std::string_view job) {
  PrintSettings settings = PrintSettings::from_environment();
  if (!settings.keep_pdf && settings.queue.empty()) return;  // LPT1.TXT alone
  club.print_job = job;
  club.printer.begin_capture();
}

void end_print_job(Club& club) {
  if (club.print_job.empty()) return;
  std::string job = std::move(club.print_job);
  club.print_job.clear();
  std::string text = club.printer.end_capture();
  try {
    print_pages(club.folder, job, printer_pages(text), PrintSettings::from_environment());
  } catch (const std::exception& failure) {
    // One line more on the screen and nothing else: after an open line the
    // message is left open for whatever ends that line next.
    Screen& screen = club.screen;
    bool was_open = screen.line_open();
    screen.close_open_line();
    screen.text("PRINTER: ").text(failure.what());
    if (!was_open) screen.end_line();
  }
}

}  // namespace golf
