// Whole numbers in stored bytes, low byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace golf {

// Appends the `bytes` low bytes of `value`.
inline void put_little_endian(std::string& out, uint64_t value, int bytes) {
  char little_endian[8];
  for (int i = 0; i < bytes; ++i) little_endian[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  out.append(little_endian, static_cast<size_t>(bytes));
}

// The `bytes` bytes at `at` of `in` (which holds them) as a whole number.
inline uint64_t get_little_endian(std::string_view in, size_t at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= uint64_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
  return value;
}

}  // namespace golf
