// Backing the club files up into a folder of their own, and putting such a
// copy back.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// Copies the club files of `folder` into a new dated folder inside `parent`
// (golf-backup-2026-12-12-1830, or -2, -3, ... after it), hands the copy to
// the disk, and returns the new folder. Throws FileError.
std::string backup_club(Env& env, const std::string& folder, const std::string& parent);

// Whether `folder` holds club files that restoring would replace.
bool holds_club_files(Env& env, const std::string& folder);

// Puts the copy in `backup` back into `folder` as one unit of work through
// the journal: a crash in the middle leaves either the old files or the new
// ones. The caller has checked the copy.
void restore_club(Env& env, const std::string& backup, const std::string& folder);

// golf backup PARENT and golf restore BACKUP [--replace] on the club in
// `folder`; each returns the exit status.
int backup_tool(Env& env, const std::string& folder, const std::string& parent);
int restore_tool(Env& env, const std::string& folder, const std::string& backup, bool replace);

}  // namespace golf
