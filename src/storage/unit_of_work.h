// Units of work: the rules that keep the club files whole.
//
//  1. A unit of work is everything one step of a dialogue stores: the start
//     of a posting day, one round, one added player, one visit of file
//     maintenance to a player, a report run, a printed list or history, the
//     year-end clear, a purge, the creation of a database, a restore, a
//     take-back. Its changes to the six club files (GOLFDATA, GOLFHIST,
//     GOLFCLUB, GOLF.INX, GOLFPOST, LPT1.TXT) are held back by each
//     StagedFile until the unit is committed (Club::commit_unit); nothing
//     reaches a file before that. The commit adds to the unit an entry of
//     GOLF.UNDO with the bytes it replaces in the record files, so the
//     entry is as whole as the unit.
//
//  2. No prompt is ever asked while changes are held back: an operation
//     commits its unit before it asks anything again. The end of input and
//     a stop signal arrive only at a prompt, so they can never commit half
//     a dialogue. The one exception is a file-maintenance visit, during
//     which the screen answers every prompt after the end of input with an
//     empty entry, so the visit completes. Builds with GOLF_CHECK_UNITS
//     (every test build) abort at a prompt that breaks this rule.
//
//  3. At a commit the unit's changes are appended to the journal GOLF.JNL,
//     with a checksum and a commit mark, and the journal is handed to the
//     disk (one fdatasync). Only then are the club files changed in place.
//
//  4. The changes are made in place in this order: GOLFPOST, LPT1.TXT,
//     GOLFHIST, GOLFDATA, GOLF.INX, GOLFCLUB, GOLF.UNDO; within a file, in
//     the order they were made. (Recovery repeats them in the same order.)
//
//  5. A checkpoint (at the end of a run, and when the journal passes
//     Journal::kCheckpointBytes) hands every club file to the disk, then the
//     folder (files created or removed), and only then empties the journal.
//
//  6. At start, under the lock and before anything is read, the committed
//     units still in the journal are applied again (applying one twice
//     changes nothing) and a torn last unit is dropped: one cut short that
//     never reached the files. One the files already show (a file whose
//     length each unit sets is longer than the sound units leave it) is
//     damage, and nothing is applied (Journal::decode).
#pragma once

namespace golf {

// Called at every prompt (rule 2) when changes are held back.
[[noreturn]] void prompt_with_changes_held();

}  // namespace golf
