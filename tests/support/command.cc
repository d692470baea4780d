/*
 * Runs a shell command through popen, keeps all it prints and turns the wait status into an exit
 * code; standard error is merged in only on request.
 */
#include "support/command.h"

#include <sys/wait.h>

#include <cstdio>

namespace golf::testing {

CommandOutput run_command(const std::string& command, bool with_errors) {
  CommandOutput output;
  FILE* pipe = popen((with_errors ? command + " 2>&1" : command).c_str(), "r");
  // A pipe that cannot be opened gives empty text and status -1.
  if (!pipe) return output;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.text.append(chunk, n);
  int status = pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace golf::testing
