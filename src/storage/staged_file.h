// A club file whose changes are held back while a unit of work is in
// progress, so the unit can go to the journal whole before any file changes
// (see unit_of_work.h).
#pragma once

#include "storage/journal.h"

namespace golf {

class StagedFile {
 public:
  virtual ~StagedFile() = default;
  // From now on changes are held back until `apply_staged`.
  virtual void set_staging(bool on) = 0;
  // Whether changes are held back now.
  virtual bool holds_changes() const = 0;
  // Adds the changes held back to `unit`, in the order they were made.
  virtual void collect_staged(Unit& unit) = 0;
  // Makes the changes held back in place and forgets them.
  virtual void apply_staged() = 0;
  // Hands what was written in place to the disk.
  virtual void sync() = 0;
};

}  // namespace golf
