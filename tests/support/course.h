// The course of the worked examples: pars 4 4 3 5 4 4 3 4 5 4 4 3 5 4 4 3 4 5.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/records.h"

namespace golf::testing {

inline constexpr std::array<int16_t, 18> kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5,
                                                  4, 4, 3, 5, 4, 4, 3, 4, 5};

inline std::string club_record(const std::string& name = "PINE VALLEY") {
  std::string record = padded(name, 18);
  for (int16_t par : kPars) record += le16(par);
  return record + le16(72);
}

// The hole scores of the worked posting example: gross 95, 23 over par.
inline const std::vector<std::string> kExampleStrokes = {
    "6", "7", "4", "5", "8", "6", "3", "5", "7", "4", "5", "6", "5", "4", "5", "5", "4", "6"};

}  // namespace golf::testing
