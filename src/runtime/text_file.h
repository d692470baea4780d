// A text file that only grows: the posting log, and the printer's paper.
#pragma once

#include <string>

#include "runtime/text_out.h"
#include "runtime/write_observer.h"

namespace golf {

class TextFile : public TextOut {
 public:
  // width 0: lines of any length. The file is opened on first use when it
  // has not been opened before.
  TextFile(std::string path, int width);
  ~TextFile() override;

  void open();  // for appending, creating it when missing
  void close();
  // Hands the finished lines to the disk.
  void sync();
  const std::string& path() const { return path_; }
  void set_observer(WriteObserver* observer) { observer_ = observer; }

 protected:
  void emit(std::string_view bytes) override;

 private:
  void write_out(std::string_view bytes);

  std::string path_;
  int fd_ = -1;
  std::string pending_;  // the line being built
  WriteObserver* observer_ = nullptr;
};

}  // namespace golf
