// The club's pages, each made whole in memory: the handicap list, a page
// per active player, the holes, data.json and the one style sheet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "site/site_data.h"

namespace golf {

// Makes every file of the site, one after the other, and hands each to
// `take` with its name within the site's folder ("players/2.html");
// `made` says when the pages were made.
void make_site_files(
    const SiteData& site, const std::string& made,
    const std::function<void(const std::string& name, const std::string& bytes)>& take);

// The page of a player, within the site's folder.
std::string player_page_name(const SitePlayer& player);

}  // namespace golf
