#include "control/correct_tool.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "control/redo.h"
#include "database/club_correct.h"
#include "database/club_files.h"
#include "database/club_undo.h"
#include "database/player_file.h"
#include "follow_up/follow_up.h"
#include "text/format.h"
#include "text/utf8.h"
#include "tools/club_access.h"
#include "tools/undo_tool.h"

namespace golf {

namespace {

constexpr const char* kNothing = "NOTHING CORRECTED";

using Answers = std::vector<std::string>;

int nothing_corrected() {
  say(kNothing);
  return 1;
}

// The new answers, a line each, as the keyboard would give them.
std::optional<Answers> answers_from(Env& env, const std::string& file) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    if (!env.exists(file)) {
      say(file + ": no such file");
      return std::nullopt;
    }
    text = read_all(*env.open_to_read(file));
  }
  Answers answers;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    answers.push_back(without_control_characters(line));
    at = end + 1;
  }
  return answers;
}

// Each answer beside the prompt it was typed at; Enter keeps it.
std::optional<Answers> answers_asked(const Answers& old, const std::vector<std::string>& prompts) {
  Answers answers;
  for (size_t i = 0; i < old.size(); ++i) {
    std::string prompt = i < prompts.size() ? prompts[i] : "";
    std::optional<std::string> line =
        ask_line(shown_text(prompt) + " [" + shown_text(old[i]) + "] ");
    if (!line) return std::nullopt;
    std::string typed = without_control_characters(*line);
    answers.push_back(typed.empty() ? old[i] : typed);
  }
  return answers;
}

// Whether a unit done again is the one it was: the same words, but for the
// posting date of a home round, which an earlier unit sets.
bool same_unit(const std::string& now, const std::string& was) {
  auto without_posting_date = [](std::string what) {
    size_t gross = what.rfind(" GROSS ");
    if (!what.starts_with("HOME ROUND ") || gross == std::string::npos) return what;
    size_t date = what.rfind(' ', gross - 1);
    return what.erase(date, gross - date);
  };
  return without_posting_date(now) == without_posting_date(was);
}

bool confirmed() {
  return ask_line("CORRECT? Y/N ") == "Y";
}

// What the units of a correction did on a copy of the club.
struct DoneAgain {
  ScratchEnv files;
  Correction correction;
  std::string what;                  // the corrected unit's words now ("" when left out)
  std::vector<std::string> prompts;  // those of the target, when done
};

// The units of the plan done again on a copy of the club as it was before
// them, up to `stop_after`: the target with `answers` (nullopt: left out),
// every other with its own. Null, with the refusal said, when one cannot be
// done as it was.
std::unique_ptr<DoneAgain> do_again(Env& env, const std::string& folder, const UndoLogContents& log,
                                    const CorrectionPlan& plan,
                                    const std::optional<Answers>& answers, size_t stop_after) {
  auto done = std::make_unique<DoneAgain>();
  copy_before(env, folder, log, plan.from, done->files);
  Redo redo(done->files, ".");
  size_t count = log.entries.size();
  done->correction.covers = static_cast<uint32_t>(count - plan.from);
  bool new_run = false;  // a run's first unit left out: the next one starts it
  for (size_t i = 0; i < plan.units.size() && i <= stop_after; ++i) {
    const CorrectionPlan::Unit& unit = plan.units[i];
    KeptAnswers kept = unit.kept;
    kept.new_run = kept.new_run || new_run;
    new_run = false;
    if (i == plan.target && !answers) {
      new_run = kept.new_run;
      continue;
    }
    if (i == plan.target) kept.set_answers(*answers);
    Redo::Done again = redo.unit(kept);
    std::string named = "unit " + std::to_string(count - unit.origin) + " (" + unit.what + ")";
    if (again.refusal.empty() && i != plan.target && !same_unit(again.what, unit.what))
      again.refusal = "its answers now store " + again.what;
    if (!again.refusal.empty()) {
      say(named + " cannot be done again as it was: " + again.refusal);
      return nullptr;
    }
    if (i == plan.target) {
      done->what = again.what;
      done->prompts = again.prompts;
    }
    done->correction.units.push_back(
        {static_cast<uint32_t>(count - unit.origin), again.what, std::move(kept)});
  }
  redo.finish();
  return done;
}

// What the correction changes, on standard error before the question.
void show_change(Env& env, const std::string& folder, size_t n, const CorrectionPlan& plan,
                 const DoneAgain& done) {
  const CorrectionPlan::Unit& target = plan.units[plan.target];
  std::fprintf(stderr, "%zu  %s\n", n, shown_text(target.what).c_str());
  std::fprintf(stderr, "   BECOMES  %s\n",
               done.what.empty() ? "NOTHING: IT IS LEFT OUT" : shown_text(done.what).c_str());
  size_t later = plan.units.size() - plan.target - 1;
  if (later > 0)
    std::fprintf(stderr, "   %zu LATER %s DONE AGAIN\n", later, later == 1 ? "UNIT" : "UNITS");
  std::string before = club_file_bytes(env, folder, club_file::kPlayers);
  std::string after = done.files.bytes_of(club_file::kPlayers);
  std::string names;
  for (int record : changed_players(before, after)) {
    size_t at = static_cast<size_t>(record - 1) * kPlayerRecordLength;
    const std::string& file = at < after.size() ? after : before;
    names += (names.empty() ? "" : ", ") +
             std::string(trim_blanks(std::string_view(file).substr(at, kNameWidth)));
  }
  if (!names.empty()) std::fprintf(stderr, "   PLAYERS CHANGED: %s\n", shown_text(names).c_str());
}

