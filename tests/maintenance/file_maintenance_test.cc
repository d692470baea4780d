/*
 * Drives file maintenance (menu answer 4) against a GOLFDATA holding a control record dated
 * 01/05/93 and player SMITH. It checks the screen, the record written back and the GOLFPOST log.
 * Each visit logs kHeading, built from the control record's date. Option 1 edits the last ten,
 * option 2 asks YR/BEST, BEST, GAMES, WINS and then 36 hole values, and option 3 changes the
 * status. Option 4 writes the record and returns to the name prompt. Only last-ten changes add OLD
 * and NEW lines to the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_test.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

// A line of two spaces, then the date and the title; the date comes from the control record that
// SetUp writes.
const std::string kHeading = "  \n01/05/93          " + std::string(10, ' ') + "FILE MAINTENANCE\n";

std::string player_screen(const std::string& active) {
  return "\nPLAYER IS SMITH             ACTIVE = " + active +
         "\n\nTO CHANGE DATA A VALUE MUST BE ENTERED, INDEX -999 TO ENTER 0\n\n"
         "1 CHANGE LAST 10,  2 CHANGE TOTALS,  3 CHANGE STATUS,  4 END\n\n";
}

class FileMaintenanceTest : public ClubTest {
 protected:
  void SetUp() override {
    // SMITH's last10, hole-18 total and first round-robin score are set to non-zero values, so the
    // prompts show real current values.
    smith.last10 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    smith.over_par_totals[17] = 8;
    smith.round_robin[0] = 2;
    std::string record = encode_player(smith);
    record.replace(127, 5, "\x01\x02\x03\x04\x05");  // reserved bytes written elsewhere
    folder.write("GOLFDATA", control_record("01/05/93") + record);
  }
  SessionResult maintain(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "4");
    return run(lines);
  }

  PlayerFixture smith{.name = padded("SMITH", 18),
                      .average = 3,
                      .prev_average = 4,
                      .year_best = 5,
                      .best = 1,
                      .games = 6,
                      .handicap = 12,
                      .history_head = 0,
                      .wins = 9};
};

TEST_F(FileMaintenanceTest, NameNotOnFileStillLogsTheHeading) {
  SessionResult run = maintain({"NOBODY", "END", "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("ENTER SELECTION? \n\f\nFILE MAINTENANCE\nENTER NAME OR END ? \n"
                        "NOBODY  NOT ON FILE\nFILE MAINTENANCE\nENTER NAME OR END ? \n\n" +
                        menu_text()));
  EXPECT_EQ(folder.read("GOLFPOST"), kHeading);
}

TEST_F(FileMaintenanceTest, EndRightAfterTheLookupRewritesTheRecordUnchanged) {
  std::string before = folder.read("GOLFDATA");
  // 0 and 5 are not options and only repeat SELECT; 4 then writes the record back byte for byte as
  // read, reserved bytes included.
  SessionResult run = maintain({"SMITH", "0", "5", "4", "END", "8"});
  EXPECT_THAT(run.screen, HasSubstr("ENTER NAME OR END ? \n\f\n" + player_screen("Y") +
                                    "SELECT ? \nSELECT ? \nSELECT ? \n\f\nFILE MAINTENANCE\n"));
  EXPECT_EQ(folder.read("GOLFDATA"), before);
  EXPECT_EQ(folder.read("GOLFPOST"), kHeading);
}

TEST_F(FileMaintenanceTest, ChangingTheLastTenIsLoggedOldAndNew) {
  // Score 1 answered 0 stays 1, score 2 answered -999 becomes 0, and score 3 takes -99. Score 4
  // answered empty stays 4, score 5 takes 7, and the five 0s keep scores 6 to 10.
  SessionResult run = maintain(
      {"SMITH", "1", "0", "-999", "-99", "", "7", "0", "0", "0", "0", "0", "4", "END", "8"});
  EXPECT_THAT(run.screen,
              HasSubstr("SELECT ? \nSCORE 1 = 1 ? \nSCORE 2 = 2 ? \nSCORE 3 = 3 ? \n"
                        "SCORE 4 = 4 ? \nSCORE 5 = 5 ? \nSCORE 6 = 6 ? \nSCORE 7 = 7 ? \n"
                        "SCORE 8 = 8 ? \nSCORE 9 = 9 ? \nSCORE 10 = 10 ? \n"
                        " 1  0 -99  4  7  6  7  8  9  10 \n" +
                        player_screen("Y") + "SELECT ? \n"));
  EXPECT_EQ(folder.read("GOLFPOST"),
            kHeading + "  \n" + "SMITH              OLD  1  2  3  4  5  6  7  8  9  10   \n" +
                std::string(19, ' ') + "NEW  1  0 -99  4  7  6  7  8  9  10 \n");
  EXPECT_EQ(stored().last10, (std::array<int16_t, 10>{1, 0, -99, 4, 7, 6, 7, 8, 9, 10}));
}

TEST_F(FileMaintenanceTest, TotalsAndStatus) {
  // YR/BEST answered -999 stores 0, BEST takes 3, GAMES answered empty stays 6, and WINS takes -4.
  std::vector<std::string> lines = {"SMITH", "2", "-999", "3", "", "-4"};
  for (int hole = 1; hole <= 36; ++hole)
    lines.push_back(hole == 18 ? "-999" : hole == 19 ? "5" : "");
  // The three status changes go Y to N, back to Y, then to N.
  for (std::string line : {"3", "3", "3", "4", "END", "8"}) lines.push_back(line);
  SessionResult run = maintain(lines);
  EXPECT_THAT(run.screen, HasSubstr("SELECT ? \nYR/BEST =  5 ? \nBEST =  1 ? \nGAMES =  6 ? \n"
                                    "WINS =  9 ? \nTOTAL STROKES OVER PAR FOR HOLE  1  =  0 ? \n"));
  EXPECT_THAT(run.screen, HasSubstr("TOTAL STROKES OVER PAR FOR HOLE  18  =  8 ? \n"
                                    "ROUND ROBBIN SCORE FOR HOLE  1  =  2 ? \n"));
  EXPECT_THAT(run.screen, HasSubstr(player_screen("N") + "SELECT ? \n" + player_screen("Y") +
                                    "SELECT ? \n" + player_screen("N")));
  PlayerFixture expected = smith;
  expected.year_best = 0;
  expected.best = 3;
  expected.wins = -4;
  expected.over_par_totals[17] = 0;
  expected.round_robin[0] = 5;
  expected.active = 'N';
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(folder.read("GOLFPOST"), kHeading);  // only last-ten changes are logged
}

// Option 3 turns any status but Y into Y, not N.
TEST_F(FileMaintenanceTest, StatusOtherThanYBecomesY) {
  smith.active = ' ';
  folder.write("GOLFDATA", control_record("01/05/93") + encode_player(smith));
  maintain({"SMITH", "3", "4", "END", "8"});
  EXPECT_EQ(stored().active, 'Y');
}

TEST_F(FileMaintenanceTest, EndOfInputCompletesTheChangeAndWritesTheRecord) {
  // Input ends right after score 1 is answered 7, yet the record and the log still get the change.
  SessionResult run = maintain({"SMITH", "1", "7"});
  EXPECT_EQ(stored().last10, (std::array<int16_t, 10>{7, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(folder.read("GOLFPOST"),
            kHeading + "  \n" + "SMITH              OLD  1  2  3  4  5  6  7  8  9  10   \n" +
                std::string(19, ' ') + "NEW  7  2  3  4  5  6  7  8  9  10 \n");
  // The remaining values are answered empty, the player screen comes back,
  // its prompt is answered 4, and the name prompt meets the end of input.
  const std::string tail = "SCORE 10 = 10 ? \n 7  2  3  4  5  6  7  8  9  10 \n" +
                           player_screen("Y") +
                           "SELECT ? \n\f\nFILE MAINTENANCE\nENTER NAME OR END ? \n"
                           "   PROGRAM ENDED \n";
  EXPECT_EQ(run.screen.substr(run.screen.size() - tail.size()), tail);
}

TEST_F(FileMaintenanceTest, EndOfInputAtTheOptionPromptWritesTheRecordAsOption4) {
  std::string before = folder.read("GOLFDATA");
  // Input ends at the SELECT prompt just after the lookup.
  SessionResult run = maintain({"SMITH"});
  const std::string tail = player_screen("Y") +
                           "SELECT ? \n\f\nFILE MAINTENANCE\nENTER NAME OR END ? \n"
                           "   PROGRAM ENDED \n";
  EXPECT_EQ(run.screen.substr(run.screen.size() - tail.size()), tail);
  EXPECT_EQ(folder.read("GOLFDATA"), before);
}

TEST_F(FileMaintenanceTest, HeadingAfterAnEmptyPostingDate) {
  // A head beyond the history file: the control record is not read.
  smith.history_head = 4;
  folder.write("GOLFDATA", control_record("01/05/93") + encode_player(smith));
  maintain({"NOBODY", "END", "8"});
  // Without the date, the heading is the title after 14 spaces.
  EXPECT_EQ(folder.read("GOLFPOST"), "  \n" + std::string(14, ' ') + "FILE MAINTENANCE\n");
}

}  // namespace
}  // namespace golf::testing
