// What the pages share: the players' figures as text, the links between
// the pages, and the makers of each page.
#pragma once

#include <string>

#include "site/site_data.h"

namespace golf {

// A handicap, a best or a score slot as a page shows it: "" for none.
std::string handicap_text(int16_t handicap);
std::string best_text(int16_t best);
// The season average as stored: "" before the first game.
std::string average_text(const PlayerWorkingSet& figures);

// The links at the top of every page, from `root` ("" or "../").
std::string site_navigation(const std::string& root);

std::string index_page(const SiteData& site, const std::string& made);
std::string player_page(const SiteData& site, const SitePlayer& player);
std::string holes_page(const SiteData& site);
std::string site_json(const SiteData& site, const std::string& made);
std::string style_sheet();

}  // namespace golf
