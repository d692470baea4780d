/*
 * Formats numbers for printed columns and reads typed whole numbers: plain numbers with a sign
 * slot, fixed-width pictures rounded to their decimals, and entries limited to 16 bits.
 */
#include "runtime/format.h"

#include <cstdlib>

namespace golf {

std::string plain_form(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // A sign slot before the digits and a blank after them: 42 gives " 42 " and -7 gives "-7 ".
  return (value < 0 ? "-" : " ") + digits + " ";
}

int64_t round_half_even(int64_t numerator, int64_t denominator) {
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) quotient -= 1, remainder += denominator;  // floor division
  int64_t twice = 2 * remainder;
  // Ties go to the even quotient. 5/2 is 2 remainder 1, twice 1 equals 2 and 2 is even, so 2. 7/2
  // is 3 remainder 1, and 3 is odd, so 4. -5/2 floors to -3 remainder 1, so -2.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

namespace {

// |numerator/denominator| scaled by 10^decimals, rounded half away from zero.
uint64_t scaled_magnitude(int64_t numerator, int64_t denominator, int decimals) {
  // The values printed are sums of 16-bit fields: far from the 64-bit limits.
  uint64_t num = numerator < 0 ? 0 - static_cast<uint64_t>(numerator) : numerator;
  uint64_t den = denominator < 0 ? 0 - static_cast<uint64_t>(denominator) : denominator;
  for (int i = 0; i < decimals; ++i) num *= 10;
  uint64_t quotient = num / den;
  // Half away from zero on the magnitude: 3/2 is 1 remainder 1, and 2 ≥ 2 makes it 2; 1/3 at one
  // decimal is 10/3, which is 3 remainder 1 and stays 3, printed as 0.3.
  if (2 * (num % den) >= den) quotient += 1;
  return quotient;
}

}  // namespace

std::string picture_form(std::string_view picture, int64_t numerator, int64_t denominator) {
  size_t point = picture.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  uint64_t magnitude = scaled_magnitude(numerator, denominator, decimals);
  // A result that rounds to zero prints without a minus sign.
  bool negative = magnitude != 0 && ((numerator < 0) != (denominator < 0));

  std::string digits = std::to_string(magnitude);
  if (decimals > 0) {
    if (digits.size() <= static_cast<size_t>(decimals))
      digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  if (negative) digits.insert(0, "-");
  // The picture's width counts the point and the sign. A value too wide for it, such as 123.4 for
  // "##.#", is printed whole after a percent sign and is not cut.
  if (digits.size() > picture.size()) return "%" + digits;
  return std::string(picture.size() - digits.size(), ' ') + digits;
}

std::string_view trim_blanks(std::string_view entry) {
  size_t first = entry.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = entry.find_last_not_of(' ');
  return entry.substr(first, last - first + 1);
}

std::optional<int16_t> parse_whole_number(std::string_view entry) {
  std::string_view text = trim_blanks(entry);
  // A blank entry reads as 0, but a lone sign reads as nothing.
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
    // Stopping past 32768 keeps long digit strings from overflowing. 32768 itself passes so that
    // -32768 can be read, and the range test below rejects +32768.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace golf
