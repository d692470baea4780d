// A text file that only grows: the posting log, and the printer's paper.
#pragma once

#include <memory>
#include <string>

#include "storage/env.h"
#include "storage/staged_file.h"
#include "text/text_out.h"

namespace golf {

class TextFile : public TextOut, public StagedFile {
 public:
  // width 0: lines of any length. The file is created when its first line
  // is written.
  TextFile(std::string path, int width, Env& env = Env::posix());
  // Writes an unfinished last line, unless changes are held back.
  ~TextFile() override;

  void open();  // creating it when missing
  void close() { file_.reset(); }
  // An unfinished last line goes out as it stands.
  void end_unfinished_line();
  // Keeps a copy of every finished line from now until `end_capture`, which
  // returns them.
  void begin_capture() {
    capturing_ = true;
    captured_.clear();
  }
  std::string end_capture() {
    capturing_ = false;
    return std::move(captured_);
  }
  const std::string& path() const { return path_; }

  void set_staging(bool on) override { staging_ = on; }
  bool holds_changes() const override { return !staged_.empty(); }
  void collect_staged(Unit& unit) override;
  void apply_staged() override;
  void sync() override;

 protected:
  void emit(std::string_view bytes) override;

 private:
  // Finished lines: held back while staging, else written at once.
  void put_lines(std::string_view lines);
  // Appends in place; lines not written whole are cut off again.
  void write_in_place(std::string_view bytes);

  std::string path_;
  Env& env_;
  std::unique_ptr<File> file_;
  int64_t size_ = 0;
  std::string pending_;  // the line being built
  bool staging_ = false;
  std::string staged_;  // finished lines held back
  bool capturing_ = false;
  std::string captured_;
};

}  // namespace golf
