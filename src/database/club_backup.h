// Backups of the club files, and putting one back.
//
// A backup is a folder golf-backup-<date-time> holding a copy of each club
// file and a MANIFEST (each file's name, length and SHA-256). It is made
// under a temporary name (ending in .incomplete), every file written and flushed,
// checked as golf check does, the manifest written last and flushed, and
// only then renamed to its final name, the folder above flushed after: a
// folder under a final name is always whole. A restore takes only such a
// folder (a sound manifest, files matching it, nothing but regular files)
// and reads it without writing to it.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

constexpr const char* kManifestName = "MANIFEST";
constexpr const char* kBackupPrefix = "golf-backup-";
constexpr const char* kAutomaticBackups = "backups";  // inside the club folder
constexpr int kAutomaticBackupsKept = 10;

struct Backup {
  std::string folder;                 // final when sound, else temporary
  std::vector<std::string> problems;  // of the copy: none when it is sound
};

// Copies the club files of `folder` into a new backup inside `parent` (a
// sound copy gets its final name). Throws FileError.
Backup backup_club(Env& env, const std::string& folder, const std::string& parent);

// A backup into `folder`/backups, of which the newest kAutomaticBackupsKept
// are kept: before the year-end clear, a purge, and a restore over the club
// files. Throws FileError; a copy that is not sound is reported in
// `problems`, and then nothing is pruned.
Backup automatic_backup(Env& env, const std::string& folder);

// The reasons why `backup` cannot be restored: none for a whole backup.
std::vector<std::string> verify_backup(Env& env, const std::string& backup);

// Whether any club file in `folder` holds a byte: a restore there would
// replace something.
bool any_club_file_has_bytes(Env& env, const std::string& folder);

// Puts the verified backup `backup` back into `folder` as one unit of work
// through the journal: a crash in the middle leaves either the old files or
// the new ones. Throws FileError, with nothing changed, when the copy is
// too large for one unit of the journal. GOLF.UNDO is emptied: the units
// it could take back belong to the files replaced.
void restore_club(Env& env, const std::string& backup, const std::string& folder);

}  // namespace golf
