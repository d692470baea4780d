// Columns of UTF-8 text: each character of valid UTF-8 takes one column, any
// byte that is not part of one takes a column of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace golf {

// The length of the valid UTF-8 character starting at byte `i` of `text`, or
// 1 when the bytes there are not one.
size_t utf8_length_at(std::string_view text, size_t i);

// The columns `text` takes on the screen or on paper.
int text_columns(std::string_view text);

// The longest start of `text` of at most `max_bytes` bytes that does not cut
// a character in two.
std::string_view utf8_prefix(std::string_view text, size_t max_bytes);

}  // namespace golf
