// holes.html: the holes ranked by difficulty with the club's averages, and
// every active player's best score over par on each hole (the round robin).
#include "site/charts.h"
#include "site/html.h"
#include "site/page_parts.h"

namespace golf {

namespace {

std::string ranking_table(const SiteData& site) {
  // Inverts the ranks: hole_ranks holds a 1-based rank per hole, and by_rank holds a hole per
  // rank. For example, hole_ranks[4] == 1 puts 4 in by_rank[0], so the first row reads Rank 1,
  // Hole 5. Each rank from 1 to kHoles must occur once, since rank - 1 indexes by_rank directly.
  std::vector<int> by_rank(kHoles);
  for (int hole = 0; hole < kHoles; ++hole)
    by_rank[static_cast<size_t>(site.hole_ranks[static_cast<size_t>(hole)] - 1)] = hole;
  std::string out =
      "<table class=\"list\"><caption>The holes, hardest first</caption><thead><tr>"
      "<th scope=\"col\">Rank</th><th scope=\"col\">Hole</th><th scope=\"col\">Par</th>"
      "<th scope=\"col\">Average over par</th></tr></thead><tbody>";
  for (int rank = 0; rank < kHoles; ++rank) {
    auto hole = static_cast<size_t>(by_rank[static_cast<size_t>(rank)]);
    out += "<tr><td>" + std::to_string(rank + 1) + "</td><td>" + std::to_string(hole + 1) +
           "</td><td>" + std::to_string(site.course.par[hole]) + "</td><td>" +
           decimal(site.club_holes.over_par[hole], site.club_holes.games) + "</td></tr>";
  }
  return out + "</tbody></table>\n";
}

// Draws one bar per hole in hole order, not in rank order. The bar length is the exact quotient
// and the label is the rounded text with the rank. For example, a total of 27 over 30 games gives
// a 0.9 bar labelled "0.9 (rank n)".
Chart averages_chart(const SiteData& site) {
  Chart chart{"The club's average strokes over par on each hole",
              "strokes over par",
              "Hole",
              {},
              {{"Average over par", {}}},
              "",
              ""};
  for (int hole = 0; hole < kHoles; ++hole) {
    int64_t total = site.club_holes.over_par[static_cast<size_t>(hole)];
    chart.labels.push_back(std::to_string(hole + 1));
    chart.series[0].values.push_back(
        {static_cast<double>(total) / static_cast<double>(site.club_holes.games),
         decimal(total, site.club_holes.games) + " (rank " +
             std::to_string(site.hole_ranks[static_cast<size_t>(hole)]) + ")",
         false});
  }
  return chart;
}

std::string round_robin_table(const SiteData& site) {
  std::string out =
      "<div class=\"scroll\"><table class=\"list robin\"><caption>Each player's best score over "
      "par on each hole</caption><thead><tr><th scope=\"col\">Name</th>";
  for (int hole = 1; hole <= kHoles; ++hole)
    out += "<th scope=\"col\">" + std::to_string(hole) + "</th>";
  out += "</tr></thead><tbody>";
  for (const SitePlayer& player : site.players) {
    out += "<tr><th scope=\"row\">" + escaped(player.name) + "</th>";
    // A player who never played has no best yet: the starting values are
    // no scores.
    bool played = player.figures.games > 0;
    // Writes one cell per round robin entry. A player with no games gets empty cells rather than
    // the stored starting values.
    for (int16_t best : player.figures.round_robin)
      out += "<td>" + (played ? std::to_string(best) : std::string()) + "</td>";
    out += "</tr>";
  }
  return out + "</tbody></table></div>\n";
}

}  // namespace

std::string holes_page(const SiteData& site) {
  std::string body = site_navigation("") + "<main>\n<h1>Holes</h1>\n";
  // This guard keeps both ranking_table and averages_chart from dividing by zero games.
  if (site.club_holes.games == 0) {
    body += "<p>No home rounds this season.</p>\n";
  } else {
    body += "<section>\n<h2>Ranked by difficulty</h2>\n" + ranking_table(site) +
            bar_chart(averages_chart(site)) + "</section>\n";
  }
  body += "<section>\n<h2>Best on each hole</h2>\n";
  // The round robin is shown even when there are no home rounds; in that case every row is empty.
  body += site.players.empty() ? "<p>No active players.</p>\n" : round_robin_table(site);
  return html_page("Holes", "", body + "</section>\n</main>\n");
}

}  // namespace golf
