// Printouts: the pages of the printer's text made into a PDF and sent to a
// print queue by the helper program golf-printout. The helper holds the PDF
// and print queue libraries, so the club program itself starts without
// loading them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace golf {

// The pages of printer text: the parts between page ejects (byte 12); a part
// with no text on it (as before a first page eject) is not a page.
std::vector<std::string_view> printer_pages(std::string_view text);

// Where the helper is: beside the running program (a build folder), else in
// the installed libexec folder relative to it; "" when the program's own
// folder is unknown.
std::string printout_helper_path();

// A print job not handed over within this time is given up.
constexpr int kPrintTimeLimitSeconds = 60;

// Has the helper (at `helper`) write `pages` to `pdf_path` as a PDF titled
// `title`, and send it to the print queue `queue` unless that is empty.
// Throws std::runtime_error with the helper's reason when it fails, and
// "<queue> did not answer in 60 s" when it has not ended within the time
// limit (the helper is then stopped). Never waits on a pipe the helper is
// not reading.
// Returns what the helper had to tell of a job done (as a paper size it
// did not know), or "".
std::string make_printout(const std::vector<std::string_view>& pages, const std::string& title,
                          const std::string& pdf_path, const std::string& queue,
                          const std::string& helper = printout_helper_path(),
                          int time_limit_seconds = kPrintTimeLimitSeconds);

}  // namespace golf
