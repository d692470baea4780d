#include "database/name_index.h"

#include <algorithm>
#include <map>
#include <string>

#include "database/club.h"

namespace golf {

std::optional<int> lookup_player(const Club& club, std::string_view key) {
  const NameTable& names = club.names;
  int record_count = std::min(club.record_count, names.slot_count() - 1);
  int sorted_count = std::clamp(club.sorted_count, 0, record_count);
  int step = club.sorted_step;

  int start = 2;
  if (step >= 2) {  // coarse skip through the sorted run
    for (int i = step; i <= sorted_count; i += step) {
      if (names[i] > key) break;
      start = i;
    }
  }
  for (int i = start; i <= sorted_count; ++i) {
    if (names[i] == key) return i;
    if (names[i] > key) break;
  }
  for (int i = sorted_count; i <= record_count; ++i)
    if (names[i] == key) return i;
  return std::nullopt;
}

std::optional<int> find_player(Club& club, std::string_view typed_name) {
  set_player_name(club.data, typed_name);
  return lookup_player(club, player_name(club.data));
}

std::vector<int> sort_player_names(const NameTable& names, int record_count, long* comparisons) {
  // An insertion sort: a name above the last one sorted is appended after a
  // single comparison; any other goes after every name not above it.
  long compared = 0;
  std::vector<int> sorted;
  sorted.reserve(static_cast<size_t>(std::max(record_count - 1, 0)));
  for (int i = 2; i <= record_count; ++i) {
    const std::string& name = names[i];
    if (!sorted.empty()) {
      ++compared;
      if (name > names[sorted.back()]) {
        sorted.push_back(i);
        continue;
      }
    }
    auto position = std::upper_bound(sorted.begin(), sorted.end(), i, [&](int a, int b) {
      ++compared;
      return names[a] < names[b];
    });
    sorted.insert(position, i);
  }
  if (comparisons) *comparisons = compared;
  return sorted;
}

namespace {

// The record each sorted name is written as: the first slot holding the name
// from just after the previous match, else the first from slot 2. So players
// that carry the same name each get an entry of their own.
std::vector<int> records_of(const NameTable& names, const std::vector<int>& sorted) {
  std::map<std::string_view, std::vector<int>> slots_by_name;
  for (int r : sorted) slots_by_name[names[r]].push_back(r);
  for (auto& [name, slots] : slots_by_name) std::sort(slots.begin(), slots.end());

  std::vector<int> records;
  records.reserve(sorted.size());
  int start = 2;
  for (int r : sorted) {
    const std::vector<int>& slots = slots_by_name[names[r]];
    auto match = std::lower_bound(slots.begin(), slots.end(), start);
    int found = match != slots.end() ? *match : slots.front();
    records.push_back(found);
    start = found + 1;
  }
  return records;
}

bool index_is_current(Club& club) {
  if (club.index.length() == 0) return false;
  club.index.read(1);
  club.index_count = club.index.get_int(0);
  return club.index_count == club.record_count;
}

}  // namespace

void rebuild_name_index(Club& club) {
  if (index_is_current(club)) return;
  int record_count = std::min(club.record_count, club.names.slot_count() - 1);
  Screen& screen = club.screen;

  screen.text("SORTING");
  std::vector<int> sorted = sort_player_names(club.names, record_count);
  screen.text(std::string(sorted.size(), '.'));

  screen.text("WRITING INX");
  std::vector<int> records = records_of(club.names, sorted);
  int entry = 1;
  for (int r : records) {
    club.index.set_int(0, static_cast<int16_t>(r));
    club.index.write(++entry);
  }
  screen.text(std::string(records.size(), '.'));

  club.index.set_int(0, static_cast<int16_t>(club.record_count));
  club.index.write(1);
  club.index_count = club.record_count;
}

int index_entry(Club& club, int k) {
  club.index.read(k);
  int r = club.index.get_int(0);
  return r >= 2 && r <= club.record_count ? r : 0;
}

}  // namespace golf
