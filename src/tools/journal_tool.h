// golf journal --set-aside: the way out of a damaged journal. The journal
// is renamed GOLF.JNL.damaged-<date-time> (kept for whoever wants to look
// at it), so that the club files are used as they stand, or a backup is
// restored.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// Sets a damaged journal of the club in `folder` aside; refuses one that is
// sound. Returns the exit status.
int set_journal_aside(Env& env, const std::string& folder);

}  // namespace golf
