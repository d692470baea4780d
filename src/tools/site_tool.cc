/*
 * Opens the club, returning 1 when that fails, makes the site pages and reports how many,
 * returning 0.
 */
#include "tools/site_tool.h"

#include "site/make_site.h"
#include "tools/club_access.h"

namespace golf {

int site_tool(Env& env, const std::string& folder, const std::string& site_folder) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  int pages = make_site(env, folder, site_folder);
  say("SITE MADE IN " + shown_folder(site_folder) + ": " + std::to_string(pages) + " PAGES");
  return 0;
}

}  // namespace golf
