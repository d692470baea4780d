#include "database/name_index.h"

#include <algorithm>
#include <numeric>

namespace golf {

std::vector<int> sort_player_names(const NameTable& names, int record_count) {
  std::vector<int> sorted(static_cast<size_t>(std::max(record_count - 1, 0)));
  std::iota(sorted.begin(), sorted.end(), kFirstPlayerRecord);
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return names[a] < names[b]; });
  return sorted;
}

namespace {

// The record each sorted name is written as: the first slot holding the name
// from just after the previous match, else the first slot holding it. So
// players that carry the same name each get an entry of their own.
std::vector<int> records_of(const NameTable& names, const std::vector<int>& sorted) {
  std::vector<int> records;
  records.reserve(sorted.size());
  int start = kFirstPlayerRecord;
  for (auto group = sorted.begin(); group != sorted.end();) {
    // Equal names lie together in `sorted`, in record order.
    auto group_end =
        std::find_if(group, sorted.end(), [&](int r) { return names[r] != names[*group]; });
    for (auto r = group; r != group_end; ++r) {
      auto match = std::lower_bound(group, group_end, start);
      int found = match != group_end ? *match : *group;
      records.push_back(found);
      start = found + 1;
    }
    group = group_end;
  }
  return records;
}

}  // namespace

void NameIndex::write_value(int record_number, int value) {
  file_.set_int(index_field::kValue, static_cast<int16_t>(value));
  file_.write(record_number);
}

void NameIndex::write_empty() {
  write_value(1, 0);
  count_ = 0;
}

int NameIndex::read_count() {
  if (file_.length() == 0) return count_ = 0;
  file_.read(1);
  return count_ = file_.get_int(index_field::kValue);
}

void NameIndex::rebuild(const NameTable& names, int record_count, const Progress& progress) {
  int players = std::min(record_count, names.slot_count() - 1);
  progress(Step::kSorting, 0);
  std::vector<int> sorted = sort_player_names(names, players);
  progress(Step::kSorted, static_cast<int>(sorted.size()));

  progress(Step::kWriting, 0);
  std::vector<int> records = records_of(names, sorted);
  int entry = 1;
  for (int r : records) write_value(++entry, r);
  progress(Step::kWritten, static_cast<int>(records.size()));

  write_value(1, record_count);
  count_ = record_count;
}

int NameIndex::entry(int k, int record_count) {
  file_.read(k);
  int r = file_.get_int(index_field::kValue);
  return r >= kFirstPlayerRecord && r <= record_count ? r : 0;
}

}  // namespace golf
