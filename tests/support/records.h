// Club file records built and read byte by byte, independently of the
// program's own layouts, for fixtures and for checking what was stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace golf::testing {

struct PlayerFixture {
  std::string name;
  int16_t average = 0;
  int16_t prev_average = 0;
  int16_t year_best = 99;
  int16_t best = 99;
  int16_t games = 0;
  std::array<int16_t, 10> last10{-99, -99, -99, -99, -99, -99, -99, -99, -99, -99};
  std::array<int16_t, 18> over_par_totals{};
  std::array<int16_t, 18> round_robin{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  int16_t handicap = -99;
  int16_t history_head = 0;
  char active = 'Y';
  int16_t wins = 0;
  bool operator==(const PlayerFixture&) const = default;
};

std::string encode_player(const PlayerFixture& player);
PlayerFixture decode_player(const std::string& file, int record_number);
std::string control_record(const std::string& date = "", int16_t sorted_count = 0);
// A GOLFDATA file: a control record and the players as records 2...
std::string player_file(const std::vector<PlayerFixture>& players,
                        const std::string& date = "01/05/93");

struct HistoryFixture {
  std::string date;
  std::string club;
  int16_t score = 0;
  int16_t next = 0;
  bool operator==(const HistoryFixture&) const = default;
};
std::string encode_history(const HistoryFixture& entry);
HistoryFixture decode_history(const std::string& file, int record_number);

std::string le16(int16_t value);
int16_t int_at(const std::string& bytes, size_t offset);
std::string padded(const std::string& text, size_t width);

}  // namespace golf::testing
