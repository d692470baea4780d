// The CRC-32 that the journal and the undo log store with their records.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace golf {

inline uint32_t crc32_of(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace golf
