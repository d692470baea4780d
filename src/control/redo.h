// Doing units of work again: each typed again from its kept answers, from
// where its dialogue began, by the very code that did it first. A unit is
// done again only as a whole unit: its answers must lead to one commit and
// be used up by it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/env.h"
#include "storage/undo_log.h"

namespace golf {

struct ClubRun;
class AnswerKeyboard;

class Redo {
 public:
  // The club in `folder` of `env` (a scratch copy, as it was before the
  // first unit to be done again).
  Redo(Env& env, std::string folder);
  ~Redo();
  Redo(const Redo&) = delete;
  Redo& operator=(const Redo&) = delete;

  struct Done {
    std::string refusal;               // "" when it was done as one unit
    std::string what;                  // the unit in the program's words
    std::vector<std::string> prompts;  // the prompt each answer was typed at
  };
  // Does the next unit again with `kept`'s answers (a unit of a new run
  // starts the program again first).
  Done unit(const KeptAnswers& kept);
  // Ends the last run as the program ends: every file closed.
  void finish();

 private:
  void begin_run();
  // A new run where the unit begins one: "" when its club loads.
  std::string start_run_for(const KeptAnswers& kept);
  // Types the answers into the program where the unit's dialogue began
  // (an import's players into the import); false for a unit that began in
  // none.
  bool type_into_program(const KeptAnswers& kept, const std::vector<std::string>& answers);

  Env& env_;
  std::string folder_;
  std::unique_ptr<AnswerKeyboard> keyboard_;
  std::unique_ptr<ClubRun> run_;
};

}  // namespace golf
