/*
 * Formats and parses the numbers and times shown on screen and in files. put_plain_form writes a
 * sign column, the digits and one trailing blank. put_picture_form scales a fraction to the
 * decimals of a picture, rounds half away from zero, and right-aligns the result to the picture's
 * width, with a leading '%' when it does not fit. round_half_even is the separate banker's
 * rounding of a fraction. parse_whole_number reads an entry into the 16-bit range, and the time
 * helpers format the local clock.
 */
#include "text/format.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace golf {

namespace {

// The decimal digits of `magnitude`, written backwards ending at `end`;
// returns where they start.
char* put_digits_before(char* end, uint64_t magnitude) {
  // The do-while writes one digit even for zero, so 0 prints as "0".
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return end;
}

uint64_t magnitude_of(int64_t value) {
  // Negating in unsigned gives INT64_MIN its magnitude without signed overflow.
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

// 42 gives " 42 " (4 bytes) and -7 gives "-7 "; out needs count + 2 bytes, at most 21 for 19
// digits.
size_t put_plain_form(char* out, int64_t value) {
  char digits[20];
  char* first = put_digits_before(digits + sizeof digits, magnitude_of(value));
  size_t count = static_cast<size_t>(digits + sizeof digits - first);
  out[0] = value < 0 ? '-' : ' ';
  std::copy(first, first + count, out + 1);
  out[count + 1] = ' ';
  return count + 2;
}

std::string plain_form(int64_t value) {
  char out[24];
  return std::string(out, put_plain_form(out, value));
}

// Floor division, then a remainder of exactly half rounds to the even quotient. 5/2 gives 2, 7/2
// gives 4, and -5/2 first becomes -3 remainder 1, then rounds to -2.
int64_t round_half_even(int64_t numerator, int64_t denominator) {
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) quotient -= 1, remainder += denominator;  // floor division
  int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

namespace {

// |numerator/denominator| scaled by 10^decimals, rounded half away from zero.
uint64_t scaled_magnitude(int64_t numerator, int64_t denominator, int decimals) {
  // The values printed are sums of 16-bit fields: far from the 64-bit limits.
  uint64_t num = numerator < 0 ? 0 - static_cast<uint64_t>(numerator) : numerator;
  if (denominator == 1 && decimals == 0) return num;  // a whole number, as most are
  uint64_t den = denominator < 0 ? 0 - static_cast<uint64_t>(denominator) : denominator;
  // Scaling before dividing rounds at the last printed place. For 1/4 with one decimal, 10/4 is 2
  // remainder 2 and 4 >= 4, so the result is 3, printed "0.3".
  for (int i = 0; i < decimals; ++i) num *= 10;
  uint64_t quotient = num / den;
  if (2 * (num % den) >= den) quotient += 1;
  return quotient;
}

}  // namespace

size_t put_picture_form(char* out, std::string_view picture, int64_t numerator,
                        int64_t denominator) {
  int decimals = 0;  // the places after the point, if there is one
  // Only the last '.' of the picture sets the decimals: "##.##" gives 2, and a picture without a
  // point gives 0. Every other character counts only toward the width.
  for (size_t i = picture.size(); i-- > 0;) {
    if (picture[i] == '.') {
      decimals = static_cast<int>(picture.size() - i - 1);
      break;
    }
  }
  uint64_t magnitude = scaled_magnitude(numerator, denominator, decimals);
  // The sign is decided after rounding, so a value that rounds to zero prints without '-'.
  bool negative = magnitude != 0 && ((numerator < 0) != (denominator < 0));

  // The value right to left: digits after the point, the point, the whole
  // part (at least one digit), the sign.
  char value[48];
  char* end = value + sizeof value;
  char* first = end;
  for (int i = 0; i < decimals; ++i) {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (decimals > 0) *--first = '.';
  first = put_digits_before(first, magnitude);
  if (negative) *--first = '-';
  size_t length = static_cast<size_t>(end - first);

  size_t at = 0;
  // A value wider than the picture gets '%' and all its digits, so the result is longer than the
  // picture. Otherwise blanks pad it on the left, e.g. "###" with 7/2 gives "  4".
  if (length > picture.size())
    out[at++] = '%';
  else
    for (; at < picture.size() - length; ++at) out[at] = ' ';
  for (const char* digit = first; digit != end; ++digit) out[at++] = *digit;  // a few bytes
  return at;
}

std::string picture_form(std::string_view picture, int64_t numerator, int64_t denominator) {
  char out[64];
  return std::string(out, put_picture_form(out, picture, numerator, denominator));
}

std::string_view trim_blanks(std::string_view entry) {
  // Only spaces are trimmed, not tabs; the result views entry's own bytes.
  size_t first = entry.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = entry.find_last_not_of(' ');
  return entry.substr(first, last - first + 1);
}

std::optional<int16_t> parse_whole_number(std::string_view entry) {
  std::string_view text = trim_blanks(entry);
  // An empty or all-blank entry reads as 0.
  if (text.empty()) return 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

namespace {

std::string local_time(std::time_t time, const char* format) {
  // The stamp starts empty, so a failed localtime returns "".
  char stamp[32] = "";
  if (std::tm* local = std::localtime(&time)) std::strftime(stamp, sizeof stamp, format, local);
  return stamp;
}

}  // namespace

std::string local_time_stamp() {
  // This stamp has no blanks or colons, unlike local_date_time's.
  return local_time(std::time(nullptr), "%Y-%m-%d-%H%M");
}

std::string local_date_time(std::time_t time) {
  return local_time(time, "%Y-%m-%d %H:%M");
}

}  // namespace golf
