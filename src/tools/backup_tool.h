// golf backup FOLDER and golf restore BACKUP [--replace].
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// A checked backup of the club in `folder` in a new folder inside `parent`;
// returns the exit status.
int backup_tool(Env& env, const std::string& folder, const std::string& parent);

// Puts the backup `backup` back as the club in `folder`: only a whole one,
// and over club files only with `replace`, after saving them in backups/.
// Returns the exit status.
int restore_tool(Env& env, const std::string& folder, const std::string& backup, bool replace);

}  // namespace golf
