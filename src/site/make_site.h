// Writes the club's pages into a folder: made whole in a new folder beside
// it and put in place of the old site in one step, so a reader (or a kill)
// never finds half a site.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// The pages of the club in `club_folder` (its files only read; the caller
// holds the lock) into `site_folder`. A site folder that is a link, not a
// folder, or holds anything but a site's files is refused (a Refusal)
// and left as it is. Returns the number of pages made.
int make_site(Env& env, const std::string& club_folder, const std::string& site_folder);

}  // namespace golf
