/*
 * Holds each record's name by number in two parts: a prefix read in place from the stored records'
 * bytes, kept valid by `stored_keeper_`, and a suffix of kNameWidth-byte slots held in `held_`.
 * `load` sets where the two parts meet, and `set` writes only held slots, first copying everything
 * into `held_` when the slot lies in the stored part. `first_holding` uses a hash index built on
 * first use and extended as records are appended. `sorted_through` likewise extends as records are
 * appended. Setting a slot that is already indexed, or inside the known sorted run, makes that
 * state be worked out again.
 */
#include "database/name_table.h"

#include <algorithm>
#include <cstring>

namespace golf {

void NameTable::load(int first, std::string_view records, int record_length,
                     std::shared_ptr<const void> keeper) {
  // With no keeper, the records are copied into a shared string, and `records` is pointed at the
  // copy so the stored view outlives the caller's buffer.
  if (!keeper) {
    auto copy = std::make_shared<const std::string>(records);
    records = *copy;
    keeper = std::move(copy);
  }
  // Example with record_length 132: 300 bytes give (282 / 132) + 1 = 3 whole names. 270 bytes give
  // 2, and the third record's 6 leftover bytes become a held, padded name. Fewer than kNameWidth
  // bytes give 0, so all of them are held.
  auto length = static_cast<size_t>(record_length);
  // Records whose whole name field lies in `records` are read there; a last
  // record cut shorter than that is held, padded.
  int whole = records.size() < static_cast<size_t>(kNameWidth)
                  ? 0
                  : static_cast<int>((records.size() - kNameWidth) / length + 1);
  stored_ = records;
  stored_keeper_ = std::move(keeper);
  stored_stride_ = length;
  stored_first_ = first;
  held_first_ = first + whole;
  held_.clear();
  held_lengths_.clear();
  // `set` below raises this by one when a cut record is held.
  slot_count_ = held_first_;
  auto rest = static_cast<size_t>(whole) * length;
  if (rest < records.size()) {
    std::string padded(records.substr(rest));
    padded.resize(kNameWidth, '\0');
    set(held_first_, padded);
  }
  // The index and the sorted run describe the old names, so both are rebuilt when next asked for.
  buckets_.clear();
  indexed_through_ = 1;
  sorted_known_ = false;
}

void NameTable::hold_all() {
  // The names are built into new buffers because `operator[]` still reads the old stored and held
  // parts during the loop.
  std::string held(static_cast<size_t>(slot_count_) * kNameWidth, '\0');
  std::vector<uint8_t> lengths(static_cast<size_t>(slot_count_), 0);
  for (int r = 0; r < slot_count_; ++r) {
    std::string_view name = (*this)[r];
    std::copy(name.begin(), name.end(), held.begin() + r * kNameWidth);
    lengths[static_cast<size_t>(r)] = static_cast<uint8_t>(name.size());
  }
  held_ = std::move(held);
  held_lengths_ = std::move(lengths);
  held_first_ = 0;
  stored_ = {};
  stored_keeper_.reset();
  stored_first_ = 0;
}

void NameTable::set(int record_number, std::string_view name) {
  // Stored names lie in read-only bytes, so every slot is first copied into `held_`, which makes
  // `held_first_` 0.
  if (record_number < held_first_) hold_all();
  auto i = static_cast<size_t>(record_number - held_first_);
  if (held_lengths_.size() <= i) {
    // Grows to at least double, for example 4 slots, i = 4 → 8 slots, so appending one record at a
    // time rarely reallocates.
    size_t slots = std::max(i + 1, 2 * held_lengths_.size());
    held_lengths_.resize(slots, 0);
    held_.resize(slots * kNameWidth, '\0');
  }
  slot_count_ = std::max(slot_count_, record_number + 1);
  name = name.substr(0, kNameWidth);
  // Bytes past the new name's length keep old contents. They are never read, because the slot's
  // length bounds the view.
  std::copy(name.begin(), name.end(), held_.begin() + static_cast<ptrdiff_t>(i * kNameWidth));
  held_lengths_[i] = static_cast<uint8_t>(name.size());
  // A slot set again means building anew; new slots are added when asked.
  if (record_number <= indexed_through_) {
    buckets_.clear();
    indexed_through_ = 1;
  }
  // `sorted_through_` compares records up to `sorted_through_ + 1`, so changing any of them voids
  // it. A record set past that only extends the run's next check.
  if (record_number <= sorted_through_ + 1) sorted_known_ = false;
}

size_t NameTable::bucket_of(std::string_view name) const {
  // FNV-1a over the name's bytes.
  uint64_t hash = 14695981039346656037ull;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The mask needs a power-of-two bucket count, which `build_buckets` keeps.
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
  // `resize` keeps earlier links, so only records added since the last build are linked below.
  next_same_.resize(static_cast<size_t>(slot_count()), 0);
  // Records are added in increasing order: a name's chain runs upwards, and
  // a new record goes at the end of its name's chain (chains are short).
  for (int r = indexed_through_ + 1; r <= last; ++r) {
    // Cleared because an earlier, discarded build may have left a link here.
    next_same_[static_cast<size_t>(r)] = 0;
    std::string_view name = (*this)[r];
    for (size_t b = bucket_of(name);; b = (b + 1) & (buckets_.size() - 1)) {
      int32_t head = buckets_[b];
      if (head == 0) {
        buckets_[b] = r;
        break;
      }
      // A bucket holds the lowest record with its name, and the chain only grows upward, so each
      // chain stays in increasing record order.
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
  // The empty name is never looked up, because unset slots hold it and never count as a match.
  if (name.empty() || first > last) return 0;
  build_buckets();
  for (size_t b = bucket_of(name);; b = (b + 1) & (buckets_.size() - 1)) {
    int32_t r = buckets_[b];
    if (r == 0) return 0;
    // Another name's bucket: probing goes on until an empty bucket ends the search.
    if ((*this)[r] != name) continue;
    while (r != 0 && r < first) r = next_same_[static_cast<size_t>(r)];
    return r != 0 && r <= last ? r : 0;
  }
}

int NameTable::sorted_through() const {
  if (!sorted_known_) {
    // The run restarts at record 2 when it exists, else at 1.
    sorted_through_ = slot_count() > 2 ? 2 : 1;
    sorted_known_ = true;
  }
  // Extends the run from where it stopped. For example, names at 2, 3, 4 = "A", "C", "B" give 3.
  while (sorted_through_ + 1 < slot_count() &&
         (*this)[sorted_through_] <= (*this)[sorted_through_ + 1])
    ++sorted_through_;
  return sorted_through_;
}

}  // namespace golf
