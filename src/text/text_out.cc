#include "text/text_out.h"

#include <algorithm>

#include "text/format.h"
#include "text/utf8.h"

namespace golf {

namespace {

// Plain ASCII without zero bytes, by far the common case: one column a byte.
bool is_plain(std::string_view s) {
  for (char c : s)
    if (static_cast<signed char>(c) <= 0) return false;  // a zero byte, or one above 127
  return true;
}

}  // namespace

// Fast path: plain ASCII (names, numbers, headings) goes straight to the
// line, one column a byte; any_text, which handles UTF-8 and zero bytes
// character by character, is the reference it must agree with
// (text_out_test). It saves about 1.4 thousand instructions per posted
// round; BM_PostedRoundInMemory shows it.
TextOut& TextOut::text(std::string_view s) {
  return is_plain(s) ? ascii(s) : any_text(s);
}

TextOut& TextOut::any_text(std::string_view s) {
  std::string blanked;
  if (s.find('\0') != std::string_view::npos) {
    blanked.assign(s);
    std::replace(blanked.begin(), blanked.end(), '\0', ' ');
    s = blanked;
  }
  int columns = text_columns(s);
  if (width_ != 0 && column_ + columns > width_ + 1) return wrapped(s);
  put(s);
  column_ += columns;
  return *this;
}

TextOut& TextOut::wrapped(std::string_view s) {
  // The line is full at the width: the rest continues on the next line,
  // never cutting a character in two.
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (column_ > width_) {
      out += '\n';
      column_ = 1;
    }
    size_t length = utf8_length_at(s, i);
    out.append(s.substr(i, length));
    i += length;
    ++column_;
  }
  put(out);
  return *this;
}

TextOut& TextOut::field(std::string_view stored, size_t width) {
  if (width == std::string_view::npos) width = stored.size();
  std::string_view shown = utf8_prefix(stored, width);
  // A hand-made or damaged file never sends a control sequence anywhere:
  // control bytes show as blanks, as zero bytes do.
  std::string blanked;
  if (holds_control_bytes(shown)) {
    blanked = blank_control_bytes(shown);
    shown = blanked;
  }
  text(shown);
  return blanks(static_cast<int>(width) - text_columns(shown));
}

TextOut& TextOut::cut_field(std::string_view stored, int columns) {
  size_t end = 0;
  for (int column = 0; column < columns && end < stored.size(); ++column)
    end += utf8_length_at(stored, end);
  std::string_view shown = stored.substr(0, end);
  std::string blanked;
  if (holds_control_bytes(shown)) {
    blanked = blank_control_bytes(shown);
    shown = blanked;
  }
  text(shown);
  return blanks(columns - text_columns(shown));
}

TextOut& TextOut::number(int64_t value) {
  char form[24];
  return ascii(std::string_view(form, put_plain_form(form, value)));
}

TextOut& TextOut::picture(std::string_view pic, int64_t numerator, int64_t denominator) {
  if (pic.size() > 32) return text(picture_form(pic, numerator, denominator));
  if (gathering_ && sizeof line_ - line_length_ >= 64) {
    // Straight into the line, when it fits within the width.
    size_t length = put_picture_form(line_ + line_length_, pic, numerator, denominator);
    auto columns = static_cast<int>(length);
    if (width_ == 0 || column_ + columns <= width_ + 1) {
      line_length_ += length;
      column_ += columns;
      return *this;
    }
  }
  char form[64];
  return ascii(std::string_view(form, put_picture_form(form, pic, numerator, denominator)));
}

TextOut& TextOut::ascii(std::string_view s) {
  int columns = static_cast<int>(s.size());
  if (width_ != 0 && column_ + columns > width_ + 1) return wrapped(s);
  put(s);
  column_ += columns;
  return *this;
}

TextOut& TextOut::blanks(int count) {
  static const std::string kBlanks(160, ' ');
  for (; count > 0; count -= static_cast<int>(kBlanks.size()))
    ascii(std::string_view(kBlanks).substr(0, static_cast<size_t>(count)));
  return *this;
}

TextOut& TextOut::zone() {
  int next = ((column_ - 1) / 14 + 1) * 14 + 1;
  return blanks(next - column_);
}

TextOut& TextOut::column(int n) {
  if (column_ > n) end_line();
  return blanks(n - column_);
}

TextOut& TextOut::end_line() {
  column_ = 1;
  if (!gathering_) {
    emit("\n");
    return *this;
  }
  put("\n");
  flush_line();
  return *this;
}

void TextOut::flush_line() {
  if (line_length_ == 0) return;
  emit(std::string_view(line_, line_length_));
  line_length_ = 0;
}

}  // namespace golf
