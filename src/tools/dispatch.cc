/*
 * Turns a golf command line into a call to one tool, on the club files of the current folder. The
 * arguments are split into a command, its words and its options. Help and version are handled
 * first, then the extra commands passed in, then the built-in commands in turn. Each command
 * checks its word count and allowed options before its tool runs, and anything else gets the usage
 * text with exit status 2. run_tool wraps all of it, turning a thrown exception into a message on
 * standard error and exit status 1, or 0 for KeptInJournal.
 */
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "storage/file_error.h"
#include "tools/backup_tool.h"
#include "tools/check_tool.h"
#include "tools/club_access.h"
#include "tools/club_export.h"
#include "tools/import_tool.h"
#include "tools/journal_tool.h"
#include "tools/print_tool.h"
#include "tools/site_tool.h"
#include "tools/tools.h"
#include "tools/undo_tool.h"

namespace golf {

namespace {

// The tools work on the club files of the current folder.
constexpr const char* kHere = ".";

// Joined by literal concatenation at compile time, so GOLF_VERSION has to expand to a string
// literal.
constexpr const char* kVersion = "golf " GOLF_VERSION;
constexpr const char* kUsage =
    "usage: golf [--help | --version | check | export players | export history |"
    " backup FOLDER | restore FOLDER [--replace] | print FIRST[-LAST] |"
    " print --list | print --job N | import players FILE [--check] | undo [N] [--yes] | undo "
    "--list |"
    " correct N [FILE | --drop | --show] [--yes] | correct --list |"
    " site FOLDER | journal --set-aside]";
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
    "  golf print --list           the print jobs of LPT1.TXT: number, date and time,\n"
    "                              title and pages\n"
    "  golf print --job N          print job N as a PDF again, to GOLF_PRINTER if set\n"
    "  golf import players FILE    adds the players of a CSV file (name, handicap);\n"
    "                              all or none (--check: only tries)\n"
    "  golf undo [N]               takes back the newest N units of work (1 when N is\n"
    "                              not given), after TAKE BACK? Y/N (--yes: no question)\n"
    "  golf undo --list            the units that can be taken back, newest first\n"
    "  golf correct N              unit N done again with answers typed anew (Enter\n"
    "                              keeps one), and every later unit again with its own\n"
    "  golf correct N FILE         the same with FILE's lines as unit N's answers\n"
    "                              (-: standard input); --drop leaves unit N out;\n"
    "                              after CORRECT? Y/N (--yes: no question)\n"
    "  golf correct N --show       unit N's answers, one a line\n"
    "  golf correct --list         the units that can be corrected, as golf undo --list\n"
    "  golf site FOLDER            the club's web pages (handicaps, players, holes) in FOLDER\n"
    "  golf journal --set-aside    renames a damaged GOLF.JNL so the club files are used\n"
    "  golf --help (-h), golf --version\n"
    "\n"
    "Data goes to standard output, every message to standard error.\n"
    "Environment: GOLF_PRINTER=<queue> sends every printout to that print queue;\n"
    "GOLF_PDF=off makes no PDFs in printouts/ (golf print makes one all the same);\n"
    "GOLF_SITE=<folder> makes the web pages again after every report run;\n"
    "NO_COLOR turns colours off. Exit status: 0 done, 1 a problem, 2 a wrong\n"
    "command line.\n";

// Returns 2, the exit status of a wrong command line, so every caller can simply return what this
// returns.
int usage() {
  std::fprintf(stderr, "%s\n", kUsage);
  return 2;
}

// A command line: the command, its words, and its options (each beginning
// with "-", anywhere after the command).
struct CommandLine {
  // Always arguments[0], even when it begins with "-", which is how "--help" and "--version"
  // arrive here as commands.
  std::string command;
  std::vector<std::string> words;
  std::vector<std::string> options;
  bool has(const std::string& option) const {
    return std::find(options.begin(), options.end(), option) != options.end();
  }
  // Exactly these options, and `count` words.
  bool is(size_t count, std::initializer_list<const char*> allowed = {}) const {
    for (const std::string& option : options)
      if (std::find(allowed.begin(), allowed.end(), option) == allowed.end()) return false;
    return words.size() == count;
  }
};

CommandLine read_command_line(const std::vector<std::string>& arguments) {
  // The arguments must hold at least the command.
  CommandLine line{arguments[0], {}, {}};
  for (size_t i = 1; i < arguments.size(); ++i)
    (arguments[i].starts_with("-") ? line.options : line.words).push_back(arguments[i]);
  return line;
}

int print(Env& env, const CommandLine& line) {
  if (line.is(0, {"--list"}) && line.has("--list")) return list_print_jobs(env, kHere);
  if (line.is(1, {"--job"}) && line.has("--job")) {
    std::optional<size_t> job = count_of(line.words[0]);
    // count_of refuses "0" and anything but digits, so "--job 0" or "--job x" is a usage error.
    return job ? print_job_again(env, kHere, *job) : usage();
  }
  int first = 0;
  int last = 0;
  // parse_pages alone sets first and last; it refuses "0", "5-3" and "3x", and each of those is a
  // usage error.
  if (!line.is(1) || !parse_pages(line.words[0], first, last)) return usage();
  return print_tool(env, kHere, first, last);
}

// golf undo [N] [--yes] | golf undo --list
int undo(Env& env, const CommandLine& line) {
  // --list allows no word and no other option: "undo 2 --list" is a usage error.
  if (line.has("--list")) return line.is(0, {"--list"}) ? list_undo(env, kHere) : usage();
  if (!line.is(0, {"--yes"}) && !line.is(1, {"--yes"})) return usage();
  // No word means one unit; a word of "0" makes count_of give nothing, and so usage.
  std::optional<size_t> count = line.words.empty() ? 1 : count_of(line.words[0]);
  return count ? undo_tool(env, kHere, *count, line.has("--yes")) : usage();
}

int dispatch(Env& env, const std::vector<std::string>& arguments,
             std::span<const ToolCommand> more) {
  CommandLine line = read_command_line(arguments);
  const std::string& command = line.command;
  // Help asked for anywhere on the line wins, even after an unknown command; the status is 1 only
  // when printf fails.
  if (command == "--help" || command == "-h" || line.has("--help") || line.has("-h"))
    return std::printf("%s", kHelp) < 0;
  if (command == "--version") return std::printf("%s\n", kVersion) < 0;
  // The extra commands are looked at before the built-in ones, so a name given there takes the
  // place of a built-in command. It gets the raw arguments after the command, with options still
  // in their places, and gives no status to ask for the usage text.
  for (const ToolCommand& tool : more) {
    if (command != tool.name) continue;
    std::optional<int> status = tool.run(env, {arguments.begin() + 1, arguments.end()});
    return status ? *status : usage();
  }
  if (command == "check") return line.is(0) ? check_tool(env, kHere) : usage();
  if (command == "export") {
    bool known = line.is(1) && (line.words[0] == "players" || line.words[0] == "history");
    return known ? export_tool(env, kHere, line.words[0]) : usage();
  }
  if (command == "backup") return line.is(1) ? backup_tool(env, kHere, line.words[0]) : usage();
  if (command == "restore") {
    // One word, the folder; --replace is allowed but not needed.
    if (!line.is(1, {"--replace"})) return usage();
    return restore_tool(env, kHere, line.words[0], line.has("--replace"));
  }
  if (command == "print") return print(env, line);
  if (command == "import") {
    // Exactly "players" and FILE; with --check the import only tries.
    if (!line.is(2, {"--check"}) || line.words[0] != "players") return usage();
    return import_players(env, kHere, line.words[1], line.has("--check"));
  }
  if (command == "undo") return undo(env, line);
  if (command == "site") return line.is(1) ? site_tool(env, kHere, line.words[0]) : usage();
  if (command == "journal")
    return line.is(0, {"--set-aside"}) && line.has("--set-aside") ? set_journal_aside(env, kHere)
                                                                  : usage();
  std::fprintf(stderr, "golf: unknown command '%s'\n", command.c_str());
  return usage();
}

}  // namespace

// From one to six digits, so at most 999999: stoul cannot overflow, and a sign, a blank or a
// decimal point is refused; "0" and "000" give nothing, "12" gives 12.
std::optional<size_t> count_of(const std::string& word) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  size_t count = std::stoul(word);
  if (count == 0) return std::nullopt;
  return count;
}

int run_tool(Env& env, const std::vector<std::string>& arguments,
             std::span<const ToolCommand> more) {
  // The handlers are tried in the order written, so an exception of two of these types gets the
  // message of the first one listed.
  try {
    return dispatch(env, arguments, more);
  } catch (const Refusal& refusal) {
    // Data already written to standard output is flushed first, so on a shared terminal it comes
    // before the error message on standard error.
    std::fflush(stdout);
    say(refusal.what());
    return 1;
  } catch (const KeptInJournal& kept) {
    // Stored: a script that took exit status 1 for a failure would do it
    // again (take back more units, import the players twice).
    say(kept.said());
    return 0;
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
