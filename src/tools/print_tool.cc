#include "tools/print_tool.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "database/club_files.h"
#include "printing/print_jobs.h"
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

// Makes the PDF of `pages` as job `job` and sends it; the PDF's path on
// standard output. The PDF is what was asked for, whatever GOLF_PDF says.
int print_again(Env& env, const std::string& folder, const std::string& job,
                const std::vector<std::string_view>& pages) {
  PrintSettings settings = PrintSettings::from_environment();
  settings.keep_pdf = true;
  try {
    Printed printed = print_pages(env, folder, job, pages, settings);
    if (!printed.note.empty()) say("PRINTER: " + printed.note);
    std::printf("%s\n", printed.path.c_str());
  } catch (const std::exception& failure) {
    say(std::string("PRINTER: ") + failure.what());
    return 1;
  }
  return 0;
}

// The first line of a page with text on it, without its leading blanks.
std::string_view first_line(std::string_view page) {
  for (size_t at = 0; at < page.size();) {
    size_t end = std::min(page.find('\n', at), page.size());
    std::string_view line = page.substr(at, end - at);
    size_t start = line.find_first_not_of(' ');
    if (start != std::string_view::npos) return line.substr(start);
    at = end + 1;
  }
  return {};
}

// The pages (numbered from 1) that lie within bytes begin..end of the paper.
std::pair<size_t, size_t> pages_within(const std::vector<std::string_view>& pages,
                                       std::string_view paper, int64_t begin, int64_t end) {
  size_t first = 0, last = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    int64_t at = pages[i].data() - paper.data();
    if (at + static_cast<int64_t>(pages[i].size()) <= begin || at >= end) continue;
    if (first == 0) first = i + 1;
    last = i + 1;
  }
  return {first, last};
}

std::string page_range(std::pair<size_t, size_t> range) {
  if (range.first == range.second) return "PAGE " + std::to_string(range.first);
  return "PAGES " + std::to_string(range.first) + "-" + std::to_string(range.second);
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
  return print_again(env, folder, "pages-" + std::to_string(first) + "-" + std::to_string(last),
                     chosen);
}

int list_print_jobs(Env& env, const std::string& folder) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  Paper paper = read_paper(env, folder);
  std::string_view text = paper.text();
  std::vector<std::string_view> pages = printer_pages(text);
  std::vector<PrintJob> jobs = read_print_jobs(env, folder, static_cast<int64_t>(text.size()));
  // Pages printed before jobs were kept: each with its first line.
  int64_t kept_from = jobs.empty() ? static_cast<int64_t>(text.size()) : jobs.front().begin;
  for (size_t i = 0; i < pages.size() && pages[i].data() - text.data() < kept_from; ++i)
    std::printf("%4zu  %s\n", i + 1, blank_control_bytes(first_line(pages[i])).c_str());
  size_t number = 0;
  for (const PrintJob& job : jobs) {
    std::pair<size_t, size_t> range = pages_within(pages, text, job.begin, job.end);
    std::printf("JOB %zu  %s  %s  %s\n", ++number, job.when.c_str(), job.title.c_str(),
                range.first == 0 ? "NO PAGE" : page_range(range).c_str());
  }
  return std::ferror(stdout) ? 1 : 0;
}

int print_job_again(Env& env, const std::string& folder, size_t number) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  Paper paper = read_paper(env, folder);
  std::string_view text = paper.text();
  std::vector<PrintJob> jobs = read_print_jobs(env, folder, static_cast<int64_t>(text.size()));
  if (number > jobs.size()) {
    say("LPT1.TXT HOLDS " + std::to_string(jobs.size()) +
        (jobs.size() == 1 ? " PRINT JOB" : " PRINT JOBS"));
    return 1;
  }
  const PrintJob& job = jobs[number - 1];
  std::string_view printed =
      text.substr(static_cast<size_t>(job.begin), static_cast<size_t>(job.end - job.begin));
  return print_again(env, folder, "job-" + std::to_string(number), printer_pages(printed));
}

}  // namespace golf
