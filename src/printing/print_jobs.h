// LPT1.JOBS: where each print job lies on the printer's paper, so that
// `golf print --list` can name the jobs and `golf print --job N` print one
// again. One line a job, appended as the job ends:
//   <first byte> <end byte> <YYYY-MM-DD HH:MM> <title>
// The paper itself (LPT1.TXT) stays as it is; a line that does not fit it
// (a paper replaced, a damaged line) is left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

constexpr const char* kPrintJobsFile = "LPT1.JOBS";

struct PrintJob {
  int64_t begin = 0;  // its first byte in LPT1.TXT
  int64_t end = 0;    // past its last
  std::string when;   // "2026-12-13 18:30"
  std::string title;  // "POSTING SHEET 06/01/26", "REPORT RUN"
};

// Appends the job that ends where the paper of the club in `folder` ends
// now, `printed_bytes` long, printed just now.
void record_print_job(Env& env, const std::string& folder, int64_t printed_bytes,
                      const std::string& title);

// The jobs that fit a paper of `paper_bytes`, oldest first.
std::vector<PrintJob> read_print_jobs(Env& env, const std::string& folder, int64_t paper_bytes);

}  // namespace golf
