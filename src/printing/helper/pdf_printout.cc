#include "printing/helper/pdf_printout.h"

#include <fcntl.h>
#include <hpdf.h>
#include <paper.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "storage/write_all.h"
#include "text/utf8.h"

namespace golf {

namespace {

constexpr size_t kMostLinesPerSheet = 66;   // eleven inches at six lines an inch
constexpr int kFewestColumns = 40;          // a narrow job prints no larger than this
constexpr double kMargin = 28.0;            // points: about 1 cm
constexpr double kAdvance = 1233.0 / 2048;  // DejaVu Sans Mono's width, in ems
constexpr double kLeading = 1.15;           // line to line, in ems
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A printed line as the font's UTF-8 text: valid UTF-8 as it is, any other
// byte (and a control byte) a "?" of its own column, so the pitch holds.
std::string printable(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    size_t length = utf8_length_at(line, i);
    auto lead = static_cast<unsigned char>(line[i]);
    bool valid = length > 1 || lead < 0x80;
    if (!valid || lead < 32 || lead == 127)
      out += '?';
    else
      out.append(line.substr(i, length));
    i += length;
  }
  return out;
}

std::vector<std::string_view> lines_of(std::string_view page) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < page.size()) {
    size_t end = page.find('\n', start);
    if (end == std::string_view::npos) end = page.size();
    lines.push_back(page.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// libharu reports errors through a callback; the first is kept and told
// once the document is done (an exception must not cross the C library).
struct PdfError {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = 0;
};

void on_error(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* first = static_cast<PdfError*>(data);
  if (first->error == HPDF_OK) *first = {error, detail};
}

}  // namespace

Paper system_paper() {
  Paper paper;
  // A PAPERSIZE naming no paper falls back to the system's (/etc/papersize),
  // and the note says so.
  const char* asked = std::getenv("PAPERSIZE");
  std::string unknown;
  paperinit();
  if (asked && *asked && !paperinfo(asked)) {
    unknown = asked;
    unsetenv("PAPERSIZE");
  }
  std::unique_ptr<char, decltype(&free)> name(systempapername(), &free);
  const struct paper* info = name ? paperinfo(name.get()) : nullptr;
  if (!info) info = paperinfo(defaultpapername());
  if (info) {
    paper.name = papername(info);
    paper.width = paperpswidth(info);
    paper.height = paperpsheight(info);
  }
  paperdone();
  if (!unknown.empty())
    paper.note = "PAPERSIZE " + unknown + " is no paper size: printed on " + paper.name;
  return paper;
}

namespace {

// Writes the PDF made in memory into the file the club program created new
// for it: opened without creating and never through a symbolic link, so
// the PDF lands nowhere else.
void write_into_new_file(HPDF_Doc pdf, const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(path + ": " + std::strerror(errno));
  std::unique_ptr<int, void (*)(int*)> closer(&fd, [](int* open_fd) { close(*open_fd); });
  HPDF_ResetStream(pdf);
  HPDF_BYTE chunk[65536];
  for (;;) {
    HPDF_UINT32 size = sizeof chunk;
    HPDF_STATUS status = HPDF_ReadFromStream(pdf, chunk, &size);
    int reason = size > 0 ? write_all(fd, {reinterpret_cast<const char*>(chunk), size}) : 0;
    if (reason == ENOSPC) throw std::runtime_error("no room for the PDF in printouts/");
    if (reason != 0) throw std::runtime_error(path + ": " + std::strerror(reason));
    if (status == HPDF_STREAM_EOF) break;
    if (status != HPDF_OK) throw std::runtime_error("cannot read the PDF made in memory");
  }
  if (close(fd) != 0) throw std::runtime_error(path + ": " + std::strerror(errno));
  fd = -1;
}

}  // namespace

// The type size and the sheet's orientation for a job: whichever of upright
// and across gives the larger type for its widest line and longest page.
struct Layout {
  double width = 0;  // the sheet, in points
  double height = 0;
  double size = 0;  // the type, in points
  size_t lines_per_sheet = 0;
};

Layout layout_for(const std::vector<std::vector<std::string_view>>& parts, const Paper& paper) {
  int columns = kFewestColumns;
  size_t lines = 1;
  for (const auto& part : parts) {
    lines = std::max(lines, std::min(part.size(), kMostLinesPerSheet));
    for (std::string_view line : part) columns = std::max(columns, text_columns(line));
  }
  Layout best;
  for (bool across : {false, true}) {
    Layout layout;
    layout.width =
        across ? std::max(paper.width, paper.height) : std::min(paper.width, paper.height);
    layout.height =
        across ? std::min(paper.width, paper.height) : std::max(paper.width, paper.height);
    layout.lines_per_sheet = lines;
    layout.size = std::min((layout.width - 2 * kMargin) / (columns * kAdvance),
                           (layout.height - 2 * kMargin) / (static_cast<double>(lines) * kLeading));
    if (layout.size > best.size) best = layout;
  }
  return best;
}

void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path) {
  PdfError error;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf(
      HPDF_New(on_error, &error), &HPDF_Free);
  if (!pdf) throw std::runtime_error("cannot start a PDF");
  HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, title.c_str());
  HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, "golf");
  // DejaVu Sans Mono holds every letter a name can carry; libharu embeds
  // the glyphs used.
  if (access(kFontPath, R_OK) != 0)
    throw std::runtime_error(std::string("the font ") + kFontPath +
                             " is missing (Debian's fonts-dejavu-core)");
  HPDF_UseUTFEncodings(pdf.get());
  const char* font_name = HPDF_LoadTTFontFromFile(pdf.get(), kFontPath, HPDF_TRUE);
  if (!font_name) throw std::runtime_error(std::string("cannot load the font ") + kFontPath);
  HPDF_Font font = HPDF_GetFont(pdf.get(), font_name, "UTF-8");

  std::vector<std::vector<std::string_view>> parts;
  for (std::string_view text : pages) parts.push_back(lines_of(text));
  Layout layout = layout_for(parts, paper);
  double leading = layout.size * kLeading;
  for (const auto& lines : parts) {
    // A part longer than a sheet runs on to the next one.
    for (size_t first = 0; first < lines.size(); first += layout.lines_per_sheet) {
      HPDF_Page page = HPDF_AddPage(pdf.get());
      HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(layout.width));
      HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(layout.height));
      HPDF_Page_BeginText(page);
      HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(layout.size));
      HPDF_Page_SetTextLeading(page, static_cast<HPDF_REAL>(leading));
      // The first line's baseline, then each line one leading below: one
      // text operation a line, every character at its column on the pitch.
      HPDF_Page_MoveTextPos(page, static_cast<HPDF_REAL>(kMargin),
                            static_cast<HPDF_REAL>(layout.height - kMargin - layout.size));
      size_t last = std::min(lines.size(), first + layout.lines_per_sheet);
      for (size_t i = first; i < last; ++i) {
        std::string line = printable(lines[i]);
        if (i == first)
          HPDF_Page_ShowText(page, line.c_str());
        else
          HPDF_Page_ShowTextNextLine(page, line.c_str());
      }
      HPDF_Page_EndText(page);
    }
  }
  if (HPDF_SaveToStream(pdf.get()) != HPDF_OK || error.error != HPDF_OK)
    throw std::runtime_error("cannot make the PDF (libharu error 0x" + [&] {
      char code[16];
      std::snprintf(code, sizeof code, "%04lX", static_cast<unsigned long>(error.error));
      return std::string(code);
    }() + ")");
  write_into_new_file(pdf.get(), path);
}

}  // namespace golf
