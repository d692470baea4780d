#include "control/print_jobs.h"

#include <stdexcept>

#include "printing/print_pages.h"
#include "printing/printout.h"

namespace golf {

void begin_print_job(ClubRun& run, std::string_view job) {
  PrintSettings settings = PrintSettings::from_environment();
  if (!settings.keep_pdf && settings.queue.empty()) return;  // LPT1.TXT alone
  run.print_job = job;
  run.club.printer_paper.begin_capture();
}

void end_print_job(ClubRun& run) {
  if (run.print_job.empty()) return;
  std::string job = std::move(run.print_job);
  run.print_job.clear();
  std::string text = run.club.printer_paper.end_capture();
  std::string said;
  try {
    Printed printed =
        print_pages(run.club.folder, job, printer_pages(text), PrintSettings::from_environment());
    // A note (a paper size not known) is told once a run.
    if (!printed.note.empty() && printed.note != run.printer_note)
      said = run.printer_note = printed.note;
  } catch (const std::exception& failure) {
    said = failure.what();
  }
  if (said.empty()) return;
  // One line more on the screen and nothing else: after an open line the
  // message is left open for whatever ends that line next.
  Screen& screen = run.screen;
  bool was_open = screen.line_open();
  screen.close_open_line();
  screen.text("PRINTER: ").text(said);
  if (!was_open) screen.end_line();
}

}  // namespace golf
