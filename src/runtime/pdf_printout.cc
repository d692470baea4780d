/*
 * Turns printer text into a PDF. printer_pages splits the text at page ejects, system_paper reads
 * the default paper size, and write_pdf lays each page out landscape in Courier at fixed columns
 * and lines. libharu is looked up through dlopen on the first write and kept for the rest of the
 * run; write_pdf throws when it is missing. Each line is converted to WinAnsi before it is placed,
 * so every character is one byte and a byte's index is its column.
 */
#include "runtime/pdf_printout.h"

#include <dlfcn.h>
#include <hpdf.h>
#include <paper.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "runtime/utf8.h"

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
      // Decodes the two-byte character to its code point. Only U+00A0 to U+00FF keep their byte,
      // where WinAnsi matches Latin-1; U+0080 to U+009F become a question mark.
      unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3Fu);
      out += code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
    } else if (line.substr(i, length) == "\xE2\x82\xAC") {
      out += '\x80';
    } else {
      // A byte that starts no valid character arrives here with length 1 and also becomes a
      // question mark.
      out += '?';
    }
    i += length;
  }
  return out;
}

// The calls of libharu the printouts make, found in the library once it is
// loaded: only a run that prints loads it, so no start-up pays for it.
struct Haru {
  decltype(&HPDF_New) New = nullptr;
  decltype(&HPDF_Free) Free = nullptr;
  decltype(&HPDF_SetCompressionMode) SetCompressionMode = nullptr;
  decltype(&HPDF_SetInfoAttr) SetInfoAttr = nullptr;
  decltype(&HPDF_GetFont) GetFont = nullptr;
  decltype(&HPDF_AddPage) AddPage = nullptr;
  decltype(&HPDF_Page_SetWidth) Page_SetWidth = nullptr;
  decltype(&HPDF_Page_SetHeight) Page_SetHeight = nullptr;
  decltype(&HPDF_Page_BeginText) Page_BeginText = nullptr;
  decltype(&HPDF_Page_SetFontAndSize) Page_SetFontAndSize = nullptr;
  decltype(&HPDF_Page_TextOut) Page_TextOut = nullptr;
  decltype(&HPDF_Page_EndText) Page_EndText = nullptr;
  decltype(&HPDF_SaveToFile) SaveToFile = nullptr;
  bool loaded = false;
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const Haru& haru() {
  // Built once, on the first call; a failed load is not tried again later in the run.
  static const Haru loaded = [] {
    Haru h;
    void* library = dlopen("libhpdf-2.3.0.so", RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen("libhpdf.so", RTLD_NOW | RTLD_LOCAL);
    if (!library) return h;
    // The && chain stops at the first missing name, and loaded is true only when all thirteen
    // lookups succeed. The library is never closed, so the pointers stay valid for the run.
    h.loaded = find(library, "HPDF_New", h.New) && find(library, "HPDF_Free", h.Free) &&
               find(library, "HPDF_SetCompressionMode", h.SetCompressionMode) &&
               find(library, "HPDF_SetInfoAttr", h.SetInfoAttr) &&
               find(library, "HPDF_GetFont", h.GetFont) &&
               find(library, "HPDF_AddPage", h.AddPage) &&
               find(library, "HPDF_Page_SetWidth", h.Page_SetWidth) &&
               find(library, "HPDF_Page_SetHeight", h.Page_SetHeight) &&
               find(library, "HPDF_Page_BeginText", h.Page_BeginText) &&
               find(library, "HPDF_Page_SetFontAndSize", h.Page_SetFontAndSize) &&
               find(library, "HPDF_Page_TextOut", h.Page_TextOut) &&
               find(library, "HPDF_Page_EndText", h.Page_EndText) &&
               find(library, "HPDF_SaveToFile", h.SaveToFile);
    return h;
  }();
  return loaded;
}

// A final newline adds no empty line, but two newlines in a row give an empty one, so blank lines
// keep their place.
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
  // Later errors are dropped, so the message names the first one.
  if (first->error == HPDF_OK) *first = {error, detail};
}

}  // namespace

