#include "database/club.h"

namespace golf {

namespace {

std::string in_folder(const std::string& folder, const char* name) {
  return folder.empty() || folder == "." ? std::string(name) : folder + "/" + name;
}

}  // namespace

const std::vector<std::string>& Club::file_names() {
  static const std::vector<std::string> names = {"GOLFDATA", "GOLFHIST", "GOLFCLUB",
                                                 "GOLF.INX", "GOLFPOST", "LPT1.TXT"};
  return names;
}

Club::Club(const std::string& folder_path, Terminal& terminal, Env& file_system)
    : env(file_system),
      folder(folder_path.empty() ? "." : folder_path),
      screen(terminal),
      printer(in_folder(folder_path, "LPT1.TXT"), kPrinterWidth, env),
      log(in_folder(folder_path, "GOLFPOST"), 0, env),
      player_file(in_folder(folder_path, "GOLFDATA"), kPlayerRecordLength, env),
      history(in_folder(folder_path, "GOLFHIST"), env),
      index(in_folder(folder_path, "GOLF.INX"), env),
      course_file(in_folder(folder_path, "GOLFCLUB"), env),
      journal(env, folder, file_names()) {}

std::vector<StagedFile*> Club::staged_files() {
  // The order in which a unit's changes are made in place.
  return {&log, &printer, &history.staged(), &player_file, &index.staged(), &course_file.staged()};
}

bool Club::open_files() {
  // The lock comes first, so a second run writes nothing at all; then what
  // an interrupted run committed is made whole before anything is read.
  lock = env.lock(player_file.path());
  if (!lock) return false;
  journal.recover();
  bool creating = !env.exists(journal.path());
  for (const char* name : {"GOLFDATA", "GOLFHIST", "GOLFCLUB", "GOLF.INX", "GOLFPOST"})
    creating |= !env.exists(in_folder(folder, name));
  player_file.open();
  history.open();
  log.open();
  index.open();
  course_file.open();
  journal.open();
  if (creating) env.sync_folder(folder);  // the files just created, the journal above all
  for (StagedFile* file : staged_files()) file->set_staging(true);
  return true;
}

void Club::commit_unit() {
  Unit unit;
  for (StagedFile* file : staged_files()) file->collect_staged(unit);
  if (!unit.empty()) {
    journal.append(unit);
    changed_since_checkpoint_ = true;
    for (StagedFile* file : staged_files()) file->apply_staged();
    if (journal.size() > Journal::kCheckpointBytes) checkpoint();
  }
  if (after_commit) after_commit();
}

void Club::checkpoint() {
  if (!changed_since_checkpoint_) return;
  changed_since_checkpoint_ = false;
  for (StagedFile* file : staged_files()) file->sync();
  env.sync_folder(folder);  // files created or removed in place
  journal.clear();
}

void Club::close_files() {
  log.end_unfinished_line();
  printer.end_unfinished_line();
  commit_unit();
  checkpoint();
  player_file.close();
  history.close();
  log.close();
  index.close();
  course_file.close();
  printer.close();
  journal.close();
}

}  // namespace golf