int show_answers(const KeptAnswers& kept) {
  std::fwrite(kept.lines.data(), 1, kept.lines.size(), stdout);
  std::fflush(stdout);
  return std::ferror(stdout) ? 1 : 0;
}

}  // namespace

std::optional<CorrectRequest> correct_request(const std::vector<std::string>& arguments) {
  using Mode = CorrectRequest::Mode;
  CorrectRequest request;
  std::vector<std::string> rest;
  for (const std::string& argument : arguments) {
    if (argument == "--yes")
      request.yes = true;
    else
      rest.push_back(argument);
  }
  if (rest == std::vector<std::string>{"--list"} && !request.yes) {
    request.mode = Mode::kList;
    return request;
  }
  if (rest.empty() || rest.size() > 2) return std::nullopt;
  std::optional<size_t> unit = count_of(rest[0]);
  if (!unit) return std::nullopt;
  request.unit = *unit;
  if (rest.size() == 1) {
    request.mode = Mode::kAsk;
  } else if (rest[1] == "--show") {
    request.mode = Mode::kShow;
  } else if (rest[1] == "--drop") {
    request.mode = Mode::kDrop;
  } else if (rest[1] == "-" || !rest[1].starts_with("-")) {
    request.mode = Mode::kFromFile;
    request.file = rest[1];
  } else {
    return std::nullopt;
  }
  return request;
}

namespace {

// The unit's new answers as the request gives them (a file, the form, or
// none: the unit left out); nothing, with the reason said, when there are
// none to be had.
std::optional<std::optional<Answers>> new_answers(Env& env, const std::string& folder,
                                                  const UndoLogContents& log,
                                                  const CorrectionPlan& plan,
                                                  const CorrectRequest& request) {
  const Answers old = plan.units[plan.target].kept.answers();
  switch (request.mode) {
    case CorrectRequest::Mode::kDrop:
      return std::optional<Answers>();
    case CorrectRequest::Mode::kFromFile:
      if (request.file == "-" && !request.yes) {
        say("THE ANSWERS COME FROM STANDARD INPUT: ADD --yes, AS NOTHING IS LEFT TO ANSWER "
            "CORRECT? Y/N");
        return std::nullopt;
      }
      if (std::optional<Answers> answers = answers_from(env, request.file)) return answers;
      return std::nullopt;
    default: {
      // The prompts are those the unit shows when it is done again as it was.
      std::unique_ptr<DoneAgain> asked = do_again(env, folder, log, plan, old, plan.target);
      if (!asked) return std::nullopt;
      if (std::optional<Answers> answers = answers_asked(old, asked->prompts)) return answers;
      return std::nullopt;
    }
  }
}

// What follows a correction: its words, its print job (what the units done
// again printed), the site.
void follow_correction(Env& env, const std::string& folder, const std::string& what, bool too_large,
                       const std::string& printed) {
  say("CORRECTED: " + what);
  if (too_large)
    say("UNDO: THE CORRECTION REPLACED MORE THAN GOLF.UNDO KEEPS: IT AND THE UNITS BEFORE IT "
        "CANNOT BE TAKEN BACK");
  try {
    std::string note = print_job(env, folder, "correction", "CORRECTION OF " + what, printed);
    if (!note.empty()) say("PRINTER: " + note);
  } catch (const std::exception& failure) {
    say(std::string("PRINTER: ") + failure.what());
  }
  follow_up_tool_unit(env, folder);
}

}  // namespace

int correct_tool(Env& env, const std::string& folder, const CorrectRequest& request) {
  using Mode = CorrectRequest::Mode;
  if (request.mode == Mode::kList) return list_undo(env, folder);
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  UndoLogContents log = read_undo_log(env, folder);
  if (!log.problem.empty()) {
    say(log.problem);
    return nothing_corrected();
  }
  if (!log.damage.empty()) say(log.damage);  // the units before it cannot be corrected
  CorrectionPlan plan = plan_correction(log, request.unit);
  if (!plan.refusal.empty()) {
    say(plan.refusal);
    return nothing_corrected();
  }
  if (request.mode == Mode::kShow) return show_answers(plan.units[plan.target].kept);
  std::optional<std::optional<Answers>> answers = new_answers(env, folder, log, plan, request);
  if (!answers) return nothing_corrected();
  if (*answers == plan.units[plan.target].kept.answers()) {
    say("THE ANSWERS ARE AS THEY WERE: NOTHING CORRECTED");
    return 0;
  }
  std::unique_ptr<DoneAgain> done = do_again(env, folder, log, plan, *answers, plan.units.size());
  if (!done) return nothing_corrected();
  show_change(env, folder, request.unit, plan, *done);
  if (!request.yes && !confirmed()) return nothing_corrected();
  const std::string& what = plan.units[plan.target].what;
  bool too_large =
      commit_correction(env, folder, {what, std::move(done->correction), &done->files});
  follow_correction(env, folder, what, too_large, done->files.bytes_of(club_file::kPrinter));
  return 0;
}

}  // namespace golf
