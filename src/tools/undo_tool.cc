/*
 * Lists or takes back the newest units kept in GOLF.UNDO, holding the club lock from open_club
 * throughout and refusing a log that reports a problem. Entries are stored oldest first, so the
 * newest is read from the end. Taking back shows the units, asks unless told yes, takes them back,
 * names each, then calls follow_up_tool_unit.
 */
#include "tools/undo_tool.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "database/club_undo.h"
#include "tools/club_access.h"

namespace golf {

namespace {

constexpr const char* kNothing = "NOTHING TO TAKE BACK";

// GOLF.UNDO of a club opened by the caller; nullopt, with the problem said,
// when it cannot be trusted.
std::optional<UndoLogContents> sound_undo_log(Env& env, const std::string& folder) {
  UndoLogContents log = read_undo_log(env, folder);
  if (!log.problem.empty()) {
    say(log.problem);
    say("NOTHING CAN BE TAKEN BACK");
    return std::nullopt;
  }
  return log;
}

// The newest `count` entries, newest first, numbered from 1.
void show_newest(const UndoLogContents& log, size_t count) {
  // Entry size-1-i is the i-th newest: with 5 entries and count 2, entries 4 and 3 print as 1 and
  // 2, so count must not exceed the entries.
  for (size_t i = 0; i < count; ++i)
    std::printf("%zu  %s\n", i + 1,
                undo_line(log.entries[log.entries.size() - 1 - i].entry).c_str());
  std::fflush(stdout);
}

bool confirmed() {
  return ask_line("TAKE BACK? Y/N ") == "Y";
}

}  // namespace

int list_undo(Env& env, const std::string& folder) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  std::optional<UndoLogContents> log = sound_undo_log(env, folder);
  if (!log) return 1;
  if (log->entries.empty()) say(kNothing);
  // With no entries this prints nothing, so an empty log still returns 0.
  show_newest(*log, log->entries.size());
  return std::ferror(stdout) ? 1 : 0;
}

int undo_tool(Env& env, const std::string& folder, size_t count, bool yes) {
  auto lock = open_club(env, folder);
  if (!lock) return 1;
  std::optional<UndoLogContents> log = sound_undo_log(env, folder);
  if (!log) return 1;
  size_t kept = log->entries.size();
  if (kept == 0) {
    say(kNothing);
    return 1;
  }
  if (count > kept) {
    say("ONLY " + std::to_string(kept) + (kept == 1 ? " UNIT" : " UNITS") +
        " CAN BE TAKEN BACK: NOTHING TAKEN BACK");
    return 1;
  }
  show_newest(*log, count);
  if (!yes && !confirmed()) {
    say("NOTHING TAKEN BACK");
    return 1;
  }
  take_back_units(env, folder, *log, count);
  for (size_t i = 0; i < count; ++i) say("TAKEN BACK: " + log->entries[kept - 1 - i].entry.what);
  follow_up_tool_unit(env, folder);
  return 0;
}

}  // namespace golf
