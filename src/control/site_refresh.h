// GOLF_SITE=FOLDER: the club's web pages made again after every report
// run, without a word on the screen; a failure shows "SITE: <reason>".
#pragma once

#include "control/club_run.h"

namespace golf {

void refresh_site(ClubRun& run);

}  // namespace golf
