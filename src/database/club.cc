#include "database/club.h"

#include <ctime>

#include "database/unit_commit.h"
#include "storage/file_error.h"

namespace golf {

Club::Club(const std::string& folder_path, Env& file_system)
    : env(file_system),
      folder(folder_path.empty() ? "." : folder_path),
      printer_paper(path_in(folder_path, club_file::kPrinter), kPrinterWidth, env),
      posting_log(path_in(folder_path, club_file::kPostingLog), 0, env),
      player_file(path_in(folder_path, club_file::kPlayers), env),
      history(path_in(folder_path, club_file::kHistory), env),
      index(path_in(folder_path, club_file::kIndex), env),
      course_file(path_in(folder_path, club_file::kCourse), env),
      journal(club_journal(env, folder)),
      undo_log(path_in(folder_path, club_file::kUndo), env) {
  list_files_in_write_order();
}

void Club::list_files_in_write_order() {
  RecordFile* record_files[] = {&player_file, &history.record_file(), &course_file.record_file(),
                                &index.record_file()};
  for (const ClubFileKind* kind : club_files_in_write_order()) {
    if (kind->name == club_file::kPostingLog) staged_files_.push_back(&posting_log);
    if (kind->name == club_file::kPrinter) staged_files_.push_back(&printer_paper);
    for (RecordFile* file : record_files)
      if (file->name() == kind->name) staged_files_.push_back(file);
  }
  // GOLF.UNDO is staged apart (its entry is made of the others' changes),
  // and an entry names its files in this order.
  for (RecordFile* file : record_files)
    if (club_file_named(file->name())->kept_for_undo) undo_files_.push_back(file);
}

Club::Opened Club::open_files() {
  // The lock comes first, so a second run writes nothing at all; then what
  // an interrupted run committed is made whole before anything is read.
  lock = env.lock(player_file.path());
  if (!lock) return Opened::kInUse;
  Journal::Recovery recovery = journal.recover();
  if (recovery.damaged()) {
    journal_damaged_at = recovery.damaged_at;
    return Opened::kJournalDamaged;
  }
  // A new journal's entry in the folder must reach the disk before a unit
  // is trusted to it; files created empty lose nothing to a power cut.
  bool new_journal = !env.exists(journal.path());
  player_file.open();
  history.open();
  posting_log.open();
  index.open();
  course_file.open();
  journal.open();
  if (new_journal) env.sync_folder(folder);
  for (StagedFile* file : staged_files_) file->set_staging(true);
  return Opened::kOpened;
}

void Club::keep_for_undo(Unit& unit, std::string_view what) {
  std::optional<UndoEntry> entry = replaced_by(unit, undo_files_, undo_log.most_entry_bytes());
  // A unit typed at the program's screens is kept even when it changed no
  // record: done again after a correction, it may change some.
  if (!entry && (what.empty() || dialogue_.start == 0)) return;
  if (!entry) entry.emplace();
  if (entry->too_large)
    undo_note = std::string(what) +
                " REPLACED MORE THAN GOLF.UNDO KEEPS: IT AND THE UNITS BEFORE "
                "IT CANNOT BE TAKEN BACK";
  entry->time = std::time(nullptr);
  entry->what = what;
  entry->answers = dialogue_;
  undo_log.add(*entry, unit);
  ++kept_units;
  last_kept_what = what;
  // What follows belongs to the next unit, which begins where the
  // operation says (until it does, it cannot be done again).
  dialogue_.start = 0;
  dialogue_.new_run = false;
  dialogue_.lines.clear();
}

void Club::begin_dialogue(DialogueStart start) {
  dialogue_.start = static_cast<uint8_t>(start);
  dialogue_.lines.clear();
}

void Club::commit_unit(std::string_view what) {
  Unit unit;
  for (StagedFile* file : staged_files_) file->collect_staged(unit);
  if (!unit.empty()) {
    keep_for_undo(unit, what);
    commit_to_journal(journal, unit, [&](const Unit&) {
      changed_since_checkpoint_ = true;
      for (StagedFile* file : staged_files_) file->apply_staged();
      undo_log.apply_staged();
    });
    if (journal.size() > Journal::kCheckpointBytes) checkpoint();
  }
  if (after_commit) after_commit();
}

bool Club::holds_changes() {
  for (StagedFile* file : staged_files_)
    if (file->holds_changes()) return true;
  return false;
}

void Club::checkpoint() {
  if (!changed_since_checkpoint_) return;
  try {
    for (StagedFile* file : staged_files_) file->sync();
    undo_log.sync();
    env.sync_folder(folder);  // files created or removed in place
    journal.clear();
  } catch (const FileError& error) {
    throw KeptInJournal(error);  // every unit is stored, in the journal or in place
  }
  changed_since_checkpoint_ = false;
}

void Club::close_files() {
  posting_log.end_unfinished_line();
  printer_paper.end_unfinished_line();
  commit_unit();
  checkpoint();
  player_file.close();
  history.close();
  posting_log.close();
  index.close();
  course_file.close();
  printer_paper.close();
  undo_log.close();
  journal.close();
}

}  // namespace golf
