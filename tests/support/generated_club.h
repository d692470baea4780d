// Clubs made to size for benchmarks and timings: PLAYERS members named
// "MEMBER nnnnn" in a shuffled order, with a season of DAYS posting days
// whose rounds lie interleaved in the history, as postings leave them.
#pragma once

#include <map>
#include <string>

namespace golf::testing {

// The member in record `index` + 2 of a generated club of `players`.
std::string generated_member(int index, int players);

// GOLFDATA, GOLFHIST and GOLFCLUB of such a club, by name.
std::map<std::string, std::string> generated_club(int players, int days);

}  // namespace golf::testing
