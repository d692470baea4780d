#include "printing/helper/pdf_printout.h"

#include <fcntl.h>
#include <hpdf.h>
#include <paper.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "runtime/utf8.h"
#include "runtime/write_all.h"

namespace golf {

namespace {

constexpr int kColumns = 132;
constexpr int kLinesPerPage = 66;        // eleven inches at six lines an inch
constexpr double kMargin = 28.0;         // points: about 1 cm
constexpr double kCourierAdvance = 0.6;  // a Courier character's width, in ems

// The PDF's standard fonts speak WinAnsi (CP1252): UTF-8 letters of Latin-1
// and the Euro sign become their byte; anything else a question mark.
std::string to_win_ansi(std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    size_t length = utf8_length_at(line, i);
    auto lead = static_cast<unsigned char>(line[i]);
    if (lead < 0x80) {
      out += line[i];
    } else if (length == 2) {
      unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3Fu);
      out += code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
    } else if (line.substr(i, length) == "\xE2\x82\xAC") {
      out += '\x80';
    } else {
      out += '?';
    }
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
  paperinit();
  std::unique_ptr<char, decltype(&free)> name(systempapername(), &free);
  const struct paper* info = name ? paperinfo(name.get()) : nullptr;
  if (!info) info = paperinfo(defaultpapername());
  if (info) {
    paper.name = papername(info);
    paper.width = paperpswidth(info);
    paper.height = paperpsheight(info);
  }
  paperdone();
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
    if (reason != 0) throw std::runtime_error(path + ": " + std::strerror(reason));
    if (status == HPDF_STREAM_EOF) break;
    if (status != HPDF_OK) throw std::runtime_error("cannot read the PDF made in memory");
  }
  if (close(fd) != 0) throw std::runtime_error(path + ": " + std::strerror(errno));
  fd = -1;
}

}  // namespace

void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path) {
  PdfError error;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf(
      HPDF_New(on_error, &error), &HPDF_Free);
  if (!pdf) throw std::runtime_error("cannot start a PDF");
  HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, title.c_str());
  HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, "golf");
  HPDF_Font font = HPDF_GetFont(pdf.get(), "Courier", "WinAnsiEncoding");

  // Landscape: the paper's long side across.
  double width = std::max(paper.width, paper.height);
  double height = std::min(paper.width, paper.height);
  double leading = (height - 2 * kMargin) / kLinesPerPage;
  double size = std::min((width - 2 * kMargin) / (kColumns * kCourierAdvance), leading);
  double pitch = size * kCourierAdvance;

  for (std::string_view text : pages) {
    std::vector<std::string_view> lines = lines_of(text);
    // A part longer than a sheet runs on to the next one.
    for (size_t first = 0; first < lines.size(); first += kLinesPerPage) {
      HPDF_Page page = HPDF_AddPage(pdf.get());
      HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(width));
      HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(height));
      HPDF_Page_BeginText(page);
      HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
      for (size_t i = first; i < lines.size() && i < first + kLinesPerPage; ++i) {
        std::string line = to_win_ansi(lines[i]);
        double y = height - kMargin - static_cast<double>(i - first + 1) * leading;
        // Each run of text at its own column, so blanks keep their width.
        for (size_t at = 0; at < line.size();) {
          size_t start = line.find_first_not_of(' ', at);
          if (start == std::string::npos) break;
          size_t end = line.find(' ', start);
          if (end == std::string::npos) end = line.size();
          std::string word = line.substr(start, end - start);
          HPDF_Page_TextOut(page,
                            static_cast<HPDF_REAL>(kMargin + static_cast<double>(start) * pitch),
                            static_cast<HPDF_REAL>(y), word.c_str());
          at = end;
        }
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
