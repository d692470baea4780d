/*
 * Makes the club's web pages again in the GOLF_SITE folder; unset or empty skips it, and a thrown
 * failure becomes one SITE: line.
 */
#include "control/site_refresh.h"

#include <cstdlib>
#include <stdexcept>

#include "site/make_site.h"

namespace golf {

void refresh_site(ClubRun& run) {
  const char* folder = std::getenv("GOLF_SITE");
  if (!folder || !*folder) return;
  try {
    make_site(run.club.env, run.club.folder, folder);
  } catch (const std::exception& failure) {
    run.screen.close_open_line();
    run.screen.text("SITE: ").text(failure.what()).end_line();
  }
}

}  // namespace golf
