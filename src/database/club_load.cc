/*
 * Loads a stored club in three steps whose order matters. The record counts come from the file
 * lengths first, then the name table and start-up totals from the stored player records
 * 2..record_count, then the control values from record 1, whose sorted count is clamped against
 * the record_count already set.
 */
#include "database/club_load.h"

#include <algorithm>

#include "text/format.h"

namespace golf {

namespace {

constexpr int kSkipsPerSortedRun = 4;  // the lookup's coarse skip: quarters

}  // namespace

LoadTotals load_names(Club& club) {
  // Straight from the stored records: the file is read once, in one go.
  std::string_view stored = club.player_file.stored_bytes();
  // Record 1 is the control record, so the players start one record into the file; the view stops
  // at record_count, so stored bytes past it are not loaded.
  auto first = static_cast<size_t>(kFirstPlayerRecord - 1) * kPlayerRecordLength;
  auto last = static_cast<size_t>(club.record_count) * kPlayerRecordLength;
  std::string_view players = stored.substr(std::min(first, stored.size()), last - first);
  // Mapped, the names stay in the file's pages: nothing is copied.
  club.names.load(kFirstPlayerRecord, players, kPlayerRecordLength,
                  club.player_file.stored_mapping());

  LoadTotals totals;
  // Each loaded player record is looked at once, for the largest history head and the number of
  // inactive players.
  for (size_t at = 0; at < players.size(); at += kPlayerRecordLength) {
    std::string_view record = players.substr(at, kPlayerRecordLength);
    totals.largest_history_head =
        std::max<int>(totals.largest_history_head, stored_history_head(record));
    if (!stored_active(record)) ++totals.inactive;
  }
  return totals;
}

void read_control_values(Club& club) {
  RecordFile& player_file = club.player_file;
  player_file.read(1);
  club.sorted_count =
      std::clamp<int>(player_file.get_int(control_field::kSortedCount), 0, club.record_count);
  // The step is a quarter of the sorted players, rounded half to even: 10 sorted players give 2,
  // and 14 give 4.
  club.sorted_step = static_cast<int>(round_half_even(club.sorted_count, kSkipsPerSortedRun));
  club.posting_date = player_file.get_text(control_field::kPostingDate, kNameWidth);
}

void count_stored_records(Club& club) {
  club.history.set_count_from_length();
  club.record_count = club.player_file.records_stored();
}

LoadTotals load_club(Club& club) {
  count_stored_records(club);
  LoadTotals totals = load_names(club);
  read_control_values(club);
  return totals;
}

}  // namespace golf
