#include <cstdio>
#include <memory>
#include <stdexcept>

#include "storage/file_error.h"
#include "tools/backup_tool.h"
#include "tools/check_tool.h"
#include "tools/club_export.h"
#include "tools/journal_tool.h"
#include "tools/print_tool.h"
#include "tools/tools.h"

namespace golf {

namespace {

// The tools work on the club files of the current folder.
constexpr const char* kHere = ".";

constexpr const char* kVersion = "golf " GOLF_VERSION;
constexpr const char* kUsage =
    "usage: golf [--help | --version | check | export players | export history |"
    " backup FOLDER | restore FOLDER [--replace] | print FIRST[-LAST] |"
    " journal --set-aside]";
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
    "  golf journal --set-aside    renames a damaged GOLF.JNL so the club files are used\n"
    "  golf --help, golf --version\n"
    "\n"
    "Environment: GOLF_PRINTER=<queue> sends every printout to that print queue;\n"
    "GOLF_PDF=off makes no PDFs in printouts/. Exit status: 0 done, 1 a problem,\n"
    "2 a wrong command line.\n";

int usage() {
  std::fprintf(stderr, "%s\n", kUsage);
  return 2;
}

int print(Env& env, const std::string& range) {
  int first = 0;
  int last = 0;
  if (!parse_pages(range, first, last)) return usage();
  return print_tool(env, kHere, first, last);
}

int dispatch(Env& env, const std::vector<std::string>& a) {
  if (a.size() == 1 && a[0] == "--help") return std::printf("%s", kHelp) < 0;
  if (a.size() == 1 && a[0] == "--version") return std::printf("%s\n", kVersion) < 0;
  if (a.size() == 1 && a[0] == "check") return check_tool(env, kHere);
  if (a.size() == 2 && a[0] == "export" && (a[1] == "players" || a[1] == "history"))
    return export_tool(env, kHere, a[1]);
  if (a.size() == 2 && a[0] == "backup") return backup_tool(env, kHere, a[1]);
  if (a.size() == 2 && a[0] == "restore") return restore_tool(env, kHere, a[1], false);
  if (a.size() == 3 && a[0] == "restore" && a[2] == "--replace")
    return restore_tool(env, kHere, a[1], true);
  if (a.size() == 2 && a[0] == "print") return print(env, a[1]);
  if (a.size() == 2 && a[0] == "journal" && a[1] == "--set-aside")
    return set_journal_aside(env, kHere);
  return usage();
}

}  // namespace

int run_tool(Env& env, const std::vector<std::string>& arguments) {
  try {
    return dispatch(env, arguments);
  } catch (const FileError& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "FILE ERROR: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "ERROR: %s\n", error.what());
    return 1;
  }
}

}  // namespace golf
