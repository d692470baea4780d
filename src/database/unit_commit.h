// The one way a unit of work reaches the club files, for the program's runs
// and every tool that changes a club (a restore, a take-back): rules 3 and 4
// of storage/unit_of_work.h.
#pragma once

#include <functional>
#include <string>

#include "storage/env.h"
#include "storage/journal.h"

namespace golf {

// Puts the unit's changes in the club files' write order (within a file, as
// they were made), appends it to the journal and hands it to the disk (from
// then on the unit is stored), and only then has `make_in_place` make the
// changes in place in that order. A file error before the append stored
// nothing; one after it is thrown as KeptInJournal: the unit is stored.
void commit_to_journal(Journal& journal, Unit& unit,
                       const std::function<void(const Unit& ordered)>& make_in_place);

// A unit made by a tool, not by a run with the files open: committed as
// above and made in place by the journal's recovery, the very code that
// completes a unit a crash interrupted.
void commit_changes(Env& env, const std::string& folder, Unit unit);

// Adds to `unit` the writing of `lines` (whole lines) at the end of the
// text file `name` in `folder`, after the end of a line it left unfinished.
void append_lines(Env& env, const std::string& folder, std::string_view name, std::string lines,
                  Unit& unit);

}  // namespace golf
