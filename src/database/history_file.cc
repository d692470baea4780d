/*
 * Keeps GOLFHIST's record count, and walks and extends each player's chain of history records.
 * Every walk goes through walk_chain, which checks each link against 1..count and marks each
 * record with the current walk's number. That way a loop is found without clearing the marks
 * between walks. append finds the chain's last record by a walk before it raises the count, writes
 * the new entry, and then links it.
 */
#include "database/history_file.h"

#include <vector>

#include "database/player_file.h"
#include "text/format.h"

namespace golf {

void HistoryFile::remove() {
  file_.remove();
  count_ = 0;
}

void HistoryFile::set_count_from_length() {
  count_ = records_in(file_.length(), kHistoryRecordLength);
}

bool HistoryFile::full() const {
  return count_ >= kMaxRecordNumber;
}

int HistoryFile::next_of(int record) {
  return stored_int(file_.peek(record), history_field::kNext);
}

template <typename Visit>
HistoryFile::WalkResult HistoryFile::walk_chain(int head, Visit visit) {
  // Index 0 is unused, because record numbers start at 1; the marks only grow, and records marked
  // by earlier walks keep older numbers.
  if (reached_by_.size() < static_cast<size_t>(count_) + 1)
    reached_by_.resize(static_cast<size_t>(count_) + 1, 0);
  if (++walk_number_ == 0) {  // after four billion walks, start the count again
    std::fill(reached_by_.begin(), reached_by_.end(), 0);
    walk_number_ = 1;
  }
  for (int p = head; p != 0;) {
    // Only a link of 0 ends a chain whole; any other link outside the file stops the walk before
    // that record is read.
    if (p < 1 || p > count_) return {ChainEnd::kPastTheFile, p};
    if (reached_by_[static_cast<size_t>(p)] == walk_number_) return {ChainEnd::kLoop, p};
    reached_by_[static_cast<size_t>(p)] = walk_number_;
    visit(p);
    p = next_of(p);
  }
  return {};
}

HistoryFile::WalkResult HistoryFile::walk_records(int head,
                                                  const std::function<void(int record)>& visit) {
  return walk_chain(head, visit);
}

void HistoryFile::append(int16_t& history_head, const HistoryEntry& round) {
  int last = 0;
  // If the chain is broken, last is the final record the walk reached, and the new entry is linked
  // after it.
  walk_chain(history_head, [&](int record) { last = record; });

  // The count is raised only after the walk, so the walk never reaches the new record number.
  int entry = ++count_;
  file_.clear_buffer();
  file_.set_text(history_field::kDate, kHistoryDateWidth, round.date);
  file_.set_text(history_field::kClub, kHistoryClubWidth, round.club);
  file_.set_int(history_field::kScore, round.score);
  file_.set_int(history_field::kNext, 0);
  file_.write(entry);

  if (last == 0) {
    history_head = static_cast<int16_t>(entry);
    return;
  }
  // The previous entry is read back whole, so that only its next field changes when it is written
  // again.
  file_.read(last);
  file_.set_int(history_field::kNext, static_cast<int16_t>(entry));
  file_.write(last);
}

bool HistoryFile::walk(int head, const std::function<void(const HistoryEntry&)>& visit) {
  WalkResult result = walk_chain(head, [&](int record) {
    file_.read(record);
    // The texts are views into the record buffer, which the next read overwrites.
    visit(HistoryEntry{file_.text_view(history_field::kDate, kHistoryDateWidth),
                       file_.text_view(history_field::kClub, kHistoryClubWidth),
                       file_.get_int(history_field::kScore)});
  });
  return result.end == ChainEnd::kWhole;
}

}  // namespace golf
