// GOLF.INX: the player record numbers in ascending name order, which every
// report walks. IndexRecord 1 holds index_count, the record_count the index
// was written for; IndexRecords 2..index_count hold the record numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/club_file.h"
#include "database/name_table.h"
#include "database/player_file.h"
#include "storage/record_file.h"

namespace golf {

constexpr int kIndexRecordLength = 2;
constexpr int kFirstIndexEntry = 2;  // record 1 holds index_count

namespace index_field {
constexpr int kValue = 0;  // index_count in record 1, a record number after it
}  // namespace index_field

// Records 2..record_count in ascending name order, equal names in record
// order.
std::vector<int> sort_player_names(const NameTable& names, int record_count);

class NameIndex : public ClubFile {
 public:
  // The steps of a rebuild, each reported with the number of players.
  enum class Step { kSorting, kSorted, kWriting, kWritten };
  using Progress = std::function<void(Step step, int players)>;

  explicit NameIndex(std::string path, Env& env = Env::posix())
      : ClubFile(std::move(path), kIndexRecordLength, env) {}

  // index_count as last read or written.
  int count() const { return count_; }

  // The index of a new database: no entries.
  void write_empty();

  // Reads index_count from the file (0 when it is empty): count() from then on.
  int read_count();
  // Whether the stored index_count equals `record_count`, so that no player
  // was added since the index was written.
  bool is_current(int record_count) { return read_count() == record_count && file_.length() > 0; }

  // Writes the entries of the players in name order, then index_count.
  void rebuild(const NameTable& names, int record_count, const Progress& progress);

  // IndexRecord k (k = 2..count()): a player record number, or 0 when the
  // entry does not name a record 2..record_count.
  int entry(int k, int record_count);

 private:
  void write_value(int record_number, int value);

  int count_ = 0;
};

}  // namespace golf
