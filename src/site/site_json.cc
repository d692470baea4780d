// data.json: everything the pages show, for other programs.
#include <nlohmann/json.hpp>

#include "scoring/handicap.h"
#include "site/page_parts.h"
#include "site/site_pages.h"

namespace golf {

namespace {

using nlohmann::json;

// A slot or a best that may be empty: null for none.
json unless(int16_t value, int16_t none) {
  return value == none ? json(nullptr) : json(value);
}

json handicap_json(const Last10& last10) {
  HandicapWorking w = work_out_handicap(last10);
  const char* rules[] = {"too few scores", "three-score rule", "average rule"};
  return {{"rule", rules[static_cast<int>(w.rule)]},
          {"counted", w.counted},
          {"sum", w.sum},
          {"count", w.count},
          {"factor", w.factor},
          {"product", w.product},
          {"result", unless(w.handicap, NO_SCORE)}};
}

json player_json(const SitePlayer& player) {
  const PlayerWorkingSet& f = player.figures;
  json last10 = json::array();
  for (int16_t score : f.last10) last10.push_back(unless(score, NO_SCORE));
  json rounds = json::array();
  for (const SiteRound& r : player.rounds)
    rounds.push_back({{"date", r.date},
                      {"club", r.club},
                      {"score", r.score},
                      {"kind", r.home ? "home" : "away"},
                      {"over_par", r.over_par}});
  return {{"record", player.record},
          {"name", player.name},
          {"page", player_page_name(player)},
          {"handicap", unless(f.handicap, NO_SCORE)},
          {"games", f.games},
          {"wins", f.wins},
          {"average", f.games == 0 ? json(nullptr) : json(f.average)},
          {"year_best", unless(f.year_best, NO_BEST)},
          {"best", unless(f.best, NO_BEST)},
          {"last10", last10},
          {"next_handicap", handicap_json(f.last10)},
          {"over_par_totals", f.over_par_totals},
          {"round_robin", f.round_robin},
          {"rounds", rounds}};
}

}  // namespace

std::string site_json(const SiteData& site, const std::string& made) {
  json holes = json::array();
  for (int hole = 0; hole < kHoles; ++hole) {
    auto h = static_cast<size_t>(hole);
    holes.push_back({{"hole", hole + 1},
                     {"par", site.pars[h]},
                     {"total_over_par", site.club_totals[h]},
                     {"rank", site.hole_ranks[h]}});
  }
  json players = json::array();
  for (const SitePlayer& player : site.players) players.push_back(player_json(player));
  json data = {{"club", site.club_name},
               {"last_posting_day", site.posting_date},
               {"made", made},
               {"par_total", site.par_total},
               {"games", site.club_games},
               {"holes", holes},
               {"players", players}};
  return data.dump(1) + "\n";
}

}  // namespace golf
