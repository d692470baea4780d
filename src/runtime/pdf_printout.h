// Printed text as a PDF: the pages of the 132-column printer, each page
// eject starting a new page, landscape on the system's paper, in Courier.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace golf {

// The pages of printer text: the parts between page ejects (byte 12); a part
// with no text on it (as before a first page eject) is not a page.
std::vector<std::string_view> printer_pages(std::string_view text);

// The system's default paper (libpaper: /etc/papersize, PAPERSIZE), in
// points, portrait.
struct Paper {
  std::string name;
  double width = 595.276;
  double height = 841.89;
};
Paper system_paper();

// Writes `pages` to `path` as a PDF, landscape on `paper`; every character
// at its column and line on a fixed pitch and leading, as selectable text.
// Throws std::runtime_error with the reason when it cannot.
void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path);

}  // namespace golf
