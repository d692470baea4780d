// The club's pages, each made whole in memory: the handicap list, a page
// per active player, the holes, data.json and the one style sheet.
#pragma once

#include <string>
#include <vector>

#include "site/site_data.h"

namespace golf {

struct SiteFile {
  std::string name;  // within the site's folder: "players/2.html"
  std::string bytes;
};

// Every file of the site; `made` says when the pages were made.
std::vector<SiteFile> site_files(const SiteData& site, const std::string& made);

// The page of a player, within the site's folder.
std::string player_page_name(const SitePlayer& player);

}  // namespace golf
