#include "printing/printout.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "storage/posix_io.h"

extern char** environ;
#include "text/utf8.h"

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

// The most kept of what the helper says, and of its reason.
constexpr size_t kKeptOfWhatTheHelperSays = 4096;
constexpr size_t kLongestReason = 512;

// The helper's last line on its error output: its reason.
std::string last_line(std::string_view said) {
  while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.remove_suffix(1);
  size_t newline = said.rfind('\n');
  std::string_view line = newline == std::string_view::npos ? said : said.substr(newline + 1);
  return std::string(utf8_prefix(line, kLongestReason));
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

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline`, none below 0.
int milliseconds_until(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

// Hands `input` to the helper and gathers what it says, at once, so that
// neither side ever waits on a pipe the other is not reading. False when
// the deadline passed first.
bool exchange(Pipe& text, Pipe& reply, std::string_view input, std::string& said,
              Clock::time_point deadline) {
  int to_helper = text.write_end, from_helper = reply.read_end;
  fcntl(to_helper, F_SETFL, O_NONBLOCK);
  fcntl(from_helper, F_SETFL, O_NONBLOCK);
  size_t sent = 0;
  bool sending = !input.empty(), listening = true;
  if (!sending) text.close_write();  // the end of the input
  while (listening) {
    pollfd ends[2] = {{from_helper, POLLIN, 0}, {sending ? to_helper : -1, POLLOUT, 0}};
    int ready = poll(ends, 2, milliseconds_until(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    if (ends[1].revents & (POLLOUT | POLLERR | POLLHUP)) {
      ssize_t n = write(to_helper, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<size_t>(n);
      // All of it handed over, or a helper that stopped reading: it says why.
      if (sent == input.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        text.close_write();
        sending = false;
      }
    }
    if (ends[0].revents & (POLLIN | POLLERR | POLLHUP)) {
      char chunk[4096];
      ssize_t n = read(from_helper, chunk, sizeof chunk);
      if (n > 0) {
        said.append(chunk, static_cast<size_t>(n));
        // The reason is its last line: only the last few KB are kept of a
        // helper that floods its output.
        if (said.size() > 2 * kKeptOfWhatTheHelperSays)
          said.erase(0, said.size() - kKeptOfWhatTheHelperSays);
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR))
        listening = false;  // the helper is done with its output
    }
  }
  return true;
}

// The helper's exit status once it ends; nullopt when the deadline passes
// first.
std::optional<int> wait_for(pid_t child, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return 0;
    if (Clock::now() >= deadline) return std::nullopt;
    usleep(2000);  // between the end of its output and its exit: moments
  }
}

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

std::string make_printout(const std::vector<std::string_view>& pages, const std::string& title,
                          const std::string& pdf_path, const std::string& queue,
                          const std::string& helper, int time_limit_seconds) {
  if (helper.empty()) fail("golf-printout cannot be found: the program's folder is unknown");
  std::vector<std::string> arguments{helper, pdf_path, title};
  if (!queue.empty()) arguments.push_back(queue);
  SigpipeIgnored sigpipe_ignored;
  Pipe text, reply;
  pid_t child = spawn_helper(arguments, text.read_end, reply.write_end);
  text.close_read();
  reply.close_write();
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(time_limit_seconds);
  std::string said;
  bool answered = exchange(text, reply, joined(pages), said, deadline);
  std::optional<int> ended = answered ? wait_for(child, deadline) : std::nullopt;
  if (!ended) {
    kill(child, SIGKILL);
    wait_for(child, Clock::time_point::max());
    fail((queue.empty() ? std::string("golf-printout") : queue) + " did not answer in " +
         std::to_string(time_limit_seconds) + " s");
  }
  int status = *ended;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return last_line(said);
  std::string reason = last_line(said);
  if (!reason.empty()) fail(reason);
  if (WIFSIGNALED(status))
    fail("golf-printout stopped by signal " + std::to_string(WTERMSIG(status)));
  fail("golf-printout ended with status " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace golf
