#include "printing/print_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "printing/printout.h"
#include "storage/env.h"
#include "text/format.h"

namespace golf {

namespace {

[[noreturn]] void fail(const std::string& path) {
  throw std::runtime_error(path + ": " + std::strerror(errno));
}

// Creates `path` as a new empty file: false when the name is taken by
// anything (a link too, even one leading nowhere), which is never followed.
bool create_new_file(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) fail(path);
  close(fd);
  return true;
}

// printouts/2026-12-12-1830-report-run.pdf, or -2, -3, ... after it when
// that name is taken, created new (the helper writes into it).
std::string new_printout_path(const std::string& folder, std::string_view job) {
  std::string printouts = path_in(folder, "printouts");
  if (mkdir(printouts.c_str(), 0755) != 0 && errno != EEXIST) fail(printouts);
  struct stat info {};
  if (lstat(printouts.c_str(), &info) != 0) fail(printouts);
  if (!S_ISDIR(info.st_mode)) throw std::runtime_error(printouts + ": not a folder");
  std::string base = path_in(printouts, local_time_stamp() + "-" + std::string(job));
  return first_free_name(base, ".pdf", create_new_file);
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

Printed print_pages(const std::string& folder, std::string_view job,
                    const std::vector<std::string_view>& pages, const PrintSettings& settings) {
  if (pages.empty() || (!settings.keep_pdf && settings.queue.empty())) return {};
  std::string title = "golf " + std::string(job);
  std::string path;
  if (settings.keep_pdf) {
    path = new_printout_path(folder, job);
  } else {
    char passing[] = "/tmp/golf-printout-XXXXXX.pdf";
    int fd = mkstemps(passing, 4);
    if (fd < 0) fail("/tmp");
    close(fd);
    path = passing;
  }
  Printed printed;
  try {
    printed.note = make_printout(pages, title, path, settings.queue);
  } catch (...) {
    if (!settings.keep_pdf) unlink(path.c_str());
    throw;
  }
  if (settings.keep_pdf)
    printed.path = path;
  else
    unlink(path.c_str());
  return printed;
}

}  // namespace golf
