// The club's stored state for one run: the club files with their record
// buffers, the journal that keeps each unit of work whole across them, and
// the run-wide values. The screen is not in reach from here; the printer's
// paper is, as its lines are stored with each unit (the operations print
// through Devices).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "database/course_file.h"
#include "database/history_file.h"
#include "database/name_index.h"
#include "database/name_table.h"
#include "database/player_file.h"
#include "database/player_lookup.h"
#include "storage/env.h"
#include "storage/journal.h"
#include "storage/record_file.h"
#include "storage/text_file.h"
#include "storage/undo_log.h"
#include "storage/unit_of_work.h"

namespace golf {

constexpr int kPrinterWidth = 132;

// Where in the program a unit's dialogue can begin again: kept with its
// answers, so that the unit can be done again by the code that did it.
enum class DialogueStart : uint8_t {
  kNone = 0,     // not from a dialogue (a tool's unit)
  kMenu,         // "ENTER SELECTION"
  kCourseSetUp,  // a posting day's course set-up, then its rounds
  kHomeRounds,   // a posting day's player loop
  kAwayRounds,   // the away rounds' player loop
  kMaintenance,  // file maintenance's name loop
  kAddPlayers,   // the new players' name loop
  kStartUp,      // the start of the program: a database created
  kImport,       // golf import players: the players added, a name and handicap each
};

struct Club {
  // The files live in `folder` of `env`.
  explicit Club(const std::string& folder, Env& env = Env::posix());

  // Locks the club files, applies what a journal left from an interrupted
  // run, and opens the files and the journal. Changes are held back from
  // then on, until a unit is committed. Nothing is opened or changed while
  // another run holds the lock, or when the journal is damaged
  // (journal_damaged_at says where).
  enum class Opened { kOpened, kInUse, kJournalDamaged };
  // What the program and every tool say for kInUse.
  static constexpr const char* kInUseMessage = "THE CLUB FILES ARE IN USE";
  Opened open_files();
  // Ends a unit of work: its changes go to the journal, which is handed to
  // the disk, and then into the club files. What it replaced in the record
  // files goes into GOLF.UNDO in the same commit, under `what`: the unit in
  // the program's words ("PLAYER ADDED JONES").
  void commit_unit(std::string_view what = {});
  // The unit in progress begins its dialogue here: what was typed before
  // belongs to no unit. Every line typed from then on is kept by
  // `note_answer`, and goes with the unit's undo entry.
  void begin_dialogue(DialogueStart start);
  void note_answer(std::string_view answer) { dialogue_.add(answer); }
  // Whether a unit's changes are held back, not yet committed.
  bool holds_changes();
  // Hands the club files to the disk and empties the journal.
  void checkpoint();
  // At the end of a run: an unfinished line is written, the last unit
  // committed, a checkpoint made and every file closed.
  void close_files();

  // What a name lookup searches.
  PlayerLookup lookup() const { return {names, record_count, sorted_count, sorted_step}; }

  Env& env;
  std::string folder;
  TextFile printer_paper;  // LPT1.TXT
  TextFile posting_log;    // GOLFPOST
  PlayerFile player_file;  // GOLFDATA
  HistoryFile history;     // GOLFHIST
  NameIndex index;         // GOLF.INX
  CourseFile course_file;  // GOLFCLUB
  Journal journal;         // GOLF.JNL
  UndoLog undo_log;        // GOLF.UNDO
  std::unique_ptr<Lock> lock;
  int64_t journal_damaged_at = -1;
  // Set by a commit whose unit replaced more than GOLF.UNDO keeps (the log
  // is emptied and the unit goes on): for the run to say, once.
  std::string undo_note;
  // Called after each commit (tests, and a unit done again).
  std::function<void()> after_commit;
  // Units committed with an undo entry this run, and the newest one's words.
  int kept_units = 0;
  std::string last_kept_what;

  int record_count = 0;      // highest record number of GOLFDATA
  int sorted_count = 0;      // records 2..sorted_count are in name order
  int sorted_step = 0;       // the stride of the lookup's coarse skip over them
  std::string posting_date;  // kNameWidth bytes once read, else empty

  NameTable names;
  Course course;  // loaded on the first home posting day

 private:
  void list_files_in_write_order();
  // Adds to `unit` the entry of GOLF.UNDO that takes it back.
  void keep_for_undo(Unit& unit, std::string_view what);
  bool changed_since_checkpoint_ = false;
  KeptAnswers dialogue_{.start = 0, .new_run = true, .lines = {}};
  std::vector<StagedFile*> staged_files_;  // in the club files' write order
  std::vector<RecordFile*> undo_files_;    // those GOLF.UNDO keeps
};

}  // namespace golf
