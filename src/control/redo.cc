#include "control/redo.h"

#include <deque>
#include <optional>

#include "control/club_run.h"
#include "control/menu.h"
#include "control/startup.h"
#include "maintenance/add_player.h"
#include "maintenance/file_maintenance.h"
#include "scoring/away_posting.h"
#include "scoring/home_posting.h"
#include "text/format.h"
#include "tools/import_tool.h"

namespace golf {

// Types a unit's answers, and notes the prompt each was typed at: the text
// shown on its line, with the line above it where that alone says little
// (a "Y/N" question, a row of hole scores typed in turn).
class AnswerKeyboard : public Terminal {
 public:
  void type(const std::vector<std::string>& answers) {
    lines_.assign(answers.begin(), answers.end());
    prompts_.clear();
    shown_.clear();
  }
  size_t lines_left() const { return lines_.size(); }
  const std::vector<std::string>& prompts() const { return prompts_; }

  void write(std::string_view bytes) override {
    shown_.append(bytes);
    for (size_t end; (end = shown_.find('\n')) != std::string::npos; shown_.erase(0, end + 1)) {
      std::string_view line = trim_blanks(std::string_view(shown_).substr(0, end));
      if (line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos)
        heading_ = single_blanks(line);
    }
  }
  void clear() override { shown_.clear(); }
  void colour(int) override {}
  std::optional<std::string> read_line() override {
    if (lines_.empty()) return std::nullopt;
    prompts_.push_back(prompt());
    shown_.clear();
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }
  bool echoes() const override { return false; }

 private:
  static constexpr size_t kShortPrompt = 5;  // "Y/N?"
  // A name field's padding shown as one blank.
  static std::string single_blanks(std::string_view text) {
    std::string out;
    for (char c : text)
      if (c != ' ' || !out.ends_with(' ')) out += c;
    return out;
  }
  std::string prompt() {
    std::string prompt = single_blanks(trim_blanks(shown_));
    if (prompt.empty()) return heading_ + " (" + std::to_string(++inline_count_) + ")";
    inline_count_ = 0;
    return prompt.size() <= kShortPrompt ? heading_ + " " + prompt : prompt;
  }

  std::deque<std::string> lines_;
  std::vector<std::string> prompts_;
  std::string shown_;    // since the last line typed, from the start of its line
  std::string heading_;  // the last whole line shown with a letter in it
  int inline_count_ = 0;
};

namespace {

std::string quoted(const std::vector<std::string>& answers, size_t n) {
  return "answer " + std::to_string(n + 1) + " (\"" + answers[n] + "\")";
}

}  // namespace

Redo::Redo(Env& env, std::string folder)
    : env_(env), folder_(std::move(folder)), keyboard_(std::make_unique<AnswerKeyboard>()) {}

Redo::~Redo() = default;

void Redo::begin_run() {
  finish();
  keyboard_->type({});
  run_ = std::make_unique<ClubRun>(folder_, *keyboard_, env_);
  run_->follow_ups.turn_off();
}

std::string Redo::start_run_for(const KeptAnswers& kept) {
  // A unit of the start-up (a database created) is typed at a run's start;
  // any other unit of a new run follows its start-up.
  bool at_start_up = kept.start == static_cast<uint8_t>(DialogueStart::kStartUp);
  if (!at_start_up && run_ && !kept.new_run) return {};
  begin_run();
  if (at_start_up) return {};
  if (start_up(run_->screen, run_->club) != StartUp::kLoaded || run_->club.record_count == 0)
    return "the club files before it do not load";
  return {};
}

bool Redo::type_into_program(const KeptAnswers& kept, const std::vector<std::string>& answers) {
  ClubRun& run = *run_;
  auto start = static_cast<DialogueStart>(kept.start);
  // An import's players come from its file, not from the keyboard.
  keyboard_->type(start == DialogueStart::kImport ? std::vector<std::string>() : answers);
  run.screen.resume_input();
  switch (start) {
    case DialogueStart::kStartUp:
      start_up(run.screen, run.club);
      return true;
    case DialogueStart::kMenu:
      main_menu(run);
      return true;
    case DialogueStart::kCourseSetUp:
      set_up_course_then_post(run.devices, run.club);
      return true;
    case DialogueStart::kHomeRounds:
      post_home_rounds(run.devices, run.club);
      return true;
    case DialogueStart::kAwayRounds:
      post_away_scores(run.screen, run.club);
      return true;
    case DialogueStart::kMaintenance:
      file_maintenance(run.screen, run.club);
      return true;
    case DialogueStart::kAddPlayers:
      add_player(run.screen, run.club);
      return true;
    case DialogueStart::kImport:
      import_again(run.club, answers);
      return true;
    case DialogueStart::kNone:
      break;
  }
  return false;
}

Redo::Done Redo::unit(const KeptAnswers& kept) {
  Done done;
  done.refusal = start_run_for(kept);
  if (!done.refusal.empty()) return done;
  Club& club = run_->club;
  const std::vector<std::string> answers = kept.answers();
  int before = club.kept_units;
  std::optional<size_t> left_at_commit;  // answers not yet read when it was stored
  club.after_commit = [&] {
    if (club.kept_units == before + 1 && !left_at_commit) left_at_commit = keyboard_->lines_left();
  };
  bool entered = type_into_program(kept, answers);
  club.after_commit = {};
  done.prompts = keyboard_->prompts();
  done.what = club.last_kept_what;
  size_t read = answers.size() - keyboard_->lines_left();
  if (!entered)
    done.refusal = "it was not typed at the program's screens";
  else if (club.kept_units == before)
    done.refusal = answers.empty() ? "its answers no longer store anything"
                                   : "its answers no longer store anything (" +
                                         quoted(answers, read - (read > 0)) + " is the last read)";
  else if (club.kept_units > before + 1)
    done.refusal = "its answers now store more than one unit";
  else if (*left_at_commit > 0)
    done.refusal = "it is stored before " + quoted(answers, answers.size() - *left_at_commit) +
                   " is asked for";
  return done;
}

void Redo::finish() {
  if (!run_) return;
  run_->club.close_files();
  run_.reset();
}

}  // namespace golf
