#include "database/name_table.h"

#include <algorithm>
#include <cstring>

namespace golf {

void NameTable::reserve(int record_number) {
  auto slots = static_cast<size_t>(record_number) + 1;
  if (lengths_.size() >= slots) return;
  lengths_.resize(slots, 0);
  storage_.resize(slots * kNameWidth, '\0');
}

void NameTable::load(int first, std::string_view records, int record_length) {
  auto length = static_cast<size_t>(record_length);
  int count = static_cast<int>((records.size() + length - 1) / length);
  reserve(first + count - 1);
  char* slot = storage_.data() + static_cast<size_t>(first) * kNameWidth;
  for (size_t at = 0; at < records.size(); at += length, slot += kNameWidth) {
    size_t left = records.size() - at;
    if (left >= static_cast<size_t>(kNameWidth)) {
      std::memcpy(slot, records.data() + at, kNameWidth);  // a whole field, as nearly always
    } else {
      std::memcpy(slot, records.data() + at, left);
      std::memset(slot + left, 0, kNameWidth - left);
    }
  }
  std::fill_n(lengths_.begin() + first, count, static_cast<uint8_t>(kNameWidth));
  slot_count_ = std::max(slot_count_, first + count);
  buckets_.clear();
  indexed_through_ = 1;
  sorted_known_ = false;
}

void NameTable::set(int record_number, std::string_view name) {
  auto r = static_cast<size_t>(record_number);
  if (lengths_.size() <= r) reserve(static_cast<int>(std::max(r + 1, 2 * lengths_.size())));
  slot_count_ = std::max(slot_count_, record_number + 1);
  name = name.substr(0, kNameWidth);
  std::memcpy(storage_.data() + r * kNameWidth, name.data(), name.size());
  lengths_[r] = static_cast<uint8_t>(name.size());
  // A slot set again means building anew; new slots are added when asked.
  if (record_number <= indexed_through_) {
    buckets_.clear();
    indexed_through_ = 1;
  }
  if (record_number <= sorted_through_ + 1) sorted_known_ = false;
}

size_t NameTable::bucket_of(std::string_view name) const {
  // FNV-1a over the name's bytes.
  uint64_t hash = 14695981039346656037ull;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<size_t>(hash) & (buckets_.size() - 1);
}

void NameTable::build_buckets() const {
  int last = slot_count() - 1;
  if (!buckets_.empty() && indexed_through_ == last) return;
  size_t wanted = 16;
  while (wanted < 2 * static_cast<size_t>(slot_count())) wanted *= 2;
  if (buckets_.size() < wanted) {
    buckets_.assign(wanted, 0);
    indexed_through_ = 1;
  }
  next_same_.resize(static_cast<size_t>(slot_count()), 0);
  // Records are added in increasing order: a name's chain runs upwards, and
  // a new record goes at the end of its name's chain (chains are short).
  for (int r = indexed_through_ + 1; r <= last; ++r) {
    next_same_[static_cast<size_t>(r)] = 0;
    std::string_view name = (*this)[r];
    for (size_t b = bucket_of(name);; b = (b + 1) & (buckets_.size() - 1)) {
      int32_t head = buckets_[b];
      if (head == 0) {
        buckets_[b] = r;
        break;
      }
      if ((*this)[head] == name) {
        int32_t tail = head;
        while (next_same_[static_cast<size_t>(tail)] != 0)
          tail = next_same_[static_cast<size_t>(tail)];
        next_same_[static_cast<size_t>(tail)] = r;
        break;
      }
    }
  }
  indexed_through_ = last;
}

int NameTable::first_holding(std::string_view name, int first, int last) const {
  if (name.empty() || first > last) return 0;
  build_buckets();
  for (size_t b = bucket_of(name);; b = (b + 1) & (buckets_.size() - 1)) {
    int32_t r = buckets_[b];
    if (r == 0) return 0;
    if ((*this)[r] != name) continue;
    while (r != 0 && r < first) r = next_same_[static_cast<size_t>(r)];
    return r != 0 && r <= last ? r : 0;
  }
}

int NameTable::sorted_through() const {
  if (!sorted_known_) {
    sorted_through_ = slot_count() > 2 ? 2 : 1;
    sorted_known_ = true;
  }
  while (sorted_through_ + 1 < slot_count() &&
         (*this)[sorted_through_] <= (*this)[sorted_through_ + 1])
    ++sorted_through_;
  return sorted_through_;
}

}  // namespace golf
