// A tool's unit of work, killed or cut off at any moment, is whole or
// absent: the record files end as before it or as after it, never between,
// and GOLF.UNDO stays sound.
#pragma once

#include <functional>
#include <string>

#include "storage/env.h"
#include "support/memory_env.h"

namespace golf::testing {

// The club files of `from` (as they are: GOLF.UNDO with its times) into
// the folder `to`.
void copy_club(const std::string& from, const std::string& to);

// Runs `work` on a copy of the club in `club` (a real folder), killed
// before each of its changes in turn.
void expect_every_kill_whole_or_absent(
    const std::string& club, const std::function<void(Env& env, const std::string& folder)>& work);

// Runs `work` on the club `season` (in `folder` of a file system in
// memory) with each of its operations failing in turn, and cuts the power
// after every operation: a failure said as such (FileError) leaves the
// files as before, one said as stored (KeptInJournal) as after.
void expect_every_power_cut_whole_or_absent(const Files& season, const std::string& folder,
                                            const std::function<void(Env& env)>& work);

}  // namespace golf::testing
