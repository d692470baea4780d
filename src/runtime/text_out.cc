/*
 * Writes text through emit while tracking a 1-based column; number and picture format their values
 * first, and zone and column pad with blanks.
 */
#include "runtime/text_out.h"

#include "runtime/format.h"

namespace golf {

TextOut& TextOut::text(std::string_view s) {
  if (width_ == 0 || column_ + static_cast<int>(s.size()) <= width_ + 1) {
    emit(s);
    column_ += static_cast<int>(s.size());
    return *this;
  }
  std::string wrapped;
  for (char c : s) {
    // With width 132 at column 130, five characters print three and wrap the other two onto the
    // next line.
    if (column_ > width_) {
      wrapped += '\n';
      column_ = 1;
    }
    wrapped += c;
    ++column_;
  }
  emit(wrapped);
  return *this;
}

TextOut& TextOut::number(int64_t value) {
  return text(plain_form(value));
}

TextOut& TextOut::picture(std::string_view pic, int64_t numerator, int64_t denominator) {
  return text(picture_form(pic, numerator, denominator));
}

TextOut& TextOut::zone() {
  // Zones start every 14 columns, at 1, 15, 29 and so on: from column 5 it pads to 15, and from
  // column 15 it goes on to 29.
  int next = ((column_ - 1) / 14 + 1) * 14 + 1;
  return text(std::string(next - column_, ' '));
}

TextOut& TextOut::column(int n) {
  if (column_ > n) end_line();
  return text(std::string(n - column_, ' '));
}

TextOut& TextOut::end_line() {
  emit("\n");
  column_ = 1;
  return *this;
}

}  // namespace golf
