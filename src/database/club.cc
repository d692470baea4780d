#include "database/club.h"

namespace golf {

namespace {

std::string in_folder(const std::string& folder, const char* name) {
  return folder.empty() || folder == "." ? std::string(name) : folder + "/" + name;
}

}  // namespace

Club::Club(const std::string& folder_path, Terminal& terminal)
    : screen(terminal),
      printer(in_folder(folder_path, "LPT1.TXT"), kPrinterWidth),
      log(in_folder(folder_path, "GOLFPOST"), 0),
      player_file(in_folder(folder_path, "GOLFDATA"), kPlayerRecordLength),
      history(in_folder(folder_path, "GOLFHIST")),
      index(in_folder(folder_path, "GOLF.INX")),
      course_file(in_folder(folder_path, "GOLFCLUB")) {}

void Club::sync() {
  player_file.sync();
  history.sync();
  index.sync();
  course_file.sync();
  log.sync();
  printer.sync();
  if (write_observer) write_observer->unit_complete();
}

void Club::set_write_observer(WriteObserver* observer) {
  write_observer = observer;
  player_file.set_observer(observer);
  history.set_observer(observer);
  index.set_observer(observer);
  course_file.set_observer(observer);
  printer.set_observer(observer);
  log.set_observer(observer);
}

}  // namespace golf
