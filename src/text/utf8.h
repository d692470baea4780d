// Columns of UTF-8 text: each character of valid UTF-8 takes one column, any
// byte that is not part of one takes a column of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace golf {

// The length of the valid UTF-8 character starting at byte `i` of `text`, or
// 1 when the bytes there are not one.
size_t utf8_length_at(std::string_view text, size_t i);

// The columns `text` takes on the screen or on paper.
int text_columns(std::string_view text);

// Whether a C1 control character (U+0080 to U+009F, such as U+009B, a
// one-character CSI) starts at byte `i` of `text`.
bool is_c1_control_at(std::string_view text, size_t i);

// Whether `text` holds a control character other than the zero byte (bytes
// 1-31 and 127, and the C1 controls): what a stored or outside text must
// never send to a terminal, a printer, a log or a spreadsheet.
bool holds_control_bytes(std::string_view text);
// The text with every byte below 32, the byte 127 and each byte of a C1
// control as a blank (so it keeps its length in bytes).
std::string blank_control_bytes(std::string_view text);

// The text without its control characters (C0, 127 and C1): what is kept
// of a typed answer or a spreadsheet's cell.
std::string without_control_characters(std::string_view text);

// A stored text as the web pages and CSV cells show it: blanks and zero
// bytes at the end dropped, control characters as a blank each, bytes that
// are not UTF-8 as U+FFFD.
std::string shown_text(std::string_view stored);

// The longest start of `text` of at most `max_bytes` bytes that does not cut
// a character in two.
std::string_view utf8_prefix(std::string_view text, size_t max_bytes);

}  // namespace golf
