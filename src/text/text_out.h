// A line-oriented text output with a column counter: the common ground of the
// screen, the printer and the posting log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace golf {

class TextOut {
 public:
  explicit TextOut(int width = 0) : width_(width) {}
  virtual ~TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  // Text as it stands, but for zero bytes (a stored text never written),
  // which show as blanks.
  TextOut& text(std::string_view s);
  // The same by the character-by-character path alone: the reference that
  // text()'s fast path for plain ASCII is tested against.
  TextOut& text_by_characters(std::string_view s) { return any_text(s); }
  // A stored text field in a column layout: its first `width` bytes (all of
  // it by default) without cutting a character, then one blank for every byte
  // beyond the first of each character and for every byte left out, so that
  // it takes exactly `width` columns (padded when the text is shorter) and
  // what follows lines up. Control bytes (below 32, and 127) show as blanks.
  TextOut& field(std::string_view stored, size_t width = std::string_view::npos);
  // A stored text cut to fewer columns than its field: its first `columns`
  // characters (as columns count them), padded with blanks to `columns`.
  TextOut& cut_field(std::string_view stored, int columns);
  TextOut& number(int64_t value);  // plain form
  TextOut& picture(std::string_view picture, int64_t numerator, int64_t denominator = 1);
  TextOut& zone();         // advance to the next 14-column zone
  TextOut& column(int n);  // continue at column n (1-based)
  TextOut& end_line();
  TextOut& blank_line() { return end_line(); }
  // Ends the current line only when something stands on it.
  void close_open_line() {
    if (line_open()) end_line();
  }
  bool line_open() const { return column_ != 1; }

 protected:
  // Receives the bytes; a line ends with "\n".
  virtual void emit(std::string_view bytes) = 0;
  // Lets a caller account for text that reached the device some other way.
  void advance(int columns) { column_ += columns; }
  // From now on text is gathered into whole lines, each handed to `emit` at
  // its end (a file, where nothing needs to be seen before the line ends).
  void gather_lines() { gathering_ = true; }
  // Hands over the part of the line gathered so far.
  void flush_line();

 private:
  // Text known to be plain ASCII without zero bytes, as numbers are.
  TextOut& ascii(std::string_view s);
  // Text with zero bytes or UTF-8 in it.
  TextOut& any_text(std::string_view s);
  // Text that runs past the width: it goes on at the start of a new line.
  TextOut& wrapped(std::string_view s);
  TextOut& blanks(int count);
  void put(std::string_view bytes) {
    if (!gathering_) {
      emit(bytes);
    } else if (bytes.size() <= sizeof line_ - line_length_) {
      // Items are short: a byte loop beats a call to copy them.
      for (char c : bytes) line_[line_length_++] = c;
    } else {
      flush_line();  // a part of a very long line goes on ahead
      emit(bytes);
    }
  }

  int width_;  // 0: lines of any length
  int column_ = 1;
  bool gathering_ = false;
  char line_[256];  // the line gathered so far
  size_t line_length_ = 0;
};

// Text collected in memory: a line made once for several outputs.
class StringOut : public TextOut {
 public:
  std::string bytes;

 protected:
  void emit(std::string_view s) override { bytes.append(s); }
};

}  // namespace golf
