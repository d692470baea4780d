/*
 * Checks the player record layout. A record read from GOLFDATA into the RecordFile buffer is
 * unpacked into a PlayerWorkingSet, edited, and packed back into the same buffer before write
 * stores it. Integers are 16-bit with the low byte first, as the 0x0102 case shows. Fields
 * pack_player does not own, and the reserved bytes 127 to 131, must come back untouched. Reads
 * past the end of the file yield zero bytes.
 */
#include "database/player_file.h"

#include <gtest/gtest.h>

#include "support/records.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

using testing::PlayerFixture;

class PlayerFileTest : public ::testing::Test {
 protected:
  // Each test gets a fresh folder and an open file; SentinelsAndFieldsAsStoredBytes opens before
  // any GOLFDATA has been written.
  void SetUp() override { data.open(); }
  testing::TempFolder folder;
  RecordFile data{folder.file("GOLFDATA"), kPlayerRecordLength};
};

// Every field gets a distinct value, with the 16-bit extremes -32768 and 32767 in last10[9] and
// wins, so a misplaced offset or a sign error shows.
PlayerFixture sample_player() {
  PlayerFixture p;
  p.name = "SMITH";
  p.average = 22;
  p.prev_average = -3;
  p.year_best = 4;
  p.best = 2;
  p.games = 3;
  p.last10 = {-99, 1, 2, 3, 4, 5, 6, 7, 8, -32768};
  for (int i = 0; i < 18; ++i) p.over_par_totals[i] = static_cast<int16_t>(i * 100 - 300);
  for (int i = 0; i < 18; ++i) p.round_robin[i] = static_cast<int16_t>(i - 2);
  p.handicap = 12;
  p.history_head = 321;
  p.active = 'N';
  p.wins = 32767;
  return p;
}

// Unpacking then packing with no edit must give back the exact bytes, reserved ones included,
// because pack only overwrites its own fields in the buffer.
TEST_F(PlayerFileTest, UnpackThenPackLeavesEveryByte) {
  std::string record = testing::encode_player(sample_player());
  record.replace(127, 5, "\x01\x02\x03\x04\x05");  // reserved bytes from elsewhere
  folder.write("GOLFDATA", record);
  data.read(1);
  PlayerWorkingSet player;
  unpack_player(data, player);
  pack_player(player, data);
  data.write(1);
  EXPECT_EQ(folder.read("GOLFDATA"), record);
}

TEST_F(PlayerFileTest, UnpackReadsEveryFieldAtItsOffset) {
  folder.write("GOLFDATA", testing::encode_player(sample_player()));
  data.read(1);
  PlayerWorkingSet player;
  unpack_player(data, player);
  EXPECT_EQ(player.average, 22);
  EXPECT_EQ(player.year_best, 4);
  EXPECT_EQ(player.best, 2);
  EXPECT_EQ(player.games, 3);
  EXPECT_EQ(player.last10[9], -32768);
  // 1400 is 17 * 100 - 300, from sample_player.
  EXPECT_EQ(player.over_par_totals[17], 1400);
  EXPECT_EQ(player.round_robin[0], -2);
  EXPECT_EQ(player.handicap, 12);
  EXPECT_EQ(player.history_head, 321);
  EXPECT_EQ(player.wins, 32767);  // at the odd offset 125
  EXPECT_EQ(player_name(data), "SMITH             ");
  EXPECT_FALSE(is_active(data));
}

TEST_F(PlayerFileTest, PackNeverWritesHandicapNameActiveOrPrevAverage) {
  PlayerFixture stored = sample_player();
  folder.write("GOLFDATA", testing::encode_player(stored));
  data.read(1);
  PlayerWorkingSet player;
  unpack_player(data, player);
  player.handicap = 30;
  player.wins = -1;
  pack_player(player, data);
  data.write(1);
  PlayerFixture after = testing::decode_player(folder.read("GOLFDATA"), 1);
  EXPECT_EQ(after.handicap, 12);
  EXPECT_EQ(after.wins, -1);
  stored.wins = -1;
  stored.name = testing::padded(stored.name, 18);
  // The decoded name comes back padded to 18 characters, so the expectation is padded the same
  // way.
  EXPECT_EQ(after, stored);
}

TEST_F(PlayerFileTest, SentinelsAndFieldsAsStoredBytes) {
  PlayerWorkingSet player;
  player.last10.fill(NO_SCORE);
  player.best = NO_BEST;
  player.round_robin.fill(6);
  player.wins = 0x0102;
  pack_player(player, data);
  set_player_name(data, "A NAME LONGER THAN EIGHTEEN");
  data.write(1);
  std::string bytes = folder.read("GOLFDATA");
  EXPECT_EQ(bytes.substr(0, 18), "A NAME LONGER THAN");
  EXPECT_EQ(bytes.substr(28, 2), "\x9D\xFF");
  EXPECT_EQ(bytes.substr(24, 2), std::string("\x63\x00", 2));
  EXPECT_EQ(bytes.substr(84, 2), std::string("\x06\x00", 2));
  // wins = 0x0102 lands low byte first at the odd offset 125.
  EXPECT_EQ(bytes.substr(125, 2), "\x02\x01");
}

TEST_F(PlayerFileTest, ReadingBeyondTheEndYieldsZeroBytes) {
  folder.write("GOLFDATA", std::string(132, 'x') + std::string(40, 'y'));
  data.read(2);  // a truncated record
  // Record 2 starts at byte 132, so offset 38 reads file bytes 170 and 171, the last two 'y's.
  // Offset 40 starts at byte 172, past the 172-byte file, and gives 0.
  EXPECT_EQ(data.get_int(38), int16_t{0x7979});
  EXPECT_EQ(data.get_int(40), 0);
  data.read(7);
  EXPECT_EQ(data.get_int(0), 0);
  EXPECT_EQ(data.get_text(0, 3), std::string(3, '\0'));  // stored bytes as they are
}

}  // namespace
}  // namespace golf
