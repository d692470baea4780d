#include "storage/text_file.h"

#include "storage/file_error.h"

namespace golf {

TextFile::TextFile(std::string path, int width, Env& env)
    : TextOut(width), path_(std::move(path)), env_(env) {
  gather_lines();
}

TextFile::~TextFile() {
  if (staging_) return;
  try {
    end_unfinished_line();
  } catch (const FileError&) {
    // Too late to tell anyone; every finished line has been written already.
  }
}

void TextFile::open() {
  if (file_) return;
  file_ = env_.open(path_);
  size_ = file_->size();
}

void TextFile::end_unfinished_line() {
  flush_line();
  if (pending_.empty()) return;
  std::string rest;
  rest.swap(pending_);
  put_lines(rest);
}

void TextFile::emit(std::string_view bytes) {
  size_t end = bytes.rfind('\n');
  if (pending_.empty() && end + 1 == bytes.size()) {  // whole lines, as gathered
    put_lines(bytes);
    return;
  }
  pending_.append(bytes);
  if (end == std::string_view::npos) return;
  end += pending_.size() - bytes.size();
  put_lines(std::string_view(pending_).substr(0, end + 1));
  pending_.erase(0, end + 1);
}

void TextFile::put_lines(std::string_view lines) {
  if (capturing_) captured_.append(lines);
  if (staging_)
    staged_.append(lines);
  else
    write_in_place(lines);
}

void TextFile::write_in_place(std::string_view bytes) {
  open();
  try {
    file_->write(size_, bytes);
  } catch (const FileError&) {
    // Lines that could not be written whole are cut off again: the file never
    // ends in a torn line for the next run to glue onto.
    try {
      file_->truncate(size_);
    } catch (const FileError&) {
    }
    throw;
  }
  size_ += static_cast<int64_t>(bytes.size());
}

void TextFile::collect_staged(Unit& unit) {
  if (staged_.empty()) return;
  if (!file_ && env_.exists(path_)) open();  // a missing file is created by the change
  std::string name = file_name_of(path_);
  unit.push_back({FileChange::Kind::kWrite, name, file_ ? size_ : 0, staged_});
}

void TextFile::apply_staged() {
  if (staged_.empty()) return;
  write_in_place(staged_);
  staged_.clear();
}

void TextFile::sync() {
  if (file_) file_->sync();
}

}  // namespace golf
