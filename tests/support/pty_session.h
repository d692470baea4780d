// build/golf at a real pseudo-terminal: keys typed, the screen read back.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>

namespace golf::testing {

class PtySession {
 public:
  // `typed_ahead` is typed before the program starts.
  explicit PtySession(const std::string& folder, const std::string& typed_ahead = "");
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void type(const std::string& keys);
  // Reads the screen until `text` has appeared after what earlier waits
  // consumed; false after a few seconds without it.
  bool wait_for(const std::string& text);
  // Waits until the program waits for a key with no time limit (it has
  // dealt with every key typed so far); false after a few seconds.
  bool wait_until_waiting_for_keys();
  // Waits for the program to end; its exit status, or 128 + signal.
  int wait_exit();
  void signal(int signal_number);
  void hang_up();  // closes the terminal's master side

  const std::string& screen() const { return screen_; }
  // The terminal's modes as the program found them, and as they are now.
  const termios& modes_before() const { return before_; }
  termios modes_now() const;

 private:
  bool read_some(int timeout_ms);

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  termios before_{};
  std::string screen_;
  size_t consumed_ = 0;
};

}  // namespace golf::testing
