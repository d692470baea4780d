/*
 * Holds the small texts the pages share and the one routine that makes every file of the site.
 * make_site_files hands the fixed pages to the caller first, then one page per player.
 */
#include "site/site_pages.h"

#include "site/page_parts.h"

namespace golf {

std::string player_page_name(const SitePlayer& player) {
  // By record number: a name never becomes a path.
  return "players/" + std::to_string(player.record) + ".html";
}

// A missing value gives an empty string, so a table cell stays blank.
std::string handicap_text(int16_t handicap) {
  return handicap == NO_SCORE ? std::string() : std::to_string(handicap);
}

std::string best_text(int16_t best) {
  return best == NO_BEST ? std::string() : std::to_string(best);
}

std::string average_text(const PlayerWorkingSet& figures) {
  return figures.games == 0 ? std::string() : std::to_string(figures.average);
}

// root goes before each link, so a page in a subfolder can pass a prefix that reaches the site's
// top.
std::string site_navigation(const std::string& root) {
  return "<nav><a href=\"" + root + "index.html\">Handicaps</a> <a href=\"" + root +
         "holes.html\">Holes</a> <a href=\"" + root + "data.json\">data.json</a></nav>\n";
}

void make_site_files(
    const SiteData& site, const std::string& made,
    const std::function<void(const std::string& name, const std::string& bytes)>& take) {
  take("index.html", index_page(site, made));
  take("holes.html", holes_page(site));
  take("data.json", site_json(site, made));
  take("style.css", style_sheet());
  // The player files are named after record numbers, so they cannot clash with the fixed names.
  for (const SitePlayer& player : site.players)
    take(player_page_name(player), player_page(site, player));
}

}  // namespace golf
