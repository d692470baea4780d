// One run of the club program: the club's stored state, and the run's
// devices (the screen on `terminal`, the printer on the club's LPT1.TXT).
#pragma once

#include <string>

#include "database/club.h"
#include "follow_up/follow_up.h"
#include "terminal/devices.h"
#include "terminal/screen.h"

namespace golf {

struct ClubRun {
  ClubRun(const std::string& folder, Terminal& terminal, Env& env = Env::posix())
      : club(folder, env), screen(terminal) {
    screen.set_on_answer([this](std::string_view answer) { club.note_answer(answer); });
#ifdef GOLF_CHECK_UNITS
    screen.set_before_prompt([this] {
      if (club.holds_changes()) prompt_with_changes_held();
    });
#endif
  }
  ClubRun(const ClubRun&) = delete;
  ClubRun& operator=(const ClubRun&) = delete;

  Club club;
  Screen screen;
  Devices devices{screen, club.printer_paper};
  FollowUps follow_ups{club.env, club.folder, &club.printer_paper};
};

}  // namespace golf
