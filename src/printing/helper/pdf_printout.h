// Printed text as a PDF: the pages of the printer, each page eject starting
// a new page, on the system's paper, in DejaVu Sans Mono sized to the job
// (DejaVu Sans for a letter it lacks), with a text layer that reads back.
// Part of the helper golf-printout only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace golf {

// The system's default paper (libpaper: /etc/papersize, PAPERSIZE), in
// points, portrait.
struct Paper {
  std::string name;
  double width = 595.276;
  double height = 841.89;
  std::string note;  // said once when PAPERSIZE named no paper
};
Paper system_paper();

// Writes `pages` to `path` (created new by the club program) as a PDF on
// `paper`, upright or across, whichever gives the job's widest line and
// longest page the larger type; every character at its column and line on
// a fixed pitch and leading, as selectable text.
// Throws std::runtime_error with the reason when it cannot.
void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path);

}  // namespace golf
