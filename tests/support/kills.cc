/*
 * Counts the changes a piece of work makes to the real files through a HookedEnv, or reruns it in
 * a forked child that kills itself just before a chosen change, leaving the files as a crash there
 * would.
 */
#include "support/kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "support/memory_env.h"

namespace golf::testing {

namespace {

bool counted(const char* what, const char* only) {
  return !only || std::strcmp(what, only) == 0;
}

}  // namespace

size_t changes_made(const std::function<void(Env&)>& work, const char* only) {
  HookedEnv env;
  size_t changes = 0;
  // The bool from counted adds 0 or 1.
  env.before_change = [&](const std::string&, const char* what) { changes += counted(what, only); };
  work(env);
  return changes;
}

bool killed_before_change(size_t n, const std::function<void(Env&)>& work, const char* only) {
  std::fflush(stdout);  // nothing buffered is written twice
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    HookedEnv env;
    size_t changes = 0;
    env.before_change = [&](const std::string&, const char* what) {
      if (counted(what, only) && ++changes == n) raise(SIGKILL);
    };
    work(env);
    // _exit skips the stdio flushing and exit handlers inherited from the test process.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child that ends normally made fewer than n counted changes.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace golf::testing
