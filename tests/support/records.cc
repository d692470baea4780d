/*
 * Builds and reads club records byte by byte. GOLFDATA player records are 132 bytes and history
 * records are 33 bytes. Integers are 16-bit little-endian and text is space-padded to a fixed
 * width. player_file puts a control record first, so decode_player's record_number counts from 1
 * with the control record as record 1.
 */
#include "support/records.h"

namespace golf::testing {

std::string le16(int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  // Low byte first: -2 has bits 0xFFFE, giving bytes 0xFE then 0xFF.
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

int16_t int_at(const std::string& bytes, size_t offset) {
  // at() throws out_of_range when the field runs past the end of the bytes.
  auto low = static_cast<uint8_t>(bytes.at(offset));
  auto high = static_cast<uint8_t>(bytes.at(offset + 1));
  // The bytes are widened as unsigned so a 0xFF byte doesn't sign-extend, and the 16-bit result is
  // then read as signed.
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

std::string padded(const std::string& text, size_t width) {
  // Longer text is cut to width, and shorter text is padded with spaces.
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  return field;
}

std::string encode_player(const PlayerFixture& p) {
  // Layout: name 0–17, five integers from 18, last10 from 28, over_par_totals from 48, round_robin
  // from 84, handicap 120, history_head 122, active 124, wins 125–126, then zeros to 132.
  std::string r = padded(p.name, 18);
  r += le16(p.average) + le16(p.prev_average) + le16(p.year_best) + le16(p.best) + le16(p.games);
  for (int16_t v : p.last10) r += le16(v);
  for (int16_t v : p.over_par_totals) r += le16(v);
  for (int16_t v : p.round_robin) r += le16(v);
  r += le16(p.handicap) + le16(p.history_head);
  r += p.active;
  r += le16(p.wins);
  r += std::string(5, '\0');
  return r;
}

PlayerFixture decode_player(const std::string& file, int record_number) {
  // Record n starts at (n-1)*132. A short file gives a short record, and int_at then throws.
  std::string r = file.substr(static_cast<size_t>(record_number - 1) * 132, 132);
  PlayerFixture p;
  // The name keeps its padding, so "ADAMS" decodes as ADAMS followed by 13 spaces.
  p.name = r.substr(0, 18);
  p.average = int_at(r, 18);
  p.prev_average = int_at(r, 20);
  p.year_best = int_at(r, 22);
  p.best = int_at(r, 24);
  p.games = int_at(r, 26);
  for (size_t i = 0; i < 10; ++i) p.last10[i] = int_at(r, 28 + 2 * i);
  for (size_t i = 0; i < 18; ++i) p.over_par_totals[i] = int_at(r, 48 + 2 * i);
  for (size_t i = 0; i < 18; ++i) p.round_robin[i] = int_at(r, 84 + 2 * i);
  p.handicap = int_at(r, 120);
  p.history_head = int_at(r, 122);
  p.active = r[124];
  p.wins = int_at(r, 125);
  return p;
}

std::string control_record(const std::string& date, int16_t sorted_count) {
  std::string r(132, '\0');
  // An empty date leaves the first 18 bytes zero instead of spaces.
  if (!date.empty()) r.replace(0, 18, padded(date, 18));
  // The sorted count sits at offset 120, where a player record keeps its handicap.
  r.replace(120, 2, le16(sorted_count));
  return r;
}

std::string player_file(const std::vector<PlayerFixture>& players, const std::string& date) {
  std::string file = control_record(date);
  for (const PlayerFixture& p : players) file += encode_player(p);
  return file;
}

std::string encode_history(const HistoryFixture& e) {
  // An 8-byte date, a 20-byte club, the score at 28, one zero byte at 30 and next at 31 make 33
  // bytes.
  return padded(e.date, 8) + padded(e.club, 20) + le16(e.score) + std::string(1, '\0') +
         le16(e.next);
}

HistoryFixture decode_history(const std::string& file, int record_number) {
  std::string r = file.substr(static_cast<size_t>(record_number - 1) * 33, 33);
  return {r.substr(0, 8), r.substr(8, 20), int_at(r, 28), int_at(r, 31)};
}

}  // namespace golf::testing
