// GOLFHIST: every round of the season; each player's entries form a chain,
// oldest first, from the player's history_head through `next`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/club_file.h"
#include "storage/record_file.h"

namespace golf {

constexpr int kHistoryRecordLength = 33;
constexpr int kHistoryDateWidth = 8;
constexpr int kHistoryClubWidth = 20;

namespace history_field {
constexpr int kDate = 0;  // kHistoryDateWidth characters
constexpr int kClub = 8;  // kHistoryClubWidth characters
constexpr int kScore = 28;
constexpr int kReserved = 30;  // one byte, zero
constexpr int kNext = 31;
}  // namespace history_field

// One round: as appended, or as a walk shows it (texts as stored, valid
// during the visit).
struct HistoryEntry {
  std::string_view date;
  std::string_view club;
  int16_t score = 0;
};

class HistoryFile : public ClubFile {
 public:
  explicit HistoryFile(std::string path, Env& env = Env::posix())
      : ClubFile(std::move(path), kHistoryRecordLength, env) {}

  // Deletes the file; numbering starts again at record 1.
  void remove();

  // history_count: the records in the file, the highest record number in use.
  int count() const { return count_; }
  void set_count(int count) { count_ = count; }
  // Sets the count from the file's length (see records_in).
  void set_count_from_length();

  // Whether the next entry would lie beyond the last record number.
  bool full() const;

  // Appends a round to the chain that starts at `history_head`: the new
  // entry is written first, then the link to it (the previous entry's
  // `next`, or `history_head` itself when the chain was empty).
  void append(int16_t& history_head, const HistoryEntry& round);

  // Walks a chain from `head`, oldest entry first. Stops at a link of 0, a
  // link outside 1..count() or one already visited; returns false when the
  // chain ended in such a broken link rather than in 0.
  bool walk(int head, const std::function<void(const HistoryEntry&)>& visit);

  // How a walk ended, and the link that ended it.
  enum class ChainEnd { kWhole, kPastTheFile, kLoop };
  struct WalkResult {
    ChainEnd end = ChainEnd::kWhole;
    int link = 0;
  };
  // Calls `visit` with the number of each record of the chain from `head`.
  WalkResult walk_records(int head, const std::function<void(int record)>& visit);

 private:
  // Calls `visit` with the number of each record of the chain; false when a
  // broken link ended the walk.
  template <typename Visit>
  WalkResult walk_chain(int head, Visit visit);
  // The `next` field of a stored record.
  int next_of(int record);

  int count_ = 0;
  // The walk that last reached each record: a loop shows as a record the
  // current walk has reached before, with no clearing between walks.
  std::vector<uint32_t> reached_by_;
  uint32_t walk_number_ = 0;
};

}  // namespace golf
