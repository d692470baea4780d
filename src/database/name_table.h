// Every player's name by record number, held for the whole run, with what
// makes finding a name fast: the players bearing each name, and how far the
// table runs in name order from record 2.
//
// Fast paths: (1) the hash buckets find the records holding a name without
// the described scan of the table, which stays as the reference
// (scan_for_player; name_table_test compares the two on every name); a
// lookup at 32,766 players costs a bucket probe instead of a scan of the
// run's tail (BM_LookupPlayer). (2) Loaded from a mapped GOLFDATA, the names
// are read where the records lie: start-up neither allocates nor copies the
// 590 KB of names at 32,766 players, which was half its time
// (BM_StartUpAndEnd).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/player_file.h"

namespace golf {

class NameTable {
 public:
  NameTable() = default;

  // The stored name of record `record_number`; slots 0 and 1, and slots
  // never set, hold the empty text, which never equals a stored name.
  std::string_view operator[](int record_number) const {
    if (record_number >= held_first_) {
      auto i = static_cast<size_t>(record_number - held_first_);
      return std::string_view(held_).substr(i * kNameWidth, held_lengths_[i]);
    }
    if (record_number < stored_first_) return {};
    auto at = static_cast<size_t>(record_number - stored_first_) * stored_stride_;
    return stored_.substr(at, kNameWidth);
  }
  // Sets a slot (a name is at most kNameWidth bytes: a longer one is cut).
  void set(int record_number, std::string_view name);
  int slot_count() const { return slot_count_; }
  // Fills the table anew: slots `first`.. from the name fields of the
  // stored records lying one after the other in `records`, `record_length`
  // bytes each (a record cut short gives a name padded with zero bytes).
  // The names are read where they lie while `keeper` keeps `records` valid
  // (a mapped file: loading touches no name), or else from a copy.
  void load(int first, std::string_view records, int record_length,
            std::shared_ptr<const void> keeper = {});

  // The first record from `first` to `last` that holds `name`, or 0.
  int first_holding(std::string_view name, int first, int last) const;
  // The highest n such that records 2..n are in name order (1 when record 2
  // is not set).
  int sorted_through() const;

 private:
  void build_buckets() const;
  size_t bucket_of(std::string_view name) const;
  // Every slot held here from now on, as before a slot among the stored
  // names is set anew.
  void hold_all();

  // Slots stored_first_ to held_first_ - 1: names in stored records.
  std::string_view stored_;
  std::shared_ptr<const void> stored_keeper_;
  size_t stored_stride_ = 0;
  int stored_first_ = 0;
  // Slots from held_first_ on: names set here, kNameWidth bytes each, with
  // their lengths; both grow ahead of slot_count_.
  int held_first_ = 0;
  std::string held_ = std::string(2 * kNameWidth, '\0');
  std::vector<uint8_t> held_lengths_ = std::vector<uint8_t>(2, 0);
  int slot_count_ = 2;

  // Built when first asked for, and kept while names are only appended:
  // an open hash table of the first record holding each name, and for each
  // record the next one holding the same name.
  mutable std::vector<int32_t> buckets_;
  mutable std::vector<int32_t> next_same_;
  mutable int indexed_through_ = 1;
  mutable int sorted_through_ = 1;
  mutable bool sorted_known_ = true;
};

}  // namespace golf
