// The screen with its prompts: question prompts end the screen line after the
// answer, inline prompts leave it open so that several build one row. A
// prompt gives no answer (nullopt) once the keyboard has nothing more to
// give: the dialogue then returns without storing what it has not finished,
// and the program ends as END PROGRAM does (input_ended() tells the menu).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/terminal.h"
#include "text/text_out.h"

namespace golf {

// Typed at a name prompt, it ends the prompt: no player can be named so.
inline constexpr std::string_view kEndOfNames = "END";

class Screen : public TextOut {
 public:
  explicit Screen(Terminal& terminal) : terminal_(terminal) {}

  void clear();  // clear screen, then end of line
  void colour(int n) { terminal_.colour(n); }

  // Question prompt, text answer without surrounding blanks.
  std::optional<std::string> ask(std::string_view prompt);
  // Question prompt, whole-number answer; `accept` may refuse a number as if
  // it were not one.
  std::optional<int16_t> ask_number(std::string_view prompt,
                                    const std::function<bool(int16_t)>& accept = {});
  // Inline prompt, whole-number answer; the cursor stays after the entry.
  std::optional<int16_t> ask_number_inline(std::string_view prompt);

  // After the end of input, answer every further prompt with an empty entry
  // instead of none (used to complete a change in progress).
  void answer_empty_after_end(bool on) { answer_empty_after_end_ = on; }
  bool input_ended() const { return input_ended_; }

  // Called before every prompt reads its answer, except while prompts are
  // answered empty after the end (the run checks that no unit's changes
  // are held back then).
  void set_before_prompt(std::function<void()> check) { before_prompt_ = std::move(check); }
  // Called with every line typed, as the program takes it (the run keeps
  // each unit's answers, so that the unit can be done again).
  void set_on_answer(std::function<void(std::string_view)> keep) { on_answer_ = std::move(keep); }
  // A keyboard that ended gives lines again (a unit done again is typed
  // by a keyboard of its own answers).
  void resume_input() { input_ended_ = false; }

 protected:
  void emit(std::string_view bytes) override { terminal_.write(bytes); }

 private:
  std::optional<std::string> read_entry(bool inline_prompt);
  std::optional<int16_t> ask_number_with(std::string_view prompt, bool inline_prompt,
                                         const std::function<bool(int16_t)>& accept);

  Terminal& terminal_;
  bool answer_empty_after_end_ = false;
  bool input_ended_ = false;
  std::function<void()> before_prompt_;
  std::function<void(std::string_view)> on_answer_;
};

}  // namespace golf
