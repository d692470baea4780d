/*
 * Runs the name search (7) and the history listing (10) over four players and a three-entry
 * GOLFHIST. Only the dialogue between the menu prompt and the next menu is compared. Each history
 * entry holds a date, a course, a score and the number of the next entry, and a player's
 * history_head names the first entry. Names match case-sensitively, and the inactive SMITH is
 * still listed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

class QueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("GOLFDATA", player_file({{.name = "SMITHSON", .history_head = 2},
                                          {.name = "ADAMS"},
                                          {.name = "SMITH", .history_head = 1, .active = 'N'},
                                          {.name = "smithy"}}));
    // SMITH's chain is 1, then 3, then 0. SMITHSON's is 2, then 7, which lies past the three
    // entries.
    folder.write("GOLFHIST", encode_history({"01/05/93", "PINE VALLEY", 95, 3}) +
                                 encode_history({"01/06/93", "AWAY", -2, 7}) +
                                 encode_history({"01/12/93", "PINE VALLEY", 90, 0}));
  }
  std::string dialogue(const SessionResult& run) {
    // 18 is the length of the marker, so start falls just past it.
    size_t start = run.screen.find("ENTER SELECTION? \n") + 18;
    return run.screen.substr(start, run.screen.find(menu_text(), start) - start);
  }
  TempFolder folder;
};

TEST_F(QueriesTest, NameSearchListsMatchesInRecordOrder) {
  // X matches nothing, the empty answer only asks again, and a 21-character prefix matches
  // nothing.
  SessionResult run =
      run_session(folder, {"7", "SMITH", "smi", "X", "", "ABCDEFGHIJKLMNOPQRSTU", "END", "8"});
  const std::string prompt = "\nSEARCH... ENTER 1ST FEW CHAR OF NAME OR END ? \n";
  EXPECT_EQ(dialogue(run), prompt + padded("SMITHSON", 18) + "  " + padded("SMITH", 18) +
                               "  ** END LIST **\n" + prompt + padded("smithy", 18) +
                               "  ** END LIST **\n" + prompt + "** END LIST **\n" + prompt +
                               prompt + "** END LIST **\n" + prompt + "\n");
}

TEST_F(QueriesTest, HistoryListingShowsEntriesOldestFirst) {
  SessionResult run =
      run_session(folder, {"10", "SMITH", "smith", "SMITHSON", "ADAMS", "END", "8"});
  const std::string prompt = "\nHISTORY... ENTER PLAYER NAME OR END ? \n";
  EXPECT_EQ(dialogue(run),
            prompt + "\f\n\nHISTORY FOR : SMITH             \n\n" +
                "01/05/93  PINE VALLEY            95 \n" +
                "01/12/93  PINE VALLEY            90 \n" + prompt + "smith NOT ON FILE\n" + prompt +
                "\f\n\nHISTORY FOR : SMITHSON          \n\n" +
                "01/06/93  AWAY                  -2 \n" + "** HISTORY CHAIN BROKEN **\n" + prompt +
                "\f\n\nHISTORY FOR : ADAMS             \n\n" + prompt + "\n");
}

TEST_F(QueriesTest, LoopingChainIsCutOff) {
  // Entries 1 and 2 link to each other. SMITHSON starts at 2, so D2 and D1 print once before the
  // listing stops.
  folder.write("GOLFHIST", encode_history({"D1", "C", 1, 2}) + encode_history({"D2", "C", 2, 1}));
  SessionResult run = run_session(folder, {"10", "SMITHSON", "END", "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("D2        C                      2 \n"
                        "D1        C                      1 \n** HISTORY CHAIN BROKEN **\n"));
}

}  // namespace
}  // namespace golf::testing
