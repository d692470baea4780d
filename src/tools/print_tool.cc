#include "tools/print_tool.h"

#include <cstdio>
#include <stdexcept>

#include "database/club_files.h"
#include "printing/print_pages.h"
#include "printing/printout.h"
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

int print_tool(Env& env, const std::string& folder, int first, int last) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  std::string paper = path_in(folder, club_file::kPrinter);
  std::string text = env.exists(paper) ? read_all(*env.open_to_read(paper)) : "";
  std::vector<std::string_view> pages = printer_pages(text);
  if (static_cast<size_t>(last) > pages.size()) {
    std::printf("LPT1.TXT HAS %zu PAGES\n", pages.size());
    return 1;
  }
  std::vector<std::string_view> chosen(pages.begin() + first - 1, pages.begin() + last);
  std::string job = "pages-" + std::to_string(first) + "-" + std::to_string(last);
  try {
    std::string path = print_pages(folder, job, chosen, PrintSettings::from_environment());
    if (!path.empty()) std::printf("%s\n", path.c_str());
  } catch (const std::exception& failure) {
    std::printf("PRINTER: %s\n", failure.what());
    return 1;
  }
  return 0;
}

}  // namespace golf
