#include "terminal/posix_terminal.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "storage/write_all.h"
#include "text/utf8.h"
namespace golf {

namespace {

volatile std::sig_atomic_t g_stop_signal = 0;
sigset_t g_waiting_mask;  // the mask in force while waiting for a key

void on_stop_signal(int signal_number) {
  g_stop_signal = signal_number;
}

constexpr int kStopSignals[] = {SIGINT, SIGHUP, SIGTERM, SIGQUIT};

// SGR codes of the PC text palette.
constexpr int kPaletteSgr[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

void install_stop_signals() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int s : kStopSignals) {
    sigaction(s, &action, nullptr);
    sigaddset(&blocked, s);
  }
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past its size limit fails its write instead of killing us.
  std::signal(SIGXFSZ, SIG_IGN);
  // The stop signals are only let in while the program waits for a key.
  sigprocmask(SIG_BLOCK, &blocked, &g_waiting_mask);
  for (int s : kStopSignals) sigdelset(&g_waiting_mask, s);
}

bool stop_requested() {
  return g_stop_signal != 0;
}

PosixTerminal::PosixTerminal(int in_fd, int out_fd)
    : in_fd_(in_fd), out_fd_(out_fd), screen_is_terminal_(isatty(out_fd) == 1) {
  // TERM=dumb: a terminal without cursor control or colours; NO_COLOR set
  // (to anything but the empty text): no colours, nothing else changed.
  const char* term = std::getenv("TERM");
  const char* no_color = std::getenv("NO_COLOR");
  cursor_control_ = screen_is_terminal_ && !(term && std::string_view(term) == "dumb");
  colours_ = cursor_control_ && !(no_color && *no_color);
  if (screen_is_terminal_ && isatty(in_fd) == 1 && tcgetattr(in_fd, &saved_) == 0) {
    termios raw = saved_;
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~(IXON | IXOFF);  // Ctrl-S would freeze the screen
    // A stopped or quit program would leave the terminal raw.
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW, not TCSAFLUSH: keys typed ahead are kept.
    raw_ = tcsetattr(in_fd, TCSANOW, &raw) == 0;
  }
}

void PosixTerminal::restore() {
  if (coloured_) write("\x1b[0m");
  coloured_ = false;
  flush();
  if (raw_) tcsetattr(in_fd_, TCSAFLUSH, &saved_);
  raw_ = false;
}

void PosixTerminal::write(std::string_view bytes) {
  out_buffer_.append(bytes);
  if (out_buffer_.size() > 8192) flush();
}

void PosixTerminal::flush() {
  // A screen that is gone cannot be told about it.
  (void)write_all(out_fd_, out_buffer_);
  out_buffer_.clear();
}

void PosixTerminal::clear() {
  write(cursor_control_ ? "\x1b[H\x1b[2J" : "\f");
}

void PosixTerminal::colour(int n) {
  if (!colours_ || n < 0 || n > 15) return;
  // On the palette's own ground (colour 0, black), so the screen reads the
  // same on a light or a dark terminal theme; a clear fills with it.
  write("\x1b[" + std::to_string(kPaletteSgr[n]) + ";40m");
  coloured_ = true;
}

int PosixTerminal::read_byte(int timeout_ms) {
  while (!in_ended_) {
    if (stop_requested()) return -1;
    if (in_pos_ < in_buffer_.size()) return static_cast<unsigned char>(in_buffer_[in_pos_++]);
    flush();
    pollfd waiting{in_fd_, POLLIN, 0};
    timespec timeout{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    int ready = ppoll(&waiting, 1, timeout_ms < 0 ? nullptr : &timeout, &g_waiting_mask);
    if (ready == 0) return kNoKeyYet;
    if (ready < 0) {
      if (errno == EINTR) continue;
      in_ended_ = true;
      break;
    }
    char chunk[4096];
    ssize_t n = ::read(in_fd_, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      in_ended_ = true;
      break;
    }
    in_buffer_.assign(chunk, static_cast<size_t>(n));
    in_pos_ = 0;
  }
  return -1;
}

void PosixTerminal::unread_byte() {
  if (in_pos_ > 0) --in_pos_;
}

bool PosixTerminal::skip_escape_sequence() {
  // The rest of a key's sequence follows its ESC at once; an ESC with nothing
  // after it for a moment is the Escape key itself.
  int c = read_byte(kEscapeWaitMs);
  if (c == kNoKeyYet) return true;
  if (c < 0) return false;
  if (c == 'O') return read_byte() >= 0;  // ESC O and one byte: F1-F4, keypad
  if (c != '[') {
    unread_byte();  // ESC alone; the byte after it is a key of its own
    return true;
  }
  c = read_byte();
  if (c == '[') c = read_byte();  // the Linux console's F1-F5: ESC [ [ and a letter
  while (c >= 0 && (c < 64 || c > 126)) c = read_byte();
  return c >= 0;
}

std::optional<std::string> PosixTerminal::read_line() {
  // The screen is brought up to date before the program waits for a key;
  // keys already read ahead (a script, or typing ahead) need no wait.
  if (raw_ || in_pos_ >= in_buffer_.size()) flush();
  return raw_ ? read_raw_line() : read_plain_line();
}

std::optional<std::string> PosixTerminal::read_plain_line() {
  if (stop_requested()) return std::nullopt;
  std::string line;
  for (;;) {
    // The rest of the line, if it is already read, in one piece.
    std::string_view ahead = std::string_view(in_buffer_).substr(in_pos_);
    size_t end = ahead.find('\n');
    line.append(ahead.substr(0, end));
    in_pos_ += end == std::string_view::npos ? ahead.size() : end + 1;
    if (end != std::string_view::npos) break;
    int c = read_byte();
    if (c < 0) {
      if (line.empty() || stop_requested()) return std::nullopt;
      return line;  // a last line without its end still counts
    }
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> PosixTerminal::read_raw_line() {
  std::string line;
  auto erase_last = [&] {
    // One character on the screen may be several bytes of UTF-8.
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
      line.pop_back();
    if (!line.empty()) line.pop_back();
    write("\b \b");
  };
  for (;;) {
    int c = read_byte();
    if (c < 0) return std::nullopt;
    if (c == '\r' || c == '\n') return line;
    if (c == 4 && line.empty()) return std::nullopt;  // Ctrl-D
    if (c == 27) {  // a special key: its whole sequence is ignored
      if (!skip_escape_sequence()) return std::nullopt;
    } else if (c == 127 || c == 8) {
      if (!line.empty()) erase_last();
    } else if (c == 21) {  // Ctrl-U
      while (!line.empty()) erase_last();
    } else if (c >= 32) {
      line += static_cast<char>(c);
      // A lead byte 0xC2 is echoed with the byte after it: together they
      // may be a C1 control (U+0080-U+009F), which is dropped unechoed.
      if (c == 0xC2) continue;
      if (line.size() >= 2 && is_c1_control_at(line, line.size() - 2)) {
        line.resize(line.size() - 2);
        continue;
      }
      bool after_lead =
          line.size() >= 2 && static_cast<unsigned char>(line[line.size() - 2]) == 0xC2;
      write(after_lead ? line.substr(line.size() - 2) : std::string(1, static_cast<char>(c)));
    }
    flush();
  }
}

}  // namespace golf
