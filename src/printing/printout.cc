#include "printing/printout.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "storage/posix_io.h"

extern char** environ;

namespace golf {

namespace {

// The running program's folder, or "" when the system does not tell.
std::string folder_of_program() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  std::string_view program(path, static_cast<size_t>(length));
  return std::string(program.substr(0, program.rfind('/') + 1));
}

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

// The pages handed to the helper: the page ejects between them back in.
std::string joined(const std::vector<std::string_view>& pages) {
  std::string text;
  for (std::string_view page : pages) (text += page) += '\f';
  return text;
}

// The helper's last line on its error output: its reason.
std::string last_line(std::string_view said) {
  while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.remove_suffix(1);
  size_t newline = said.rfind('\n');
  return std::string(newline == std::string_view::npos ? said : said.substr(newline + 1));
}

std::string read_to_end(int fd) {
  std::string said;
  char chunk[512];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) != 0;) {
    if (n > 0)
      said.append(chunk, static_cast<size_t>(n));
    else if (errno != EINTR)
      break;
  }
  return said;
}

int wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Runs the helper with `arguments`, its input from `input` and its output
// and error output to `output` (pipe ends); returns its process id.
pid_t spawn_helper(const std::vector<std::string>& arguments, int input, int output) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  // The program holds stop signals back and ignores SIGPIPE; the helper
  // starts with the usual ones, so Ctrl-C stops it too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, usual;
  sigemptyset(&none);
  sigemptyset(&usual);
  for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) sigaddset(&usual, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &usual);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) fail(arguments[0] + ": " + std::strerror(error));
  return child;
}

// Pipe ends closed when the printout is done, whatever happens.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) fail(std::string("pipe: ") + std::strerror(errno));
    read_end = ends[0];
    write_end = ends[1];
  }
  void close_read() { close_end(read_end); }
  void close_write() { close_end(write_end); }
  ~Pipe() {
    close_read();
    close_write();
  }

 private:
  static void close_end(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// A helper that stops early must not stop the program with SIGPIPE.
struct SigpipeIgnored {
  struct sigaction before {};
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &before, nullptr); }
};

}  // namespace

std::vector<std::string_view> printer_pages(std::string_view text) {
  std::vector<std::string_view> pages;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\f', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    if (part.find_first_not_of(" \n") != std::string_view::npos) pages.push_back(part);
    start = end + 1;
  }
  return pages;
}

std::string printout_helper_path() {
  // Never a path from the working folder, which holds the club's files.
  std::string folder = folder_of_program();
  if (folder.empty()) return "";
  std::string beside = folder + "golf-printout";
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + GOLF_PRINTOUT_HELPER_FROM_BIN "/golf-printout";
}

void make_printout(const std::vector<std::string_view>& pages, const std::string& title,
                   const std::string& pdf_path, const std::string& queue,
                   const std::string& helper) {
  if (helper.empty()) fail("golf-printout cannot be found: the program's folder is unknown");
  std::vector<std::string> arguments{helper, pdf_path, title};
  if (!queue.empty()) arguments.push_back(queue);
  SigpipeIgnored sigpipe_ignored;
  Pipe text, reply;
  pid_t child = spawn_helper(arguments, text.read_end, reply.write_end);
  text.close_read();
  reply.close_write();
  write_all(text.write_end, joined(pages));  // a helper that stops early says why below
  text.close_write();
  std::string said = read_to_end(reply.read_end);
  int status = wait_for(child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  std::string reason = last_line(said);
  if (!reason.empty()) fail(reason);
  if (WIFSIGNALED(status))
    fail("golf-printout stopped by signal " + std::to_string(WTERMSIG(status)));
  fail("golf-printout ended with status " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace golf
