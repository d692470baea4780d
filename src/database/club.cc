#include "database/club.h"

#include "database/history_file.h"
#include "database/name_index.h"

namespace golf {

namespace {

std::string in_folder(const std::string& folder, const char* name) {
  return folder.empty() || folder == "." ? std::string(name) : folder + "/" + name;
}

}  // namespace

Club::Club(const std::string& folder_path, Terminal& terminal)
    : screen(terminal),
      printer(in_folder(folder_path, "LPT1.TXT"), 132),
      log(in_folder(folder_path, "GOLFPOST"), 0),
      data(in_folder(folder_path, "GOLFDATA"), kPlayerRecordLength),
      history(in_folder(folder_path, "GOLFHIST"), kHistoryRecordLength),
      index(in_folder(folder_path, "GOLF.INX"), kIndexRecordLength),
      course_file(in_folder(folder_path, "GOLFCLUB"), kClubRecordLength) {}

void Club::sync() {
  data.sync();
  history.sync();
  index.sync();
  course_file.sync();
  log.sync();
  printer.sync();
  if (write_observer) write_observer->unit_complete();
}

void Club::set_write_observer(WriteObserver* observer) {
  write_observer = observer;
  for (RecordFile* file : {&data, &history, &index, &course_file}) file->set_observer(observer);
  for (TextFile* file : {&printer, &log}) file->set_observer(observer);
}

}  // namespace golf
