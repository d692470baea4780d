/*
 * Finds how many bytes each UTF-8 character takes from its lead byte and the range its second byte
 * must lie in, and builds column counting, prefix cutting and control-character handling on that
 * one decoder. Each function that walks text steps by utf8_length_at, so a byte that does not
 * start a valid character is a one-byte unit of its own. A C1 control is found as its two-byte
 * form, 0xC2 followed by 0x80 to 0x9F, never as a lone byte.
 */
#include "text/utf8.h"

#include <algorithm>

namespace golf {

namespace {

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// Precondition: i < text.size(), since the lead byte is read unchecked. Example: C3 A9 gives 2; E0
// 80 80 gives 1, because after 0xE0 the second byte must be at least 0xA0.
size_t utf8_length_at(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  unsigned char lead = byte(0);
  size_t length = 1;
  unsigned char second_low = 0x80;  // the range the second byte must lie in
  unsigned char second_high = 0xBF;
  // 0xC0 and 0xC1 are left out: they could only start overlong two-byte forms. Leads from 0xF5 up
  // fall to the else.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;   // no overlong forms
    if (lead == 0xED) second_high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 1;
  }
  // The length must fit before any byte after the lead is read, so a character cut off at the end
  // counts as single bytes.
  if (i + length > text.size()) return 1;
  if (byte(1) < second_low || byte(1) > second_high) return 1;
  for (size_t k = 2; k < length; ++k)
    if (!is_continuation(byte(k))) return 1;
  return length;
}

// Example: "a" then C3 A9 is three bytes and two columns; a lone 0x80 is one column.
int text_columns(std::string_view text) {
  int columns = 0;
  for (size_t i = 0; i < text.size(); ++columns) {
    // Plain ASCII is by far the common case: one byte, one column.
    i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : utf8_length_at(text, i);
  }
  return columns;
}

// Example: "a" then C3 A9 with max_bytes 2 stops after "a", since the second character would end
// at byte 3; max_bytes 0 gives the empty view.
std::string_view utf8_prefix(std::string_view text, size_t max_bytes) {
  size_t end = 0;
  while (end < text.size()) {
    auto byte = static_cast<unsigned char>(text[end]);
    size_t next = end + (byte < 0x80 ? 1 : utf8_length_at(text, end));
    if (next > max_bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

// Both bytes must lie inside the text, so a 0xC2 at the very end is no C1 control.
bool is_c1_control_at(std::string_view text, size_t i) {
  return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

bool holds_control_bytes(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The zero byte alone is left out here, although blank_control_bytes blanks it too.
    if ((byte != 0 && byte < 32) || byte == 127 || is_c1_control_at(text, i)) return true;
  }
  return false;
}

std::string blank_control_bytes(std::string_view text) {
  std::string blanked(text);
  for (size_t i = 0; i < blanked.size(); ++i) {
    auto byte = static_cast<unsigned char>(blanked[i]);
    // Tested before the single-byte rule, so both bytes of a C1 control become blanks and the
    // length in bytes is kept.
    if (is_c1_control_at(blanked, i))
      blanked[i] = blanked[i + 1] = ' ';
    else if (byte < 32 || byte == 127)
      blanked[i] = ' ';
  }
  return blanked;
}

std::string without_control_characters(std::string_view text) {
  std::string kept(text);
  // Dropping one can join the bytes around it into another (0xC2, then a
  // dropped byte, then 0x81): again until none is left.
  for (bool dropped = true; dropped;) {
    std::string rest;
    rest.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
      auto byte = static_cast<unsigned char>(kept[i]);
      if (is_c1_control_at(kept, i))
        ++i;  // both of its bytes
      else if (byte >= 32 && byte != 127)
        rest += kept[i];
    }
    // Example: C2 01 81 loses 0x01 in the first pass, the C1 control C2 81 in the second, and the
    // third pass drops nothing and ends the loop.
    dropped = rest.size() != kept.size();
    kept.swap(rest);
  }
  return kept;
}

std::string shown_text(std::string_view stored) {
  // The view of length 2 holds the zero byte; a text of blanks and zero bytes alone finds nothing
  // and becomes empty.
  size_t end = stored.find_last_not_of(std::string_view(" \0", 2));
  stored = end == std::string_view::npos ? std::string_view() : stored.substr(0, end + 1);
  // Fast path: printable ASCII, the common case, shows as it is.
  if (std::all_of(stored.begin(), stored.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
    return std::string(stored);
  std::string shown;
  for (size_t i = 0; i < stored.size();) {
    size_t length = utf8_length_at(stored, i);
    auto byte = static_cast<unsigned char>(stored[i]);
    // A length of 1 for a byte from 0x80 up means it starts no valid character.
    if (length == 1 && byte >= 0x80)
      shown += "\xEF\xBF\xBD";
    else if (byte < 32 || byte == 127 || is_c1_control_at(stored, i))
      shown += ' ';
    else
      shown.append(stored.substr(i, length));
    i += length;
  }
  return shown;
}

}  // namespace golf
