// A print job's pages made into a PDF in printouts/ and sent to the print
// queue named by GOLF_PRINTER.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/env.h"

namespace golf {

// GOLF_PDF=off: no PDF kept. GOLF_PRINTER=<queue>: each job's PDF is sent
// there.
struct PrintSettings {
  bool keep_pdf = true;
  std::string queue;
  static PrintSettings from_environment();
};

// A job printed: the PDF's path (empty when none is kept), and what the
// helper had to tell (as a paper size it did not know), or "".
struct Printed {
  std::string path;
  std::string note;
};

// Makes the PDF of `pages` as job `job`: in `folder`/printouts, named by
// date, time and job and never over an older one (or a passing file when no
// PDF is kept), and sends it to the queue. Throws std::runtime_error with
// the reason.
Printed print_pages(Env& env, const std::string& folder, std::string_view job,
                    const std::vector<std::string_view>& pages, const PrintSettings& settings);

}  // namespace golf
