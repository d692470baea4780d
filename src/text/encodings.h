// Text files as spreadsheets and editors save them, read as UTF-8: UTF-8
// with or without a byte order mark, UTF-16 with one (a spreadsheet's
// "Unicode text"), and anything else that is not valid UTF-8 as
// Windows-1252 (what a spreadsheet on Windows saves as "CSV").
#pragma once

#include <string>
#include <string_view>

namespace golf {

struct Utf8Text {
  std::string text;
  // How it was read: "UTF-8", "UTF-16" or "Windows-1252".
  std::string_view encoding;
};

Utf8Text as_utf8(std::string_view bytes);

// `code_point` appended as UTF-8 (U+FFFD for one that is no character).
void append_utf8(std::string& out, uint32_t code_point);

}  // namespace golf
