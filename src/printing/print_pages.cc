/*
 * Makes a job's pages into a PDF through make_printout and, when a queue is set, has it sent
 * there. The PDF goes either to a new time-stamped file in the club's printouts folder, which is
 * kept, or to a passing file in TMPDIR (or /tmp), which is removed whether printing succeeds or
 * fails. PrintSettings comes from GOLF_PDF and GOLF_PRINTER. With no pages, or with no PDF kept
 * and no queue, the helper is never run.
 */
#include "printing/print_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "printing/printout.h"
#include "storage/env.h"
#include "text/format.h"

namespace golf {

namespace {

// printouts/2026-12-12-1830-report-run.pdf, or -2, -3, ... after it when
// that name is taken, created new (the helper writes into it).
std::string new_printout_path(Env& env, const std::string& folder, std::string_view job) {
  std::string printouts = path_in(folder, "printouts");
  // The folder may already exist; the kind check then rejects a file of that name standing in the
  // way.
  env.create_folder(printouts);
  if (env.kind_of(printouts) != Env::Kind::kFolder)
    throw std::runtime_error(printouts + ": not a folder");
  std::string base = path_in(printouts, local_time_stamp() + "-" + std::string(job));
  return first_free_name(base, ".pdf",
                         [&](const std::string& path) { return env.create_new_file(path); });
}

// A file of its own in the system's folder for passing files, for a PDF
// that is printed and not kept.
std::string new_passing_path(Env& env) {
  // An empty TMPDIR counts as unset.
  const char* tmp = std::getenv("TMPDIR");
  std::string base =
      path_in(tmp && *tmp ? tmp : "/tmp", "golf-printout-" + std::to_string(getpid()));
  return first_free_name(base, ".pdf",
                         [&](const std::string& path) { return env.create_new_file(path); });
}

}  // namespace

PrintSettings PrintSettings::from_environment() {
  PrintSettings settings;
  const char* pdf = std::getenv("GOLF_PDF");
  // Any value other than exactly "off", or no value, keeps the PDF.
  settings.keep_pdf = !(pdf && std::string_view(pdf) == "off");
  const char* queue = std::getenv("GOLF_PRINTER");
  // An empty GOLF_PRINTER leaves the queue empty, the same as unset: nothing is sent.
  if (queue) settings.queue = queue;
  return settings;
}

Printed print_pages(Env& env, const std::string& folder, std::string_view job,
                    const std::vector<std::string_view>& pages, const PrintSettings& settings) {
  if (pages.empty() || (!settings.keep_pdf && settings.queue.empty())) return {};
  std::string title = "golf " + std::string(job);
  std::string path;
  // The file is created before the helper runs, so a name is reserved even if the helper fails.
  path = settings.keep_pdf ? new_printout_path(env, folder, job) : new_passing_path(env);
  Printed printed;
  try {
    printed.note = make_printout(pages, title, path, settings.queue);
  } catch (...) {
    // On failure only a passing file is removed; a kept PDF file stays where it is.
    if (!settings.keep_pdf) env.remove(path);
    throw;
  }
  // Only a kept PDF's path is returned; a passing file is removed once sent.
  if (settings.keep_pdf)
    printed.path = path;
  else
    env.remove(path);
  return printed;
}

}  // namespace golf
