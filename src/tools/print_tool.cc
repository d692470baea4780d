#include "tools/print_tool.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "database/club_files.h"
#include "printing/print_pages.h"
#include "printing/printout.h"
#include "storage/file_error.h"
#include "text/utf8.h"
#include "tools/club_access.h"

namespace golf {

bool parse_pages(const std::string& range, int& first, int& last) {
  size_t dash = range.find('-');
  try {
    size_t used = 0;
    first = std::stoi(range.substr(0, dash), &used);
    if (used != (dash == std::string::npos ? range.size() : dash)) return false;
    last = first;
    if (dash != std::string::npos) {
      std::string rest = range.substr(dash + 1);
      last = std::stoi(rest, &used);
      if (used != rest.size()) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return first >= 1 && last >= first;
}

namespace {

// The most of LPT1.TXT the tools read: decades of a club's reports. A
// longer paper (or a damaged, sparse one) is refused in plain words, never
// read into memory.
constexpr int64_t kMaxPaperBytes = int64_t{1} << 30;

// The printer's paper, LPT1.TXT: empty before anything was printed; mapped
// where the file system allows, so its pages are not copied.
struct Paper {
  MappedBytes mapped;
  std::string held;
  std::string_view text() const { return mapped ? *mapped : std::string_view(held); }
};

Paper read_paper(Env& env, const std::string& folder) {
  std::string path = path_in(folder, club_file::kPrinter);
  Paper paper;
  if (!env.exists(path)) return paper;
  std::unique_ptr<File> file = env.open_to_read(path);
  int64_t size = file->size();
  if (size > kMaxPaperBytes)
    throw Refusal(club_file::kPrinter, std::to_string(size) +
                                           " bytes, more than golf print reads: start a new one "
                                           "(keep the old under another name)");
  paper.mapped = file->map(static_cast<size_t>(size));
  if (!paper.mapped) paper.held = read_all(*file);
  return paper;
}

}  // namespace

int print_tool(Env& env, const std::string& folder, int first, int last) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  Paper paper = read_paper(env, folder);
  std::vector<std::string_view> pages = printer_pages(paper.text());
  if (static_cast<size_t>(last) > pages.size()) {
    say("LPT1.TXT HAS " + std::to_string(pages.size()) + (pages.size() == 1 ? " PAGE" : " PAGES"));
    return 1;
  }
  std::vector<std::string_view> chosen(pages.begin() + first - 1, pages.begin() + last);
  std::string job = "pages-" + std::to_string(first) + "-" + std::to_string(last);
  // The PDF is what was asked for, whatever GOLF_PDF says.
  PrintSettings settings = PrintSettings::from_environment();
  settings.keep_pdf = true;
  try {
    Printed printed = print_pages(env, folder, job, chosen, settings);
    if (!printed.note.empty()) say("PRINTER: " + printed.note);
    std::printf("%s\n", printed.path.c_str());
  } catch (const std::exception& failure) {
    say(std::string("PRINTER: ") + failure.what());
    return 1;
  }
  return 0;
}

int list_pages(Env& env, const std::string& folder) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  Paper paper = read_paper(env, folder);
  int number = 0;
  for (std::string_view page : printer_pages(paper.text())) {
    // The first line with text on it, without its leading blanks.
    std::string_view first;
    for (size_t at = 0; at < page.size() && first.empty();) {
      size_t end = std::min(page.find('\n', at), page.size());
      std::string_view line = page.substr(at, end - at);
      size_t start = line.find_first_not_of(' ');
      if (start != std::string_view::npos) first = line.substr(start);
      at = end + 1;
    }
    std::printf("%4d  %s\n", ++number, blank_control_bytes(first).c_str());
  }
  return 0;
}

}  // namespace golf
