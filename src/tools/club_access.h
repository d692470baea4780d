// What every tool does before it works on the club files of a folder: take
// the club program's lock, and apply what an interrupted run left in the
// journal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/env.h"

namespace golf {

// Says a message, problem or refusal: on standard error, a line of its
// own (standard output holds a tool's data only), control characters as
// blanks.
void say(const std::string& message);

// Asks `question` on standard error and reads the answer, a line of
// standard input (a CR before its end left out); nullopt at the end of
// input, the question's line then ended.
std::optional<std::string> ask_line(const std::string& question);

// The folder as a person finds it: its full path where the system tells.
std::string shown_folder(const std::string& folder);

// Whether `folder` holds a club (a GOLFDATA with a record, or a journal
// with units an interrupted run or tool left); when not, "NO CLUB FILES IN
// <folder>" is said.
bool require_a_club(Env& env, const std::string& folder);

// The lock; nullptr, with "THE CLUB FILES ARE IN USE" said, while a run holds it.
std::unique_ptr<Lock> lock_club(Env& env, const std::string& folder);

// Locks a club that must exist and applies a pending journal (unless
// `apply_journal` is false: a tool that only reads reports it instead).
// nullptr, with the reason said, for a folder without a club ("NO CLUB
// FILES IN <folder>"), while a run holds the lock or when the journal is
// damaged.
std::unique_ptr<Lock> open_club(Env& env, const std::string& folder, bool apply_journal = true);

// Applies the committed units a journal in `folder` still holds; false,
// with "GOLF.JNL IS DAMAGED AT BYTE n" said and nothing changed, when the
// journal is damaged.
bool apply_pending_journal(Env& env, const std::string& folder);

// What follows a tool's unit that changed the record files: GOLF_SITE's
// pages made again, a failure said as "SITE: <reason>".
void follow_up_tool_unit(Env& env, const std::string& folder);

// Says each problem on a line of its own; true when there is any.
bool show_problems(const std::vector<std::string>& problems);

}  // namespace golf
