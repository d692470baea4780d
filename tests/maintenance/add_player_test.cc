/*
 * Drives the add-player dialogue through whole sessions and checks the records it appends to
 * GOLFDATA. add() puts 5 before the answers and 8 after them, and stored(n) decodes record n. The
 * first player added therefore lands at record 2, after the single record player_file({}) writes.
 * Cases cover handicap seeds, refused answers, a lookup in the same run, control characters and a
 * full file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

class AddPlayerTest : public ClubTest {
 protected:
  void SetUp() override { folder.write("GOLFDATA", player_file({})); }
  SessionResult add(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "5");
    lines.push_back("8");
    return run(lines);
  }
};

TEST_F(AddPlayerTest, NewPlayerRecordHoldsTheStartingValues) {
  SessionResult run = add({"SMITH", "3", "END"});
  EXPECT_THAT(run.screen, HasSubstr("ADD PLAYER... ENTER PLAYER NAME OR END ? \nHDCP? \n"
                                    "ADD PLAYER... ENTER PLAYER NAME OR END ? \n\n"));
  // Handicap 3 fills the last three slots of last10 with 3 and leaves the first seven N.
  PlayerFixture expected{
      .name = padded("SMITH", 18), .last10 = {N, N, N, N, N, N, N, 3, 3, 3}, .handicap = 3};
  std::string data = folder.read("GOLFDATA");
  ASSERT_EQ(data.size(), 264u);
  EXPECT_EQ(data.substr(132), encode_player(expected));  // every byte, reserved ones zero
}

// Seeds as the records show them: 0 leaves handicap and all of last10 N, -99 seeds -105, 40 seeds
// 43, and -2 seeds -2.
TEST_F(AddPlayerTest, HandicapEntriesAndTheirSeeds) {
  add({"A", "0", "B", "-99", "C", "40", "D", "-2", "END"});
  EXPECT_EQ(stored(2).handicap, N);
  EXPECT_EQ(stored(2).last10, (std::array<int16_t, 10>{N, N, N, N, N, N, N, N, N, N}));
  EXPECT_EQ(stored(3).handicap, -99);
  EXPECT_EQ(stored(3).last10, (std::array<int16_t, 10>{N, N, N, N, N, N, N, -105, -105, -105}));
  EXPECT_EQ(stored(4).last10[7], 43);
  EXPECT_EQ(stored(5).last10[9], -2);
}

TEST_F(AddPlayerTest, SeedThatDoesNotFitIsRefusedLikeANonNumber) {
  SessionResult run = add({"BIG", "31000", "x", "30", "END"});
  EXPECT_THAT(run.screen,
              HasSubstr("HDCP? \nENTER A WHOLE NUMBER\nHDCP? \nENTER A WHOLE NUMBER\nHDCP? \n"));
  EXPECT_EQ(stored(2).handicap, 30);
}

TEST_F(AddPlayerTest, NamesAlreadyOnFileAndEmptyNamesAreRefused) {
  // The second name equals the first in its first 18 characters, so it is refused without a
  // handicap prompt. The empty name only asks again, and lower-case smith counts as a new name.
  SessionResult run =
      add({"ABCDEFGHIJKLMNOPQRSTU", "5", "ABCDEFGHIJKLMNOPQRXYZ", "", "smith", "0", "END"});
  EXPECT_THAT(run.screen, HasSubstr("ABCDEFGHIJKLMNOPQR ALREADY ON FILE\n"
                                    "ADD PLAYER... ENTER PLAYER NAME OR END ? \n"
                                    "ADD PLAYER... ENTER PLAYER NAME OR END ? \nHDCP? \n"));
  EXPECT_EQ(folder.read("GOLFDATA").size(), 3u * 132);
  EXPECT_EQ(stored(2).name, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(stored(3).name, padded("smith", 18));
}

TEST_F(AddPlayerTest, NewPlayerIsFoundInTheSameRunAndStartsWithoutPrevAverage) {
  // A maintenance visit leaves a player with prev_average 7 in the buffer.
  folder.write("GOLFDATA", player_file({{.name = "OLD", .prev_average = 7}}));
  // Maintenance (4) visits OLD, add (5) makes NEW, and history (10) then finds NEW in that same
  // run.
  SessionResult run = run_session(
      folder, {"4", "OLD", "4", "END", "5", "NEW", "1", "END", "10", "NEW", "END", "8"});
  EXPECT_THAT(run.screen, HasSubstr("HISTORY FOR : NEW               \n"));
  EXPECT_EQ(stored(3).prev_average, 0);
  EXPECT_EQ(stored(2).prev_average, 7);
}

TEST_F(AddPlayerTest, ControlCharactersInAnswersAreDropped) {
  add(
      {"AD\x07"
       "AM\x1b"
       "S\x7f",
       "1\t2", "END"});
  EXPECT_EQ(stored(2).name, padded("ADAMS", 18));
  // The tab is dropped as well, so 1 and 2 join into 12.
  EXPECT_EQ(stored(2).handicap, 12);
}

TEST_F(AddPlayerTest, PlayerFileFull) {
  std::string data = player_file({});
  data.resize(32767u * 132, '\0');  // records up to the last number a field can hold
  folder.write("GOLFDATA", data);
  SessionResult run = add({"ONE MORE", "END"});
  EXPECT_THAT(run.screen, HasSubstr("ENTER PLAYER NAME OR END ? \nPLAYER FILE FULL\nADD PLAYER"));
  // The full file is refused before any handicap prompt, and no record is appended.
  EXPECT_EQ(folder.read("GOLFDATA").size(), 32767u * 132);
}

}  // namespace
}  // namespace golf::testing
