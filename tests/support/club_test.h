// The fixture of the end-to-end tests: a club folder, sessions run on it,
// and its player records read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/records.h"
#include "support/session.h"
#include "support/temp_folder.h"

namespace golf::testing {

// An empty last-ten slot; as a handicap, none.
inline constexpr int16_t N = -99;

class ClubTest : public ::testing::Test {
 protected:
  // Runs the program in this process on the folder, typing `lines`.
  SessionResult run(const std::vector<std::string>& lines) { return run_session(folder, lines); }
  // Player record `record` of GOLFDATA as stored.
  PlayerFixture stored(int record = 2) const {
    return decode_player(folder.read("GOLFDATA"), record);
  }

  TempFolder folder;
};

}  // namespace golf::testing
