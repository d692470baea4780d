/*
 * Plans and commits a correction, the redoing of kept units with one of them changed.
 * plan_correction picks the unit n back from the newest, widens the start back over later
 * corrections and over the run the unit began in, and lists the units to be done again, refusing
 * when one cannot be. copy_before rebuilds in a scratch store the record files as they were before
 * that start, by taking back the kept entries newest first. commit_correction turns the redone
 * outcome into byte differences, adds its undo entry and log lines, and commits it all as one
 * unit.
 */
#include "database/club_correct.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "database/club_files.h"
#include "database/player_file.h"
#include "database/unit_commit.h"

namespace golf {

namespace {

using Plan = CorrectionPlan;

// "unit 4 (HOME ROUND SMITH 06/01/26 GROSS 85)": entry i of a log of
// `count` as the undo list numbers it.
std::string unit_named(size_t count, size_t i, const std::string& what) {
  // The newest entry is unit 1: with 5 entries, entry 1 is "unit 4".
  return "unit " + std::to_string(count - i) + " (" + what + ")";
}

// Whether entry `i` began in the middle of a run that began with a unit
// that can be done again: the correction then starts with that run, so each
// run is done again as it went.
bool continues_a_run(const std::vector<UndoLogContents::Kept>& entries, size_t i) {
  const UndoEntry& entry = entries[i].entry;
  const UndoEntry& before = entries[i - 1].entry;
  // True when entry i did not start a new run and the entry before it came from a dialogue (a
  // start other than 0).
  return entry.answers && !entry.answers->new_run && before.answers && before.answers->start != 0;
}

// The units entries from..newest stand for, oldest first: a correction
// stands in for the entries it covers (themselves maybe corrections).
std::vector<Plan::Unit> units_from(const std::vector<UndoLogContents::Kept>& entries, size_t from) {
  struct Group {
    size_t first;  // the oldest entry it stands for
    std::vector<Plan::Unit> units;
  };
  std::vector<Group> groups;
  for (size_t i = from; i < entries.size(); ++i) {
    const UndoEntry& entry = entries[i].entry;
    if (!entry.correction) {
      // A plain entry stands for itself, with its answers or, when none were kept, answers whose
      // start is 0, which plan_correction refuses.
      groups.push_back({i, {{i, entry.what, entry.answers.value_or(KeptAnswers{})}}});
      continue;
    }
    // A correction at entry 7 covering 2 entries gives first = 5; every group starting at 5 or
    // later is replaced by this one.
    size_t first = i - std::min<size_t>(entry.correction->covers, i);
    while (!groups.empty() && groups.back().first >= first) groups.pop_back();
    Group group{first, {}};
    for (const Correction::Redone& unit : entry.correction->units)
      if (unit.origin >= 1 && unit.origin <= i)
        group.units.push_back({i - unit.origin, unit.what, unit.kept});
    groups.push_back(std::move(group));
  }
  std::vector<Plan::Unit> units;
  for (Group& group : groups)
    for (Plan::Unit& unit : group.units) units.push_back(std::move(unit));
  return units;
}

void apply_to(ScratchEnv& scratch, const Unit& changes) {
  for (const FileChange& change : changes) {
    switch (change.kind) {
      case FileChange::Kind::kWrite:
        scratch.open(change.file)->write(change.offset, change.bytes);
        break;
      case FileChange::Kind::kTruncate:
        scratch.open(change.file)->truncate(change.offset);
        break;
      case FileChange::Kind::kRemove:
        scratch.remove(change.file);
        break;
    }
  }
}

// The writes that make `before` into `after` (and a cut where it is
// shorter), differing runs close together written as one.
void add_differences(const std::string& name, const std::string& before, const std::string& after,
                     Unit& unit) {
  constexpr size_t kJoinGap = 64;
  size_t at = 0;
  while (at < after.size()) {
    // Bytes past the end of `before` never match, so a longer `after` is written out to its end.
    if (at < before.size() && before[at] == after[at]) {
      ++at;
      continue;
    }
    size_t end = at + 1;
    // A run ends only after 64 matching bytes in a row; then the trailing matches are trimmed off.
    // Differences at bytes 10 and 40 give one write of bytes 10 to 40, since the gap of 29 is
    // below 64.
    for (size_t same = 0; end < after.size() && same < kJoinGap; ++end)
      same = end < before.size() && before[end] == after[end] ? same + 1 : 0;
    while (end > at + 1 && end <= before.size() && before[end - 1] == after[end - 1]) --end;
    unit.push_back(
        {FileChange::Kind::kWrite, name, static_cast<int64_t>(at), after.substr(at, end - at)});
    at = end;
  }
  // The truncate goes after the writes, which all lie below after.size().
  if (after.size() < before.size())
    unit.push_back({FileChange::Kind::kTruncate, name, static_cast<int64_t>(after.size()), {}});
}

}  // namespace

std::string club_file_bytes(Env& env, const std::string& folder, std::string_view name) {
  std::string path = path_in(folder, name);
  // A missing file reads as empty; callers that must tell the two apart test exists first.
  return env.exists(path) ? read_all(*env.open_to_read(path)) : std::string();
}

CorrectionPlan plan_correction(const UndoLogContents& log, size_t n) {
  CorrectionPlan plan;
  const std::vector<UndoLogContents::Kept>& entries = log.entries;
  size_t count = entries.size();
  auto refused = [&](std::string why) {
    plan.refusal = std::move(why);
    return plan;
  };
  // n counts back from the newest: n = 1 is the newest kept unit.
  if (n == 0 || n > count)
    return refused(count == 0 ? "NOTHING CAN BE CORRECTED"
                              : "ONLY " + std::to_string(count) +
                                    (count == 1 ? " UNIT" : " UNITS") + " CAN BE CORRECTED");
  size_t target = count - n;
  const UndoEntry& entry = entries[target].entry;
  if (entry.correction)
    return refused(unit_named(count, target, entry.what) +
                   " is a correction: take it back with golf undo, or correct the unit it "
                   "corrected");
  // A correction later than the unit did its units again: the correction
  // begins where the earliest of them began.
  plan.from = target;
  // The condition re-reads plan.from, so corrections inside a widened range widen it further.
  for (size_t i = count; i-- > plan.from;) {
    const std::optional<Correction>& correction = entries[i].entry.correction;
    if (!correction) continue;
    // A correction covering more entries than lie before it reaches units no longer in the log.
    if (correction->covers > i)
      return refused(unit_named(count, i, entries[i].entry.what) +
                     " corrected units no longer kept");
    plan.from = std::min(plan.from, i - correction->covers);
  }
  while (plan.from > 0 && continues_a_run(entries, plan.from)) --plan.from;
  plan.units = units_from(entries, plan.from);
  auto found = std::find_if(plan.units.begin(), plan.units.end(),
                            [&](const Plan::Unit& unit) { return unit.origin == target; });
  // The target is missing when a later correction's redone units no longer include it.
  if (found == plan.units.end())
    return refused(unit_named(count, target, entry.what) + " was dropped by a later correction");
  plan.target = static_cast<size_t>(found - plan.units.begin());
  for (const Plan::Unit& unit : plan.units) {
    const UndoEntry& origin = entries[unit.origin].entry;
    if (!origin.answers && !origin.correction)
      return refused(unit_named(count, unit.origin, origin.what) +
                     " was made before corrections were possible");
    // Start 0 is a unit not made at a dialogue, so there are no answers to replay.
    if (unit.kept.start == 0)
      return refused(unit_named(count, unit.origin, unit.what) +
                     " was not typed at the program's screens: it cannot be done again");
  }
  return plan;
}

void copy_before(Env& env, const std::string& folder, const UndoLogContents& log, size_t from,
                 ScratchEnv& scratch) {
  for (const ClubFileKind* kind : files_kept_for_undo()) {
    if (env.exists(path_in(folder, kind->name)))
      scratch.put(std::string(kind->name), club_file_bytes(env, folder, kind->name));
  }
  // Taking back newest first down to entry `from` leaves the files as they were before that entry.
  for (size_t i = log.entries.size(); i-- > from;)
    apply_to(scratch, take_back(log.entries[i].entry));
}

bool commit_correction(Env& env, const std::string& folder, const Corrected& corrected) {
  ScratchEnv& outcome = *corrected.outcome;
  Unit unit;
  std::vector<std::unique_ptr<RecordFile>> files;
  for (const ClubFileKind* kind : files_kept_for_undo()) {
    std::string name(kind->name);
    std::string path = path_in(folder, name);
    files.push_back(std::make_unique<RecordFile>(path, kind->record_length, env));
    // A file the outcome lacks is removed from the club folder when there.
    if (!outcome.exists(name)) {
      if (env.exists(path)) unit.push_back({FileChange::Kind::kRemove, name, 0, {}});
      continue;
    }
    add_differences(name, club_file_bytes(env, folder, name), outcome.bytes_of(name), unit);
  }
  std::vector<RecordFile*> record_files;
  for (auto& file : files) record_files.push_back(file.get());
  UndoLog undo_log(path_in(folder, club_file::kUndo), env);
  // Without an entry from replaced_by a default one is used; its too_large flag is what this
  // returns.
  UndoEntry entry =
      replaced_by(unit, record_files, undo_log.most_entry_bytes()).value_or(UndoEntry{});
  entry.time = std::time(nullptr);
  entry.what = "CORRECTION OF " + corrected.what;
  entry.correction = corrected.correction;
  // The undo entry goes into the same unit as the file changes and the log lines, so all of them
  // commit together.
  undo_log.add(entry, unit);
  undo_log.close();
  // The posting log gets a CORRECTED line naming the unit, then the lines the redone units wrote.
  append_lines(env, folder, club_file::kPostingLog,
               "CORRECTED: " + corrected.what + "\n" + outcome.bytes_of(club_file::kPostingLog),
               unit);
  append_lines(env, folder, club_file::kPrinter, outcome.bytes_of(club_file::kPrinter), unit);
  commit_changes(env, folder, std::move(unit));
  return entry.too_large;
}

std::vector<int> changed_players(const std::string& before, const std::string& after) {
  std::vector<int> changed;
  // A record present in only one file compares against an empty view and counts as changed; a
  // partial last record is not counted.
  size_t records = std::max(before.size(), after.size()) / kPlayerRecordLength;
  for (size_t r = kFirstPlayerRecord; r <= records; ++r) {
    size_t at = (r - 1) * kPlayerRecordLength;
    auto record = [&](const std::string& file) {
      return at < file.size() ? std::string_view(file).substr(at, kPlayerRecordLength)
                              : std::string_view();
    };
    if (record(before) != record(after)) changed.push_back(static_cast<int>(r));
  }
  return changed;
}

}  // namespace golf
