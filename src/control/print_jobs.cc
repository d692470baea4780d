#include "control/print_jobs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "database/club.h"
#include "runtime/format.h"
#include "printing/printout.h"

namespace golf {

namespace {

// printouts/2026-12-12-1830-report-run.pdf, or -2, -3, ... after it when
// that name is taken.
std::string new_printout_path(const std::string& folder, std::string_view job) {
  std::string printouts = path_in(folder, "printouts");
  if (mkdir(printouts.c_str(), 0755) != 0 && errno != EEXIST)
    throw std::runtime_error(printouts + ": " + std::strerror(errno));
  std::string base = path_in(printouts, local_time_stamp() + "-" + std::string(job));
  std::string path = base + ".pdf";
  for (int n = 2; access(path.c_str(), F_OK) == 0; ++n)
    path = base + "-" + std::to_string(n) + ".pdf";
  return path;
}

}  // namespace

PrintSettings PrintSettings::from_environment() {
  PrintSettings settings;
  const char* pdf = std::getenv("GOLF_PDF");
  settings.keep_pdf = !(pdf && std::string_view(pdf) == "off");
  const char* queue = std::getenv("GOLF_PRINTER");
  if (queue) settings.queue = queue;
  return settings;
}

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

std::string print_pages(const std::string& folder, std::string_view job,
                        const std::vector<std::string_view>& pages, const PrintSettings& settings) {
  if (pages.empty() || (!settings.keep_pdf && settings.queue.empty())) return {};
  std::string title = "golf " + std::string(job);
  std::string path;
  if (settings.keep_pdf) {
    path = new_printout_path(folder, job);
  } else {
    char passing[] = "/tmp/golf-printout-XXXXXX.pdf";
    int fd = mkstemps(passing, 4);
    if (fd < 0) throw std::runtime_error(std::string("/tmp: ") + std::strerror(errno));
    close(fd);
    path = passing;
  }
  try {
    make_printout(pages, title, path, settings.queue);
  } catch (...) {
    if (!settings.keep_pdf) unlink(path.c_str());
    throw;
  }
  if (!settings.keep_pdf) {
    unlink(path.c_str());
    return {};
  }
  return path;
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
