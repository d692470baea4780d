/*
 * Checks that rebuilding the name index prints its steps only when the index is stale; one screen,
 * index and name table are reused, so each expectation sees the output of all the calls so far.
 */
#include "reports/index_rebuild.h"

#include <gtest/gtest.h>

#include "support/records.h"
#include "support/script_terminal.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

TEST(IndexRebuild, ShowsItsStepsOnlyWhenTheIndexIsStale) {
  testing::TempFolder folder;
  testing::ScriptTerminal terminal;
  Screen screen(terminal);
  NameIndex index(folder.file("GOLF.INX"));
  index.open();
  NameTable names;

  // A count of 1 gives nothing to sort, so both steps print with no dots; with the two names below
  // each step prints two dots.
  rebuild_name_index(screen, index, names, 1);  // no players
  EXPECT_EQ(terminal.output(), "SORTINGWRITING INX");

  names.set(2, testing::padded("SMITH", 18));
  names.set(3, testing::padded("ADAMS", 18));
  rebuild_name_index(screen, index, names, 3);
  EXPECT_EQ(terminal.output(), "SORTINGWRITING INXSORTING..WRITING INX..");

  // A leading little-endian 16-bit 3 that matches the count marks the index as current, so nothing
  // prints and the trailing bytes are kept.
  folder.write("GOLF.INX", testing::le16(3) + "junk");  // current: left alone
  rebuild_name_index(screen, index, names, 3);
  EXPECT_EQ(terminal.output(), "SORTINGWRITING INXSORTING..WRITING INX..");
  EXPECT_EQ(folder.read("GOLF.INX"), testing::le16(3) + "junk");
}

}  // namespace
}  // namespace golf
