// SHA-256 digests of files' bytes, for the manifests of backups (Nettle).
#pragma once

#include <string>
#include <string_view>

namespace golf {

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace golf
