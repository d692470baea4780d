// GOLFHIST: every round of the season; each player's entries form a chain,
// oldest first, from the player's history_head through `next`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/text_out.h"

namespace golf {

struct Club;

constexpr int kHistoryRecordLength = 33;

namespace history_field {
constexpr int kDate = 0;  // 8 characters
constexpr int kClub = 8;  // 20 characters
constexpr int kScore = 28;
constexpr int kReserved = 30;  // one byte, zero
constexpr int kNext = 31;
}  // namespace history_field

struct HistoryEntry {
  std::string date;
  std::string club;
  int16_t score = 0;
};

// Whether the next history entry would lie beyond the last record number.
bool history_full(const Club& club);

// Appends a round to the chain of the player in the working set: the new
// entry is written first, then the link to it (the previous entry's `next`,
// or the working set's history_head).
void append_history(Club& club, int16_t score, std::string_view date, std::string_view club_name);

// Walks a chain from `head`, oldest entry first. Stops at a link of 0, a link
// outside 1..history_count or one already visited; returns false when the
// chain ended in such a broken link rather than in 0.
bool walk_history(Club& club, int head, const std::function<void(const HistoryEntry&)>& visit);

// A listing line: date, two blanks, club, two blanks, score in plain form.
void write_history_line(TextOut& out, const HistoryEntry& entry);
inline constexpr std::string_view kHistoryChainBroken = "** HISTORY CHAIN BROKEN **";

}  // namespace golf
