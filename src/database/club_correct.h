// Correcting a unit of work: which kept units a correction takes back and
// does again, and the one unit that puts the outcome in the club files.
#pragma once

#include <string>
#include <vector>

#include "storage/env.h"
#include "storage/scratch_env.h"
#include "storage/undo_log.h"

namespace golf {

// The units a correction of unit `n` (1 the newest, as `golf undo --list`
// numbers them) takes back and does again.
struct CorrectionPlan {
  struct Unit {
    size_t origin;  // the entry of the log it stands for
    std::string what;
    KeptAnswers kept;
  };
  size_t from = 0;          // the oldest entry taken back
  std::vector<Unit> units;  // what entries from..newest stand for, oldest first
  size_t target = 0;        // units[target] is the unit corrected
  std::string refusal;      // "" when the correction can be tried
};
CorrectionPlan plan_correction(const UndoLogContents& log, size_t n);

// The bytes of the club file `name` in `folder`; empty when it is missing.
std::string club_file_bytes(Env& env, const std::string& folder, std::string_view name);

// The record files of the club in `folder` as they were before entry
// `from` of `log` (every later entry taken back), in a scratch file
// system's current folder.
void copy_before(Env& env, const std::string& folder, const UndoLogContents& log, size_t from,
                 ScratchEnv& scratch);

// What the corrected units stored, printed and logged.
struct Corrected {
  std::string what;       // the corrected unit in the program's words
  Correction correction;  // kept with the unit's undo entry
  ScratchEnv* outcome;    // the record files, GOLFPOST and LPT1.TXT of the units done again
};

// The changes that make the record files of `folder` the outcome's, with
// "CORRECTED: <what>" and the units' lines in GOLFPOST, their printed text
// in LPT1.TXT and the entry "CORRECTION OF <what>" in GOLF.UNDO, committed
// as one unit of the journal.
// Returns true when GOLF.UNDO could not keep it (it replaced more than the
// log holds): it and the units before it can no longer be taken back.
bool commit_correction(Env& env, const std::string& folder, const Corrected& corrected);

// The players (record numbers) whose records differ between two GOLFDATAs.
std::vector<int> changed_players(const std::string& before, const std::string& after);

}  // namespace golf
