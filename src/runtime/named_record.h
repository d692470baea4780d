// A record found by name: its number and its name as stored.
#pragma once

#include <string>

namespace golf {

struct NamedRecord {
  int record = 0;
  std::string name;
};

}  // namespace golf