std::vector<std::string_view> printer_pages(std::string_view text) {
  std::vector<std::string_view> pages;
  size_t start = 0;
  // Running up to and including the end also examines the part after the last eject, even when it
  // is empty: "\fABC\n\f" gives "", "ABC\n" and "", and only the middle part is a page.
  while (start <= text.size()) {
    size_t end = text.find('\f', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    if (part.find_first_not_of(" \n") != std::string_view::npos) pages.push_back(part);
    start = end + 1;
  }
  return pages;
}

Paper system_paper() {
  Paper paper;
  paperinit();
  // The name comes back allocated and is freed by the unique_ptr. paperinit and paperdone bracket
  // the libpaper calls.
  std::unique_ptr<char, decltype(&free)> name(systempapername(), &free);
  const struct paper* info = name ? paperinfo(name.get()) : nullptr;
  if (!info) info = paperinfo(defaultpapername());
  // When neither name is known, the paper keeps its default size.
  if (info) {
    paper.name = papername(info);
    paper.width = paperpswidth(info);
    paper.height = paperpsheight(info);
  }
  paperdone();
  return paper;
}

void write_pdf(const std::vector<std::string_view>& pages, const Paper& paper,
               const std::string& title, const std::string& path) {
  const Haru& h = haru();
  if (!h.loaded) throw std::runtime_error("the PDF library libharu (libhpdf) is not installed");
  PdfError error;
  // The unique_ptr frees the document on every exit, whether by return or by throw.
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf(
      h.New(on_error, &error), h.Free);
  if (!pdf) throw std::runtime_error("cannot start a PDF");
  h.SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
  h.SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, title.c_str());
  h.SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, "golf");
  // The standard Courier font in WinAnsi, which is why each line passes through to_win_ansi.
  HPDF_Font font = h.GetFont(pdf.get(), "Courier", "WinAnsiEncoding");

  // Landscape: the paper's long side across.
  double width = std::max(paper.width, paper.height);
  double height = std::min(paper.width, paper.height);
  double leading = (height - 2 * kMargin) / kLinesPerPage;
  // The size is the smaller of what fits 132 columns across and what fits 66 lines down, so both
  // fit. On 792 by 612 points the leading is 556/66 ≈ 8.42 and across gives 736/79.2 ≈ 9.29, so
  // the size is 8.42 and the pitch ≈ 5.05.
  double size = std::min((width - 2 * kMargin) / (kColumns * kCourierAdvance), leading);
  double pitch = size * kCourierAdvance;

  for (std::string_view text : pages) {
    std::vector<std::string_view> lines = lines_of(text);
    // A part longer than a sheet runs on to the next one.
    for (size_t first = 0; first < lines.size(); first += kLinesPerPage) {
      HPDF_Page page = h.AddPage(pdf.get());
      h.Page_SetWidth(page, static_cast<HPDF_REAL>(width));
      h.Page_SetHeight(page, static_cast<HPDF_REAL>(height));
      h.Page_BeginText(page);
      h.Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
      for (size_t i = first; i < lines.size() && i < first + kLinesPerPage; ++i) {
        std::string line = to_win_ansi(lines[i]);
        // Baselines step down from the top margin, the first one a full leading below it.
        double y = height - kMargin - static_cast<double>(i - first + 1) * leading;
        // Each run of text at its own column, so blanks keep their width.
        for (size_t at = 0; at < line.size();) {
          size_t start = line.find_first_not_of(' ', at);
          if (start == std::string::npos) break;
          size_t end = line.find(' ', start);
          if (end == std::string::npos) end = line.size();
          std::string word = line.substr(start, end - start);
          // x comes from the byte index, which after conversion equals the column.
          h.Page_TextOut(page, static_cast<HPDF_REAL>(kMargin + static_cast<double>(start) * pitch),
                         static_cast<HPDF_REAL>(y), word.c_str());
          at = end;
        }
      }
      h.Page_EndText(page);
    }
  }
  // Fails when saving fails or when libharu reported any error while the document was built,
  // naming the first error code in hex.
  if (h.SaveToFile(pdf.get(), path.c_str()) != HPDF_OK || error.error != HPDF_OK)
    throw std::runtime_error("cannot write " + path + " (libharu error 0x" + [&] {
      char code[16];
      std::snprintf(code, sizeof code, "%04lX", static_cast<unsigned long>(error.error));
      return std::string(code);
    }() + ")");
}

}  // namespace golf
