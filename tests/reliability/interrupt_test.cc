// Ctrl-C, SIGTERM, SIGQUIT and a closed terminal at every prompt of adding a player,
// posting a round and file maintenance: the program ends cleanly, restores
// the terminal, and each unit of work is either complete or absent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

#include "support/course.h"
#include "support/pty_session.h"
#include "support/records.h"
#include "support/session.h"
#include "support/temp_folder.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

struct Step {
  std::string prompt;  // what the screen shows when the answer is due
  std::string answer;
};

std::vector<Step> dialogue() {
  std::vector<Step> steps = {{"ENTER SELECTION? ", "5"},
                             {"ENTER PLAYER NAME OR END ? ", "ADAMS"},
                             {"HDCP? ", "7"},
                             {"ENTER PLAYER NAME OR END ? ", "END"},
                             {"ENTER SELECTION? ", "1"},
                             {"MM/DD/YY ? ", "05/01/93"},
                             {"ENTER PLAYER NAME OR END? ", "SMITH"},
                             {"Y/N? ", "Y"},
                             {"  18\r\n   ", kExampleStrokes[0]}};
  for (size_t hole = 1; hole < 18; ++hole)
    steps.push_back({kExampleStrokes[hole - 1] + "   ", kExampleStrokes[hole]});
  for (Step step : std::vector<Step>{{"DATA CORRECT (Y/N)? ", "Y"},
                                     {"wins earned? ", "1"},
                                     {"ENTER PLAYER NAME OR END? ", "END"},
                                     {"ENTER SELECTION? ", "4"},
                                     {"ENTER NAME OR END ? ", "SMITH"},
                                     {"SELECT ? ", "1"}})
    steps.push_back(step);
  for (int slot = 1; slot <= 10; ++slot)
    steps.push_back({"SCORE " + std::to_string(slot) + " =", std::to_string(slot)});
  steps.push_back({"SELECT ? ", "4"});
  steps.push_back({"ENTER NAME OR END ? ", "END"});
  steps.push_back({"ENTER SELECTION? ", "8"});
  return steps;
}

int count_lines_starting(const std::string& text, const std::string& start) {
  int count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) ++count;
  return count;
}

void check_units(const TempFolder& folder, const std::string& where) {
  std::string data = folder.read("GOLFDATA");
  ASSERT_EQ(data.size() % 132, 0u) << where;
  std::string log = folder.exists("GOLFPOST") ? folder.read("GOLFPOST") : "";
  int rounds = count_lines_starting(log, "SMITH               6");
  PlayerFixture smith = decode_player(data, 2);
  EXPECT_EQ(folder.read("GOLFHIST").size(), 33u * rounds) << where;
  EXPECT_EQ(smith.games, rounds) << where;
  int old_lines = count_lines_starting(log, padded("SMITH", 18) + " OLD");
  int new_lines = count_lines_starting(log, std::string(19, ' ') + "NEW");
  EXPECT_EQ(old_lines, new_lines) << where;
  if (new_lines > 0) {
    std::string expected = std::string(19, ' ') + "NEW ";
    for (int16_t value : smith.last10)
      expected += (value < 0 ? "-" : " ") + std::to_string(std::abs(value)) + " ";
    EXPECT_THAT(log, HasSubstr(expected + "\n")) << where;
  }
  if (data.size() >= 4 * 132) {
    EXPECT_EQ(decode_player(data, 4).name, padded("ADAMS", 18)) << where;
  }
}

enum class Way { kCtrlC, kTerminate, kHangUp, kQuit };

void interrupt(PtySession& session, Way way) {
  switch (way) {
    case Way::kCtrlC:
      session.type("\x03");
      break;
    case Way::kTerminate:
      session.signal(SIGTERM);
      break;
    case Way::kHangUp:
      session.hang_up();
      break;
    case Way::kQuit:
      session.signal(SIGQUIT);
      break;
  }
}

// 9 steps of adding and posting up to the first hole, 17 more holes, 6
// steps to the first last-ten score, 10 scores, 3 steps to the end.
constexpr size_t kSteps = 9 + 17 + 6 + 10 + 3;

class Interrupts : public ::testing::TestWithParam<std::tuple<size_t, Way>> {};

TEST_P(Interrupts, EndCleanlyWithUnitsWholeOrAbsent) {
  auto [stop, way] = GetParam();
  std::vector<Step> steps = dialogue();
  ASSERT_EQ(steps.size(), kSteps);
  // Each menu selection starts a phase; the folder is prepared with the
  // phases before the one holding the stop, so only its own steps are typed.
  size_t phase_start = 0;
  for (size_t i = 0; i <= stop; ++i)
    if (steps[i].prompt == "ENTER SELECTION? ") phase_start = i;
  TempFolder folder;
  folder.write("GOLFDATA", player_file({{.name = "SMITH", .handicap = 3}, {.name = "JONES"}}));
  folder.write("GOLFCLUB", club_record());
  std::vector<std::string> earlier;
  for (size_t i = 0; i < phase_start; ++i) earlier.push_back(steps[i].answer);
  earlier.push_back("8");
  if (phase_start > 0) run_session(folder, earlier);

  std::string where = "prompt " + std::to_string(stop) + " (" + steps[stop].prompt + ")";
  PtySession session(folder.path());
  for (size_t i = phase_start; i < stop; ++i) {
    ASSERT_TRUE(session.wait_for(steps[i].prompt)) << where << " at " << i;
    session.type(steps[i].answer + "\r");
  }
  ASSERT_TRUE(session.wait_for(steps[stop].prompt)) << where << "\n" << session.screen();
  interrupt(session, way);
  EXPECT_EQ(session.wait_exit(), 0) << where;
  if (way != Way::kHangUp) {  // a closed terminal shows nothing more and has no modes
    termios now = session.modes_now();
    EXPECT_EQ(now.c_lflag, session.modes_before().c_lflag) << where;
    EXPECT_THAT(session.screen(), HasSubstr("   PROGRAM ENDED \r\n")) << where;
  }
  check_units(folder, where);
}

INSTANTIATE_TEST_SUITE_P(EveryPrompt, Interrupts,
                         ::testing::Combine(::testing::Range(size_t{0}, kSteps),
                                            ::testing::Values(Way::kCtrlC, Way::kTerminate,
                                                              Way::kHangUp, Way::kQuit)));

}  // namespace
}  // namespace golf::testing
