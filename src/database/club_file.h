// What the club files of fixed-length records share: each keeps its
// RecordFile, which a run opens, closes and stages as part of its units of
// work.
#pragma once

#include <string>

#include "storage/env.h"
#include "storage/record_file.h"

namespace golf {

class ClubFile {
 public:
  void open() { file_.open(); }
  // Reading only, as the tools read (see RecordFile::open_to_read).
  void open_to_read() { file_.open_to_read(); }
  void close() { file_.close(); }
  const std::string& path() const { return file_.path(); }
  // Its records as stored, and as a part of a unit of work.
  RecordFile& record_file() { return file_; }

 protected:
  ClubFile(std::string path, int record_length, Env& env)
      : file_(std::move(path), record_length, env) {}

  RecordFile file_;
};

}  // namespace golf
