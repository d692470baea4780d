// Reading back what the tools write as CSV.
#pragma once

#include <string>
#include <vector>

namespace golf::testing {

// RFC 4180 rows: quoted fields with doubled quotes, rows ended by CRLF.
std::vector<std::vector<std::string>> read_csv(const std::string& text);

}  // namespace golf::testing
