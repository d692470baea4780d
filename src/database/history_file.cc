#include "database/history_file.h"

#include <vector>

#include "database/club.h"

namespace golf {

namespace {

// Reads each record of the chain into the buffer and calls visit with its
// number. Returns false when a broken link ended the walk.
bool walk_chain(Club& club, int head, const std::function<void(int)>& visit) {
  std::vector<bool> visited(static_cast<size_t>(club.history_count) + 1, false);
  for (int p = head; p != 0;) {
    if (p < 1 || p > club.history_count || visited[static_cast<size_t>(p)]) return false;
    visited[static_cast<size_t>(p)] = true;
    club.history.read(p);
    visit(p);
    p = club.history.get_int(history_field::kNext);
  }
  return true;
}

}  // namespace

bool history_full(const Club& club) {
  return club.history_count >= kMaxRecordNumber;
}

void append_history(Club& club, int16_t score, std::string_view date, std::string_view club_name) {
  RecordFile& history = club.history;
  int last = 0;
  walk_chain(club, club.player.history_head, [&](int record) { last = record; });

  int entry = ++club.history_count;
  history.clear_buffer();
  history.set_text(history_field::kDate, 8, date);
  history.set_text(history_field::kClub, 20, club_name);
  history.set_int(history_field::kScore, score);
  history.set_int(history_field::kNext, 0);
  history.write(entry);

  if (last == 0) {
    club.player.history_head = static_cast<int16_t>(entry);
    return;
  }
  history.read(last);
  history.set_int(history_field::kNext, static_cast<int16_t>(entry));
  history.write(last);
}

bool walk_history(Club& club, int head, const std::function<void(const HistoryEntry&)>& visit) {
  const RecordFile& history = club.history;
  return walk_chain(club, head, [&](int) {
    visit(HistoryEntry{history.get_text(history_field::kDate, 8),
                       history.get_text(history_field::kClub, 20),
                       history.get_int(history_field::kScore)});
  });
}

void write_history_line(TextOut& out, const HistoryEntry& entry) {
  out.field(entry.date).text("  ").field(entry.club).text("  ").number(entry.score).end_line();
}

}  // namespace golf
