#include "tools/tools.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "control/print_jobs.h"
#include "control/startup.h"
#include "database/club.h"
#include "tools/club_backup.h"
#include "tools/club_check.h"
#include "tools/club_export.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "printing/printout.h"

namespace golf {

namespace {

constexpr const char* kVersion = "golf " GOLF_VERSION;
constexpr const char* kUsage =
    "usage: golf [--help | --version | check | export players | export history |"
    " backup FOLDER | restore FOLDER [--replace] | print FIRST[-LAST]]";
constexpr const char* kHelp =
    "golf: handicaps and season statistics for the members of one golf club.\n"
    "\n"
    "  golf                        the club program, on the club files of this folder\n"
    "  golf check                  checks the club files; CLUB FILES OK when sound\n"
    "  golf export players         every player as CSV on standard output\n"
    "  golf export history         every history entry as CSV on standard output\n"
    "  golf backup FOLDER          a checked copy of the club files in a new folder in FOLDER\n"
    "  golf restore FOLDER         puts such a copy back (--replace: over club files)\n"
    "  golf print FIRST[-LAST]     pages of LPT1.TXT as a PDF, to GOLF_PRINTER if set\n"
    "  golf --help, golf --version\n"
    "\n"
    "Environment: GOLF_PRINTER=<queue> sends every printout to that print queue;\n"
    "GOLF_PDF=off makes no PDFs in printouts/. Exit status: 0 done, 1 a problem,\n"
    "2 a wrong command line.\n";

Env& env() {
  return Env::posix();
}

int usage() {
  std::fprintf(stderr, "%s\n", kUsage);
  return 2;
}

// The lock, as the club program takes it; nullptr (with the message shown)
// when another run holds it.
std::unique_ptr<Lock> lock_club() {
  std::unique_ptr<Lock> lock = env().lock("GOLFDATA");
  if (!lock) std::printf("%s\n", ClubInUse().what());
  return lock;
}

// Locks a club that must exist, and applies a pending journal.
std::unique_ptr<Lock> open_club(bool apply_journal = true) {
  if (!env().exists("GOLFDATA")) throw FileError("GOLFDATA", ENOENT);
  std::unique_ptr<Lock> lock = lock_club();
  if (lock && apply_journal) Journal(env(), ".", Club::file_names()).recover();
  return lock;
}

// Prints each problem, a line each; true when there is any.
bool show_problems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  return !problems.empty();
}

int check() {
  // Read-only: a journal still to apply is reported, not applied.
  auto lock = open_club(false);
  if (!lock) return 1;
  if (show_problems(check_club_files(env(), "."))) return 1;
  std::printf("CLUB FILES OK\n");
  return 0;
}

int export_csv(const std::string& what) {
  if (what != "players" && what != "history") return usage();
  auto lock = open_club();
  if (!lock) return 1;
  std::string csv;
  if (what == "players")
    export_players(env(), ".", csv);
  else
    export_history(env(), ".", csv);
  bool written = std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

int backup(const std::string& parent) {
  auto lock = open_club();
  if (!lock) return 1;
  std::string target = backup_club(env(), ".", parent);
  if (show_problems(check_club_files(env(), target))) return 1;
  std::printf("BACKUP IN %s\n", target.c_str());
  return 0;
}

int restore(const std::string& backup, bool replace) {
  auto lock = lock_club();
  if (!lock) return 1;
  if (show_problems(check_club_files(env(), backup))) {
    std::printf("THE BACKUP IS NOT SOUND: NOTHING RESTORED\n");
    return 1;
  }
  Journal(env(), ".", Club::file_names()).recover();
  if (!replace && holds_club_files(env(), ".")) {
    std::printf("THE CLUB FILES EXIST: RESTORE --replace REPLACES THEM\n");
    return 1;
  }
  restore_club(env(), backup, ".");
  std::printf("CLUB FILES RESTORED FROM %s\n", backup.c_str());
  return 0;
}

// FIRST or FIRST-LAST, pages from 1.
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

int print(const std::string& range) {
  int first = 0;
  int last = 0;
  if (!parse_pages(range, first, last)) return usage();
  auto lock = open_club();
  if (!lock) return 1;
  std::string text = env().exists("LPT1.TXT") ? read_all(*env().open("LPT1.TXT")) : "";
  std::vector<std::string_view> pages = printer_pages(text);
  if (static_cast<size_t>(last) > pages.size()) {
    std::printf("LPT1.TXT HAS %zu PAGES\n", pages.size());
    return 1;
  }
  std::vector<std::string_view> chosen(pages.begin() + first - 1, pages.begin() + last);
  std::string job = "pages-" + std::to_string(first) + "-" + std::to_string(last);
  try {
    std::string path = print_pages(".", job, chosen, PrintSettings::from_environment());
    if (!path.empty()) std::printf("%s\n", path.c_str());
  } catch (const std::exception& failure) {
    std::printf("PRINTER: %s\n", failure.what());
    return 1;
  }
  return 0;
}

int dispatch(const std::vector<std::string>& a) {
  if (a.size() == 1 && a[0] == "--help") return std::printf("%s", kHelp) < 0;
  if (a.size() == 1 && a[0] == "--version") return std::printf("%s\n", kVersion) < 0;
  if (a.size() == 1 && a[0] == "check") return check();
  if (a.size() == 2 && a[0] == "export") return export_csv(a[1]);
  if (a.size() == 2 && a[0] == "backup") return backup(a[1]);
  if (a.size() == 2 && a[0] == "restore") return restore(a[1], false);
  if (a.size() == 3 && a[0] == "restore" && a[2] == "--replace") return restore(a[1], true);
  if (a.size() == 2 && a[0] == "print") return print(a[1]);
  return usage();
}

}  // namespace

int run_tool(const std::vector<std::string>& arguments) {
  try {
    return dispatch(arguments);
  } catch (const FileError& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "FILE ERROR: %s\n", error.what());
    return 1;
  }
}

}  // namespace golf
