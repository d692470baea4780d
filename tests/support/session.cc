/*
 * Runs whole dialogues in two ways. run_session drives run_program in this process through a
 * ScriptTerminal and returns the screen with and without colour marks. run_binary forks and execs
 * GOLF_BINARY in the folder, feeding input from a .stdin file there. It reads standard output back
 * through a pipe, together with standard error unless errors_apart sends that to .stderr. typed
 * and menu_text build the expected input and screen text.
 */
#include "support/session.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "control/menu.h"
#include "database/club.h"
#include "support/script_terminal.h"

namespace golf::testing {

SessionResult run_session(const TempFolder& folder, const std::vector<std::string>& lines) {
  return run_session(Env::posix(), folder.path(), lines);
}

SessionResult run_session(Env& env, const std::string& folder,
                          const std::vector<std::string>& lines) {
  ScriptTerminal terminal(lines);
  SessionResult result;
  {
    ClubRun run(folder, terminal, env);
    result.status = run_program(run);
  }
  result.screen = terminal.plain_output();
  result.marked_screen = terminal.output();
  return result;
}

SessionResult run_binary(const TempFolder& folder, const std::string& input,
                         const std::vector<std::string>& arguments, long file_size_limit,
                         bool errors_apart) {
  // The input is a file in the folder, which the child opens by relative name after chdir.
  folder.write(".stdin", input);
  int screen[2];
  if (pipe(screen) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // A failed chdir or exec ends the child with 127, which the parent reports as an ordinary exit
    // status.
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    int in = open(".stdin", O_RDONLY);
    dup2(in, 0);
    dup2(screen[1], 1);  // a pipe: no file-size limit applies to it
    if (errors_apart) {
      int errors = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(errors, 2);
    } else {
      dup2(screen[1], 2);
    }
    close(screen[0]);
    if (file_size_limit >= 0) {
      // Setting both the soft and hard limits keeps the program from raising them. A write past
      // the cap raises SIGXFSZ, which shows up as 128 plus that signal.
      rlimit limit{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv{const_cast<char*>(GOLF_BINARY)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(GOLF_BINARY, argv.data());
    _exit(127);
  }
  // The parent closes its write end so read returns 0 once the child's copies are closed too.
  close(screen[1]);
  SessionResult result;
  char chunk[4096];
  // Reading to end of file before waitpid keeps the child from blocking on a full pipe.
  for (ssize_t n; (n = read(screen[0], chunk, sizeof chunk)) > 0;)
    result.screen.append(chunk, static_cast<size_t>(n));
  close(screen[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.marked_screen = result.screen;
  // A normal exit gives its status; a signal gives 128 plus the signal number.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The scratch input is removed so it doesn't appear among the folder's files afterwards.
  unlink(folder.file(".stdin").c_str());
  if (errors_apart) {
    result.errors = folder.read(".stderr");
    unlink(folder.file(".stderr").c_str());
  }
  return result;
}

std::string typed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string menu_text() {
  return " 1  POST HOME SCORES       2 CLEAR YEAR TOTALS\n"
         " 3  PRINT REPORT           4 FILE MAINTENANCE\n"
         " 5  ADD NEW PLAYER         6 PRINT YEAR HISTORY\n"
         " 7  NAME SEARCH            8 END PROGRAM\n"
         " 9  PRINT PLAYER LIST     10 LIST PLAYER HISTORY\n"
         "11  PURGE HISTORY FILE    12 POST AWAY SCORES\n"
         "\n"
         "ENTER SELECTION? ";
}

}  // namespace golf::testing
