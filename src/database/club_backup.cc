/*
 * Copies the backed-up club files into a new backup folder, checks the copy, and only a sound copy
 * gets a manifest and its final name. The manifest is a heading line, then one "name length
 * sha256" line per copied file; verify_backup reads it back and compares every listed file's bytes
 * before running the same club check. Automatic backups live in a "backups" folder and the oldest
 * complete ones are removed. A restore turns the backup into a single journal unit of truncates,
 * writes and removes, committed together.
 */
#include "database/club_backup.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "database/club_check.h"
#include "database/club_files.h"
#include "database/unit_commit.h"
#include "storage/file_error.h"
#include "storage/journal.h"
#include "storage/sha256.h"
#include "text/format.h"

namespace golf {

namespace {

// Always the manifest's first line; parse_manifest refuses any text whose first line differs.
constexpr const char* kManifestHeading = "golf backup manifest 1";
// A backup folder carries this suffix until it is sound; complete_backups skips such names and
// verify_backup refuses them outright.
constexpr const char* kIncomplete = ".incomplete";

struct ManifestLine {
  std::string name;
  int64_t length = 0;
  std::string sha256;
};

// The whole file; one too large for a unit of the journal (and so for a
// restore) is a file error, never read into memory.
std::string read_whole(Env& env, const std::string& path) {
  std::unique_ptr<File> file = env.open_to_read(path);
  // The size is checked before reading, so an oversized file is never loaded; restore_club puts a
  // whole file into one journal unit, so this limit also makes every backed-up file restorable.
  if (file->size() > Journal::kMaxUnitBytes)
    throw FileError(path, std::to_string(file->size()) + " bytes, more than a restore can hold");
  return read_all(*file);
}

void write_file(Env& env, const std::string& path, std::string_view bytes) {
  std::unique_ptr<File> file = env.open(path);
  // Cutting to zero first leaves no old tail when the file at `path` already held more bytes than
  // `bytes`.
  file->truncate(0);
  file->write(0, bytes);
  file->sync();
}

std::string manifest_text(const std::vector<ManifestLine>& lines) {
  std::string text = std::string(kManifestHeading) + "\n";
  // A file of 1280 bytes gives a line such as "GOLFDATA 1280" followed by its 64 hex digits; a
  // name with a space would split into extra fields and the manifest would be refused.
  for (const ManifestLine& line : lines)
    text += line.name + " " + std::to_string(line.length) + " " + line.sha256 + "\n";
  return text;
}

// The lines of a manifest; nullopt when it is not one.
std::optional<std::vector<ManifestLine>> parse_manifest(const std::string& text) {
  std::istringstream in(text);
  std::string heading;
  if (!std::getline(in, heading) || heading != kManifestHeading) return std::nullopt;
  std::vector<ManifestLine> lines;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    ManifestLine entry;
    std::string rest;
    // Exactly three fields: a fourth token, a blank line, a negative length or a hash that is not
    // 64 characters makes the whole manifest unreadable.
    if (!(fields >> entry.name >> entry.length >> entry.sha256) || (fields >> rest) ||
        entry.length < 0 || entry.sha256.size() != 64)
      return std::nullopt;
    lines.push_back(entry);
  }
  return lines;
}

// The club files a backup copies and a restore puts back.
std::vector<std::string> backed_up_files() {
  std::vector<std::string> names;
  // Order and membership come from club_files(), filtered by each kind's backed_up flag.
  for (const ClubFileKind& file : club_files())
    if (file.backed_up) names.emplace_back(file.name);
  return names;
}

bool is_backed_up_file(const std::string& name) {
  const auto names = backed_up_files();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The complete backups in `parent`, oldest first (their names hold the
// date and time).
std::vector<std::string> complete_backups(Env& env, const std::string& parent) {
  std::vector<std::string> found;
  // A file (not a folder) with the prefix is skipped, and so is any unfinished backup.
  for (const std::string& name : env.list_folder(parent))
    if (name.starts_with(kBackupPrefix) && !name.ends_with(kIncomplete) &&
        env.kind_of(path_in(parent, name)) == Env::Kind::kFolder)
      found.push_back(name);
  // Names differ only after the prefix, in the time stamp, so the sort puts the oldest first.
  std::sort(found.begin(), found.end());
  return found;
}

void remove_backup(Env& env, const std::string& path) {
  for (const std::string& name : env.list_folder(path)) env.remove(path_in(path, name));
  env.remove_folder(path);
}

}  // namespace

Backup backup_club(Env& env, const std::string& folder, const std::string& parent) {
  std::string base = path_in(parent, kBackupPrefix + local_time_stamp());
  // The folder is created under a name ending in kIncomplete, the name chosen by first_free_name
  // through create_folder.
  Backup backup{first_free_name(base, kIncomplete,
                                [&](const std::string& path) { return env.create_folder(path); }),
                {}};
  std::vector<ManifestLine> manifest;
  try {
    for (const std::string& name : backed_up_files()) {
      std::string from = path_in(folder, name);
      // A club file absent from the folder is neither copied nor listed; verify_backup accepts
      // that for every file but the players file.
      if (!env.exists(from)) continue;
      std::string bytes = read_whole(env, from);
      write_file(env, path_in(backup.folder, name), bytes);
      // Length and hash come from the same bytes just written, so the manifest describes exactly
      // the copy.
      manifest.push_back({name, static_cast<int64_t>(bytes.size()), sha256_hex(bytes)});
    }
  } catch (const FileError&) {
    // A file that cannot be copied (a full medium, a file too large to
    // restore): no half backup is left behind.
    try {
      remove_backup(env, backup.folder);
    } catch (const FileError&) {
    }
    throw;
  }
  env.sync_folder(backup.folder);
  backup.problems = check_club_files(env, backup.folder);
  // No manifest is written, so verify_backup refuses this folder even before reading its name.
  if (!backup.problems.empty()) return backup;  // left under its temporary name
  // Written last: a folder with a manifest holds every file it names.
  write_file(env, path_in(backup.folder, kManifestName), manifest_text(manifest));
  env.sync_folder(backup.folder);
  // The rename comes only after the manifest is flushed, so the final name appears on a folder
  // that is already whole.
  backup.folder = first_free_name(
      base, "", [&](const std::string& path) { return env.rename(backup.folder, path); });
  // Flushing the parent makes the rename last; an empty parent means the current folder.
  env.sync_folder(parent.empty() ? "." : parent);
  return backup;
}

Backup automatic_backup(Env& env, const std::string& folder) {
  std::string parent = path_in(folder, kAutomaticBackups);
  // The folder is made on first use, and the club folder flushed so its new entry survives.
  if (env.kind_of(parent) == Env::Kind::kMissing) {
    env.create_folder(parent);
    env.sync_folder(folder);
  }
  if (env.kind_of(parent) != Env::Kind::kFolder) throw FileError(parent, "not a folder");
  Backup backup = backup_club(env, folder, parent);
  if (!backup.problems.empty()) return backup;
  std::vector<std::string> kept = complete_backups(env, parent);
  // With kAutomaticBackupsKept 10 and 13 complete backups (the new one included), i runs 0 to 2
  // and the three oldest go; the sum form avoids an unsigned underflow when fewer are kept.
  for (size_t i = 0; i + kAutomaticBackupsKept < kept.size(); ++i)
    remove_backup(env, path_in(parent, kept[i]));
  return backup;
}

std::vector<std::string> verify_backup(Env& env, const std::string& backup) {
  // Still under its temporary name: the backup stopped before its end,
  // whatever it holds.
  std::string name_of_folder = file_name_of(backup.substr(0, backup.find_last_not_of('/') + 1));
  if (name_of_folder.ends_with(kIncomplete))
    return {name_of_folder + ": an incomplete backup (its name ends in " + kIncomplete + ")"};
  std::vector<std::string> problems;
  bool has_manifest = false;
  // Every entry must be a regular file and either the manifest or a club file; these are reported
  // before any file is read.
  for (const std::string& name : env.list_folder(backup)) {
    if (env.kind_of(path_in(backup, name)) != Env::Kind::kFile)
      problems.push_back(name + ": not a regular file");
    else if (name == kManifestName)
      has_manifest = true;
    else if (!is_backed_up_file(name))
      problems.push_back(name + ": not a club file");
  }
  if (!problems.empty()) return problems;
  if (!has_manifest) return {std::string(kManifestName) + ": missing (an incomplete backup)"};
  auto manifest = parse_manifest(read_whole(env, path_in(backup, kManifestName)));
  if (!manifest) return {std::string(kManifestName) + ": not a manifest of a golf backup"};
  for (const std::string& name : backed_up_files()) {
    auto listed = std::find_if(manifest->begin(), manifest->end(),
                               [&](const ManifestLine& line) { return line.name == name; });
    std::string path = path_in(backup, name);
    bool present = env.exists(path);
    if (listed == manifest->end()) {
      if (present) problems.push_back(name + ": not in the manifest");
      // The players file must be listed; any other unlisted file may be absent.
      if (name == std::string(club_file::kPlayers)) problems.push_back(name + ": missing");
      continue;
    }
    if (!present) {
      problems.push_back(name + ": missing");
      continue;
    }
    std::string bytes = read_whole(env, path);
    // The length is compared first, so a file of the wrong length is not hashed.
    if (static_cast<int64_t>(bytes.size()) != listed->length || sha256_hex(bytes) != listed->sha256)
      problems.push_back(name + ": not the file the manifest names");
    else if (name == std::string(club_file::kPlayers) && bytes.empty())
      problems.push_back(name + ": empty (no club)");
  }
  if (!problems.empty()) return problems;
  // Only a backup whose files match its manifest goes on to the full club check.
  return check_club_files(env, backup);
}

bool any_club_file_has_bytes(Env& env, const std::string& folder) {
  for (const std::string& name : club_file_names()) {
    std::string path = path_in(folder, name);
    // A zero-byte file counts as empty; the first file holding a byte ends the scan.
    if (env.exists(path) && env.open_to_read(path)->size() > 0) return true;
  }
  return false;
}

void restore_club(Env& env, const std::string& backup, const std::string& folder) {
  // Every change goes into this one unit, and read_whole throws before commit_changes when a file
  // is too large, leaving the club folder untouched.
  Unit unit;
  for (const std::string& name : backed_up_files()) {
    std::string from = path_in(backup, name);
    // GOLF.UNDO is never taken from the backup; the club's own one is removed.
    if (name == club_file::kUndo) {
      // The units before a restore no longer apply to the files it puts back.
      if (env.exists(path_in(folder, name)))
        unit.push_back({FileChange::Kind::kRemove, name, 0, {}});
    } else if (env.exists(from)) {
      // Cutting to zero before the write makes the club file exactly the backup's bytes.
      unit.push_back({FileChange::Kind::kTruncate, name, 0, {}});
      unit.push_back({FileChange::Kind::kWrite, name, 0, read_whole(env, from)});
    } else if (env.exists(path_in(folder, name))) {
      unit.push_back({FileChange::Kind::kRemove, name, 0, {}});
    }
  }
  commit_changes(env, folder, std::move(unit));
}

}  // namespace golf
