// A player's page: the figures, how the last ten give the handicap (by the
// handicap rule itself), and the charts of the last ten, the season's rounds
// and the holes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "scoring/handicap.h"
#include "site/charts.h"
#include "site/html.h"
#include "site/page_parts.h"
#include "site/site_pages.h"

namespace golf {

namespace {

// A value with `digits` decimals.
std::string fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// The figure a person would write: two decimals, unless those would lead a
// person to another result than the rule's (`result` from `value` by
// `rule`): then six, which show why.
std::string as_a_person_writes(double value, int result, int (*rule)(double)) {
  std::string two = fixed(value, 2);
  return rule(std::stod(two)) == result ? two : fixed(value, 6);
}

int whole_part(double value) {
  return static_cast<int>(std::trunc(value));
}

int nearest(double value) {
  return static_cast<int>(std::nearbyint(value));  // a half to the even one
}

// Said where the figure shown had to keep six decimals.
std::string hair_under(const std::string& shown, double factor) {
  if (shown.size() - shown.find('.') <= 3) return "";
  return " (" + fixed(factor, 2) + " is kept a hair under " + fixed(factor, 2) +
         ", as the handicaps always were)";
}

std::string figures_list(const SitePlayer& player) {
  const PlayerWorkingSet& f = player.figures;
  auto item = [](const char* term, const std::string& value) {
    return std::string("<dt>") + term + "</dt><dd>" + (value.empty() ? "none" : escaped(value)) +
           "</dd>";
  };
  return "<dl class=\"figures\">" + item("Handicap", handicap_text(f.handicap)) +
         item("Games", std::to_string(f.games)) + item("Wins", std::to_string(f.wins)) +
         item("Season average", average_text(f)) + item("Season best", best_text(f.year_best)) +
         item("Best", best_text(f.best)) + "</dl>\n";
}

// The rule that applied and its arithmetic, as a person does it (the exact
// figures are in data.json).
std::string rule_text(const HandicapWorking& w) {
  std::string n = std::to_string(w.valid_count);
  std::string factor = fixed(w.factor, 2);
  switch (w.rule) {
    case HandicapWorking::Rule::kTooFewScores:
      return "<p>" + n + (w.valid_count == 1 ? " score" : " scores") +
             ": a handicap needs at least three, so there is none.</p>";
    case HandicapWorking::Rule::kThreeScore: {
      std::string product = as_a_person_writes(w.product, w.result, nearest);
      return "<p>Three scores: the three-score rule. They add up to " + std::to_string(w.sum) +
             " strokes over par; " + std::to_string(w.sum) + " × " + factor + " ÷ 3 = " + product +
             hair_under(product, w.factor) +
             ", rounded to the nearest whole number (a half to the even one): <strong>" +
             std::to_string(w.result) + "</strong>.</p>";
    }
    case HandicapWorking::Rule::kAverage:
      break;
  }
  int left_out = w.valid_count - w.count;
  std::string product = as_a_person_writes(w.product, w.result, whole_part);
  return "<p>" + n + " scores: the average rule. The " + std::to_string(left_out) +
         (left_out == 1 ? " worst is" : " worst are") + " left out and the other " +
         std::to_string(w.count) + " averaged: " + std::to_string(w.sum) + " ÷ " +
         std::to_string(w.count) + " = " + fixed(w.quotient, 2) + " strokes over par; × " + factor +
         " = " + product + hair_under(product, w.factor) + "; the whole part: <strong>" +
         std::to_string(w.result) + "</strong>.</p>";
}

// Where each of the last ten came from, where the files tell it for sure,
// in words for the chart ("" where they do not). The season's rounds fill
// the newest slots in turn: a home round that stroke control cut shows
// less than it was over par. The slots before them of a player added this
// season (no year end yet, every home round still in the history) hold the
// starting handicap's scores, all alike. Where a slot does not agree with
// its round (changed by file maintenance), nothing is said at all; one
// that maintenance lowered below its round reads as a cut, as the files
// cannot tell the two apart.
std::array<std::string, kLastTenSlots> last_ten_origins(const SitePlayer& player) {
  const Last10& last10 = player.figures.last10;
  std::array<std::string, kLastTenSlots> origins;
  size_t slots = kLastTenSlots;
  size_t from_rounds = std::min(player.rounds.size(), slots);
  for (size_t k = 0; k < from_rounds; ++k) {
    const SiteRound& round = player.rounds[player.rounds.size() - 1 - k];
    int16_t score = last10[slots - 1 - k];
    bool cut = round.home && score != NO_SCORE && score < round.over_par;
    if (score != round.over_par && !cut) return {};
    if (cut)
      origins[slots - 1 - k] = std::to_string(round.over_par) + " over par, cut to " +
                               std::to_string(score) + " by stroke control";
  }
  auto home_rounds = std::count_if(player.rounds.begin(), player.rounds.end(),
                                   [](const SiteRound& round) { return round.home; });
  bool added_this_season = player.prev_average == 0 && home_rounds == player.figures.games;
  // The starting scores: the newest slots before the rounds, all alike,
  // and nothing before them.
  size_t before_rounds = slots - from_rounds;
  size_t seeded = std::min<size_t>(kSeedSlots, before_rounds);
  auto first_seeded = last10.begin() + static_cast<std::ptrdiff_t>(before_rounds - seeded);
  auto rounds_begin = last10.begin() + static_cast<std::ptrdiff_t>(before_rounds);
  bool seeded_alike =
      seeded > 0 && *first_seeded != NO_SCORE &&
      std::all_of(first_seeded, rounds_begin, [&](int16_t s) { return s == *first_seeded; }) &&
      std::all_of(last10.begin(), first_seeded, [](int16_t s) { return s == NO_SCORE; });
  if (added_this_season && seeded_alike)
    for (auto slot = first_seeded; slot != rounds_begin; ++slot)
      origins[static_cast<size_t>(slot - last10.begin())] =
          std::to_string(*slot) + " over par, from the starting handicap";
  return origins;
}

// The last ten in stored order, the counted ones marked: the chart's table
// says which in words, and where each came from where that is known.
Chart last_ten_chart(const SitePlayer& player, const HandicapWorking& working) {
  const Last10& last10 = player.figures.last10;
  std::array<std::string, kLastTenSlots> origins = last_ten_origins(player);
  Chart chart{"The last ten scores over par, 1 the oldest, 10 the newest",
              "strokes over par",
              "Slot",
              {},
              {{"Over par", {}}},
              "counted",
              "left out"};
  for (size_t slot = 0; slot < kLastTenSlots; ++slot) {
    int16_t score = last10[slot];
    bool counted = working.counted[slot];
    chart.labels.push_back(std::to_string(slot + 1));
    chart.series[0].values.push_back(
        {score == NO_SCORE ? 0.0 : score,
         score == NO_SCORE
             ? "empty"
             : (origins[slot].empty() ? std::to_string(score) + " over par" : origins[slot]) +
                   (counted ? ", counted" : ", left out"),
         counted});
  }
  return chart;
}

std::string handicap_section(const SitePlayer& player) {
  HandicapWorking working = work_out_handicap(player.figures.last10);
  int16_t next = working.handicap;
  std::string out = "<section>\n<h2>How the handicap comes</h2>\n" +
                    bar_chart(last_ten_chart(player, working)) + rule_text(working);
  if (working.result != working.handicap)
    out += "<p>A handicap is at most " + std::to_string(MAX_HANDICAP) + ": <strong>" +
           std::to_string(next) + "</strong>.</p>";
  std::string stored = handicap_text(player.figures.handicap);
  if (next == player.figures.handicap)
    out += "<p>That is the handicap stored by the last report run.</p>";
  else
    out += "<p>The handicap stored by the last report run is " +
           (stored.empty() ? std::string("none") : stored) + "; the last ten now give " +
           (next == NO_SCORE ? std::string("none") : std::to_string(next)) +
           ", which comes with the next report run.</p>";
  return out + "\n</section>\n";
}

// A date as entered, as a number that orders by year, month and day, when
// it reads as MM/DD/YY (years before 50 are this century's).
std::optional<int> date_key(std::string_view text) {
  int parts[3] = {0, 0, 0};
  size_t part = 0;
  size_t digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9' && digits < 4) {
      parts[part] = parts[part] * 10 + (c - '0');
      ++digits;
    } else if (c == '/' && digits > 0 && part < 2) {
      ++part;
      digits = 0;
    } else {
      return std::nullopt;
    }
  }
  if (part != 2 || digits == 0) return std::nullopt;
  int year = parts[2] < 50 ? parts[2] + 2000 : parts[2] < 100 ? parts[2] + 1900 : parts[2];
  return (year * 100 + parts[0]) * 100 + parts[1];
}

