// What the club's web pages show, read from the club files (which are only
// read): the club, the active players with their figures and their season's
// rounds, and the holes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/course_file.h"
#include "database/player_file.h"
#include "scoring/club_holes.h"
#include "storage/env.h"

namespace golf {

struct SiteRound {
  std::string date;  // as entered
  std::string club;
  int16_t score = 0;  // a home round's gross, an away round's over par
  bool home = false;  // played on the club's own course
  int over_par = 0;   // home: gross less the par total; away: as entered
};

struct SitePlayer {
  int record = 0;
  std::string name;  // as shown: blanks at the end dropped, UTF-8
  PlayerWorkingSet figures;
  int16_t prev_average = 0;       // last season's average: 0 before a first year end
  std::vector<SiteRound> rounds;  // the season's, oldest first
};

struct SiteData {
  Course course;                    // the pars: zero before the course is set up
  std::string club_name;            // as shown: "" before the course is set up
  std::string posting_date;         // of the last posting day, "" before the first
  std::vector<SitePlayer> players;  // the active ones, in name order
  // Over every active player with games: the holes' totals over par, the
  // games, and the holes ranked by difficulty (1: the hardest).
  ClubHoles club_holes;
  std::array<int, kHoles> hole_ranks{};
};

SiteData read_site_data(Env& env, const std::string& club_folder);

}  // namespace golf
