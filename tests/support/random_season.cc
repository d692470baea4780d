/*
 * Builds scripts of typed lines for the club program from a seeded random source. script picks one
 * step per action, and each helper appends that step's whole menu dialogue to lines_. players_ and
 * course_set_up_ persist between calls, so a later script goes on with the same club. Every script
 * ends with selection 8.
 */
#include "support/random_season.h"

#include <set>

#include "support/course.h"

namespace golf::testing {

std::vector<std::string> RandomSeason::script(Run run) {
  lines_.clear();
  // The first script creates the club and adds players before any step that picks one, since
  // some_player on an empty list would take pick(0), a modulo by zero.
  if (players_.empty()) {
    lines_.push_back("Y");  // the club is created
    add_players();
  }
  for (int a = 0; a < run.actions; ++a) {
    // clang-format off
    switch (pick(10)) {
      case 0: add_players(); break;
      case 1: case 2: case 3: posting_day(); break;
      case 4: case 5: away_round(); break;
      case 6: maintenance_visit(); break;
      case 7: lines_.push_back("3"); break;              // report run
      case 8: say({"9", pick(2) ? "Y" : "N"}); break;    // player list
      default: lines_.push_back("6"); break;             // season history
    }
    // clang-format on
  }
  // A year clear or a purge ends the run.
  int end = run.season_ends ? pick(3) : 0;
  if (end != 0) say({end == 1 ? "2" : "11", "Y"});
  lines_.push_back("8");
  return lines_;
}

void RandomSeason::add_players() {
  lines_.push_back("5");
  for (int n = 1 + pick(3); n > 0; --n) {
    // Six letters: no name is the start of another.
    std::string name;
    for (int i = 0; i < 6; ++i) name += static_cast<char>('A' + pick(26));
    players_.push_back(name);
    say({name, std::to_string(pick(30))});
  }
  lines_.push_back("END");
}

void RandomSeason::posting_day() {
  say({"1", date()});
  // The course name, its 18 pars and the confirmation are typed only on this RandomSeason's first
  // posting day.
  if (!course_set_up_) {
    lines_.push_back("PINE VALLEY");
    for (int16_t par : kPars) lines_.push_back(std::to_string(par));
    lines_.push_back("Y");
    course_set_up_ = true;
  }
  std::set<std::string> posted;
  for (int n = 1 + pick(4); n > 0; --n) {
    const std::string& name = some_player();
    // A player picked twice on one day is skipped, so a day may post fewer than its count.
    if (!posted.insert(name).second) continue;
    say({name, "Y"});
    // Each hole takes 3 to 7 strokes.
    for (int hole = 0; hole < 18; ++hole) lines_.push_back(std::to_string(3 + pick(5)));
    say({"Y", std::to_string(pick(3))});
  }
  lines_.push_back("END");
}

void RandomSeason::away_round() {
  // The away score ranges from -3 to 21.
  say({"12", some_player(), "Y", date(), std::to_string(pick(25) - 3), "OAK HILL", "END"});
}

void RandomSeason::maintenance_visit() {
  say({"4", some_player(), "3", "4", "END"});
}

}  // namespace golf::testing
