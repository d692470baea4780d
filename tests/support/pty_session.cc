/*
 * Runs the golf program in a forked child on a pseudo-terminal of 50 rows by 132 columns, started
 * in the club folder; a test types keys into the master side and reads what the program prints
 * into screen_. wait_for searches only past its last match, so successive waits walk forward
 * through the output. The destructor kills and reaps any child that wait_exit has not reaped.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace golf::testing {

PtySession::PtySession(const std::string& folder, const std::string& typed_ahead) {
  winsize size{};
  size.ws_row = 50;
  size.ws_col = 132;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("openpty failed");
  tcgetattr(slave_, &before_);
  // Keys typed before the fork already wait in the terminal's input queue when the program first
  // reads.
  if (!typed_ahead.empty()) type(typed_ahead);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A new session with the slave as controlling terminal, and standard input, output and error
    // all on it.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    close(master_);
    // Status 127 tells that the folder or the program could not be reached.
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl(GOLF_BINARY, GOLF_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
}

PtySession::~PtySession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

void PtySession::type(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) < 0) throw std::runtime_error("write failed");
}

bool PtySession::read_some(int timeout_ms) {
  pollfd waiting{master_, POLLIN, 0};
  // False on timeout, on a poll error, or when the read gives nothing.
  if (poll(&waiting, 1, timeout_ms) <= 0) return false;
  char chunk[4096];
  ssize_t n = read(master_, chunk, sizeof chunk);
  if (n <= 0) return false;
  screen_.append(chunk, static_cast<size_t>(n));
  return true;
}

bool PtySession::wait_for(const std::string& text) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    size_t at = screen_.find(text, consumed_);
    if (at != std::string::npos) {
      // consumed_ moves past the match, so a later wait for the same text needs it printed again.
      consumed_ = at + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_some(100);
  }
}

bool PtySession::wait_until_waiting_for_keys() {
  // Every key typed has been read from the terminal (none left in its
  // input queue), and /proc/PID/syscall shows the program blocked in ppoll
  // (271 on x86-64) with a null timeout (the third argument): the wait for
  // the next key, not the moment's wait for the rest of a key's sequence.
  std::string path = "/proc/" + std::to_string(pid_) + "/syscall";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(path);
    std::string number, fds, count, timeout;
    int unread = 0;
    // FIONREAD on the slave counts bytes typed but not yet read by the program.
    bool keys_read = ioctl(slave_, FIONREAD, &unread) == 0 && unread == 0;
    if (keys_read && in >> number >> fds >> count >> timeout && number == "271" && timeout == "0x0")
      return true;
    // Reading meanwhile keeps the program from blocking on a full terminal buffer.
    read_some(5);
  }
  return false;
}

int PtySession::wait_exit() {
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Output is drained while waiting and once more after the exit; after ten seconds, -1 is
  // returned with pid_ still set, so the destructor kills the child.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (master_ >= 0) read_some(50);
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
  while (master_ >= 0 && read_some(50)) {
  }
  pid_ = -1;
  // A death by signal is reported as 128 plus its number: SIGKILL, 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void PtySession::signal(int signal_number) {
  kill(pid_, signal_number);
}

void PtySession::hang_up() {
  // Closing the master hangs up the terminal, and wait_exit then no longer reads from it.
  close(master_);
  master_ = -1;
}

termios PtySession::modes_now() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

}  // namespace golf::testing