// The rounds by date when every date reads as one; else in the order posted.
std::vector<const SiteRound*> by_date(const std::vector<SiteRound>& rounds) {
  std::vector<std::pair<int, const SiteRound*>> keyed;
  for (const SiteRound& round : rounds) {
    std::optional<int> key = date_key(round.date);
    if (!key) {
      keyed.clear();
      break;
    }
    keyed.emplace_back(*key, &round);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const SiteRound*> ordered;
  for (const auto& [key, round] : keyed) ordered.push_back(round);
  if (ordered.empty())
    for (const SiteRound& round : rounds) ordered.push_back(&round);
  return ordered;
}

std::string rounds_section(const SitePlayer& player) {
  std::string out = "<section>\n<h2>The season's rounds</h2>\n";
  if (player.rounds.empty()) return out + "<p>No rounds this season.</p>\n</section>\n";
  Chart chart{"The season's rounds in strokes over par, by date",
              "strokes over par",
              "Date",
              {},
              {{"Over par", {}}},
              "home",
              "away"};
  for (const SiteRound* round : by_date(player.rounds)) {
    chart.labels.push_back(round->date);
    std::string text =
        std::to_string(round->over_par) + (round->home ? " home" : " away, " + round->club);
    chart.series[0].values.push_back({static_cast<double>(round->over_par), text, round->home});
  }
  return out + point_chart(chart) + "</section>\n";
}

std::string holes_section(const SiteData& site, const SitePlayer& player) {
  std::string out = "<section>\n<h2>Holes</h2>\n";
  if (player.figures.games == 0 || site.club_holes.games == 0)
    return out + "<p>No home rounds this season.</p>\n</section>\n";
  Chart chart{"Average strokes over par on each hole, against the club's",
              "strokes over par",
              "Hole",
              {},
              {{"This player", {}}, {"The club", {}}},
              "",
              ""};
  for (int hole = 0; hole < kHoles; ++hole) {
    int64_t own = player.figures.over_par_totals[static_cast<size_t>(hole)];
    int64_t club = site.club_holes.over_par[static_cast<size_t>(hole)];
    chart.labels.push_back(std::to_string(hole + 1));
    chart.series[0].values.push_back({static_cast<double>(own) / player.figures.games,
                                      decimal(own, player.figures.games), false});
    chart.series[1].values.push_back(
        {static_cast<double>(club) / static_cast<double>(site.club_holes.games),
         decimal(club, site.club_holes.games), false});
  }
  return out + bar_chart(chart) + "</section>\n";
}

}  // namespace

std::string player_page(const SiteData& site, const SitePlayer& player) {
  std::string body = site_navigation("../") + "<main>\n<h1>" + escaped(player.name) + "</h1>\n" +
                     figures_list(player) + handicap_section(player) + rounds_section(player) +
                     holes_section(site, player) + "</main>\n";
  return html_page(player.name, "../", body);
}

}  // namespace golf
