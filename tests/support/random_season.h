// Random seasons for the tests that check a club over many runs of every
// kind of unit: undo, correction.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace golf::testing {

// A run of `actions` random steps of a season, each a menu selection with
// its whole dialogue: players added, posting days, away rounds, maintenance
// visits, report runs, lists, histories, and at the end, two times in three,
// a year clear or a purge. The first run creates the club; later runs of
// one RandomSeason go on with it.
class RandomSeason {
 public:
  explicit RandomSeason(unsigned seed) : random_(seed) {}

  struct Run {
    int actions = 20;
    bool season_ends = true;  // a year clear or a purge, two times in three
  };
  std::vector<std::string> script(Run run);
  std::vector<std::string> script(int actions) { return script(Run{actions, true}); }

 private:
  int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  void say(std::initializer_list<std::string> lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
  }
  const std::string& some_player() {
    return players_[static_cast<size_t>(pick(static_cast<int>(players_.size())))];
  }
  std::string date() { return "06/" + std::to_string(10 + pick(20)) + "/26"; }
  void add_players();
  void posting_day();
  void away_round();
  void maintenance_visit();

  std::mt19937 random_;
  std::vector<std::string> lines_;
  std::vector<std::string> players_;
  bool course_set_up_ = false;
};

}  // namespace golf::testing
