// The rule that no prompt is asked while a unit's changes are held back: a
// test build aborts at such a prompt, and not at one after the commit or
// during a file-maintenance visit's completion.
#include "control/club_run.h"

#include <gtest/gtest.h>

#include "support/memory_env.h"
#include "support/script_terminal.h"

namespace golf::testing {
namespace {

struct HeldBack {
  MemoryEnv env;
  ScriptTerminal terminal{std::vector<std::string>{"AN ANSWER"}};
  ClubRun run{"club", terminal, env};
  HeldBack() {
    run.club.open_files();
    run.club.posting_log.text("A LOG LINE").end_line();  // held back until committed
  }
};

TEST(UnitOfWorkDeathTest, APromptWithChangesHeldBackAborts) {
  EXPECT_DEATH(
      {
        HeldBack held;
        held.run.screen.ask("NAME");
      },
      "held back");
}

TEST(UnitOfWork, PromptsAfterTheCommitOrWhileAnsweredEmptyAreAllowed) {
  HeldBack held;
  held.run.screen.answer_empty_after_end(true);
  EXPECT_EQ(held.run.screen.ask("NAME"), "AN ANSWER");
  EXPECT_EQ(held.run.screen.ask("VALUE"), "");  // the end of input, answered empty
  held.run.screen.answer_empty_after_end(false);
  held.run.club.commit_unit();
  EXPECT_EQ(held.run.screen.ask("NAME"), std::nullopt);  // the end of input
}

}  // namespace
}  // namespace golf::testing
