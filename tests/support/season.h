// A scripted season with every kind of unit of work, run in this process on
// any file system, with the six club files taken after every unit.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"
#include "support/memory_env.h"
#include "support/temp_folder.h"

namespace golf::testing {

// Adds, a posting day with its course set-up, away rounds, a file
// maintenance visit, a report run, a player list, a season history, a second
// posting day, and the season's end by `season_end` ("2" year clear, "11"
// purge).
std::vector<std::string> season_script(const std::string& season_end);

// The seven club files of a folder by name; a missing or empty one is left
// out (start-up creates the record files empty). The times in GOLF.UNDO
// read as 0, so runs at different times compare equal.
Files club_files(Env& env, const std::string& folder);

// The same for the record files alone (what golf undo puts back).
Files record_files(Env& env, const std::string& folder);

// Runs `script` on `folder` of `env`; `after_unit` is called after every
// committed unit.
void run_script(Env& env, const std::string& folder, const std::vector<std::string>& script,
                const std::function<void()>& after_unit = {});

// Applies what a journal holds, as the next start does, and returns the six
// club files as they are then.
Files recover(Env& env, const std::string& folder);

// Where `files` differs from `expected`, for a failure message.
std::string difference(const Files& files, const Files& expected);

}  // namespace golf::testing
