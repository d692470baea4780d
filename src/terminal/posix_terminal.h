// The real keyboard and screen: standard input and output, in raw mode with
// our own echo and line editing when both are a terminal.
#pragma once

#include <termios.h>

#include <string>

#include "terminal/terminal.h"

namespace golf {

// Interrupt, hang-up, terminate and quit only set a flag; the keyboard reports it as
// the end of input at the next read, so no unit of work is cut in two.
void install_stop_signals();
bool stop_requested();

class PosixTerminal : public Terminal {
 public:
  PosixTerminal(int in_fd, int out_fd);
  ~PosixTerminal() override { restore(); }
  PosixTerminal(const PosixTerminal&) = delete;
  PosixTerminal& operator=(const PosixTerminal&) = delete;

  void write(std::string_view bytes) override;
  void clear() override;
  void colour(int n) override;
  std::optional<std::string> read_line() override;
  bool echoes() const override { return raw_; }

  // Puts the terminal back as it was found; safe to call more than once.
  void restore();
  void flush();

 private:
  static constexpr int kNoKeyYet = -2;
  static constexpr int kEscapeWaitMs = 50;
  // The next key byte; -1 at the end of input or on a stop request, kNoKeyYet
  // when `timeout_ms` (not negative) passed without one.
  int read_byte(int timeout_ms = -1);
  // Gives back the byte just read.
  void unread_byte();
  // Reads the rest of a sequence whose ESC was just read; false at the end
  // of input.
  bool skip_escape_sequence();
  std::optional<std::string> read_raw_line();
  std::optional<std::string> read_plain_line();

  int in_fd_;
  int out_fd_;
  bool screen_is_terminal_;
  bool cursor_control_ = false;  // clear screen by escape codes
  bool colours_ = false;         // colour changes by escape codes
  bool raw_ = false;
  bool coloured_ = false;
  termios saved_{};
  std::string out_buffer_;
  std::string in_buffer_;
  size_t in_pos_ = 0;
  bool in_ended_ = false;
};

}  // namespace golf
