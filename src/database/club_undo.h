// Taking units of work back: GOLF.UNDO of a club folder as the tools read it,
// and the take-back itself, one unit through the journal.
#pragma once

#include <string>

#include "storage/env.h"
#include "storage/undo_log.h"

namespace golf {

// The most GOLF.UNDO can hold; a longer one is not read.
constexpr int64_t kMaxUndoLogBytes = UndoLog::kMaxReadBytes;

// The entries of GOLF.UNDO in `folder` (none when it is missing), with a
// problem when it is not sound or does not fit the record files as they
// stand.
UndoLogContents read_undo_log(Env& env, const std::string& folder);

// "2026-12-13 18:30  HOME ROUND SMITH 06/02/26 GROSS 86"
std::string undo_line(const UndoEntry& entry);

// Takes back the newest `count` entries of `log` (read from `folder`, sound
// and fitting, count no more than it holds), newest first, as one unit of
// the journal: the record files as they were before them, the entries gone
// from GOLF.UNDO, and "TAKEN BACK: <what>" in GOLFPOST for each.
void take_back_units(Env& env, const std::string& folder, const UndoLogContents& log, size_t count);

}  // namespace golf
