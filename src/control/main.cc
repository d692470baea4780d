// golf: handicaps and season statistics for the members of one club.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "control/correct_tool.h"
#include "control/menu.h"
#include "control/startup.h"
#include "storage/file_error.h"
#include "storage/posix_io.h"
#include "terminal/posix_terminal.h"
#include "tools/tools.h"

int main(int argc, char** argv) {
  golf::open_standard_descriptors();
  if (argc > 1)
    return golf::run_tool(golf::Env::posix(), std::vector<std::string>(argv + 1, argv + argc),
                          golf::kCommandsAboveTools);
  golf::install_stop_signals();
  golf::PosixTerminal terminal(STDIN_FILENO, STDOUT_FILENO);
  int status = 0;
  try {
    golf::ClubRun run(".", terminal);
    status = golf::run_program(run);
  } catch (const golf::KeptInJournal& kept) {
    terminal.restore();
    std::fprintf(stderr, "\n%s\n", kept.said().c_str());
    return 1;
  } catch (const golf::FileError& error) {
    terminal.restore();
    std::fprintf(stderr, "\nFILE ERROR: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    // Memory exhausted, or a fault of the program's own: never an abort
    // with the terminal left raw. The journal keeps every unit whole.
    terminal.restore();
    std::fprintf(stderr, "\nERROR: %s\n", error.what());
    return 1;
  }
  terminal.restore();
  return status;
}
