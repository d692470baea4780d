// Number forms used on the screen, the printer and the posting log.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace golf {

// Plain form: a minus sign or one blank, the digits, one trailing blank.
std::string plain_form(int64_t value);
// The same, into `out` (at least 22 bytes); returns its length.
size_t put_plain_form(char* out, int64_t value);

// Picture form of the exact fraction numerator/denominator, for a picture of
// '#' with at most one '.'. A value lying exactly halfway rounds away from
// zero; a value too wide is written as '%' and the unpadded value.
std::string picture_form(std::string_view picture, int64_t numerator, int64_t denominator = 1);
// The same, into `out` (at least picture.size() + 24 bytes); returns its
// length.
size_t put_picture_form(char* out, std::string_view picture, int64_t numerator,
                        int64_t denominator = 1);

// numerator/denominator rounded to the nearest whole number, halves to even.
int64_t round_half_even(int64_t numerator, int64_t denominator);

// A whole-number answer: blanks around it ignored, an optional sign and
// digits, empty meaning 0, within -32768..32767. Anything else: nullopt.
std::optional<int16_t> parse_whole_number(std::string_view entry);

// The entry without surrounding blanks.
std::string_view trim_blanks(std::string_view entry);

// The local date and time as 2026-12-12-1830: the stamp in the names of
// printouts and backups.
std::string local_time_stamp();
// A time as a person reads it: 2026-12-12 18:30.
std::string local_date_time(std::time_t time);

// Stored values are 16-bit two's complement: wrap a wider result into them.
inline int16_t to_int16(int64_t value) {
  return static_cast<int16_t>(value);
}

}  // namespace golf
