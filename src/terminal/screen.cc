/*
 * Screen turns Terminal lines into prompt answers. Every prompt goes through read_entry, which
 * runs the before-prompt check, reads one line, strips control characters, hands the entry to the
 * answer keeper, and then ends or advances the screen row. Once input has ended, the terminal is
 * not read again until resume_input is called.
 */
#include "terminal/screen.h"

#include <algorithm>

#include "text/format.h"
#include "text/utf8.h"

namespace golf {

void Screen::clear() {
  terminal_.clear();
  end_line();
}

std::optional<std::string> Screen::read_entry(bool inline_prompt) {
  // The check is skipped while prompts are answered empty after the end, which is the one time
  // held changes may meet a prompt.
  if (before_prompt_ && !answer_empty_after_end_) before_prompt_();
  std::optional<std::string> line;
  if (!input_ended_) line = terminal_.read_line();
  if (!line) {
    input_ended_ = true;
    if (!answer_empty_after_end_) return std::nullopt;
    line = "";
  }
  // Control characters never reach a file, the screen or the printer.
  std::string entry = without_control_characters(*line);
  // Empty answers made up after the end are not passed on as typed answers.
  if (on_answer_ && !input_ended_) on_answer_(entry);
  if (!inline_prompt)
    end_line();
  else if (terminal_.echoes())
    advance(text_columns(entry));
  return entry;
}

std::optional<std::string> Screen::ask(std::string_view prompt) {
  text(prompt).text("? ");
  std::optional<std::string> entry = read_entry(false);
  if (!entry) return std::nullopt;
  return std::string(trim_blanks(*entry));
}

std::optional<int16_t> Screen::ask_number_with(std::string_view prompt, bool inline_prompt,
                                               const std::function<bool(int16_t)>& accept) {
  for (;;) {
    text(prompt);
    if (!inline_prompt) text("? ");
    std::optional<std::string> entry = read_entry(inline_prompt);
    if (!entry) return std::nullopt;
    auto value = parse_whole_number(*entry);
    // An empty entry parses as 0, so accept decides whether Enter alone is an answer; a refused or
    // unparsable entry prints the message and asks again.
    if (value && (!accept || accept(*value))) return *value;
    close_open_line();
    text("ENTER A WHOLE NUMBER").end_line();
  }
}

std::optional<int16_t> Screen::ask_number(std::string_view prompt,
                                          const std::function<bool(int16_t)>& accept) {
  return ask_number_with(prompt, false, accept);
}

std::optional<int16_t> Screen::ask_number_inline(std::string_view prompt) {
  return ask_number_with(prompt, true, {});
}

}  // namespace golf
