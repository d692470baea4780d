// Stored texts across the whole program: UTF-8 names keep their columns and
// are never cut inside a letter; zero bytes show as blanks but stay zero
// bytes for comparisons and copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/course.h"
#include "support/records.h"
#include "support/session.h"

namespace golf::testing {
namespace {

using ::testing::HasSubstr;

const std::string kUmlaut = "\xC3\x9C";  // Ü, two bytes, one column

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

struct SeasonOutput {
  std::string screen;
  std::string printer;
  std::string log;
};

// A posting day, the report run, the player list, the printed history, a
// name search, the history listing and a maintenance visit for `name`.
SeasonOutput season_for(const std::string& name) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({{.name = name, .handicap = 7}, {.name = "JONES"}}));
  folder.write("GOLFCLUB", club_record());
  std::vector<std::string> lines = {"1", "01/05/93", name, "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  for (const char* line : {"Y", "1", "END", "3", "9", "N", "6", "7", "M", "END", "10"})
    lines.push_back(line);
  for (const std::string& line : {name, std::string("END"), std::string("4"), name})
    lines.push_back(line);
  for (const char* line : {"1", "", "", "", "", "", "", "", "", "", "", "4", "END", "8"})
    lines.push_back(line);
  SessionResult run = run_session(folder, lines);
  return {run.screen, folder.read("LPT1.TXT"), folder.read("GOLFPOST")};
}

TEST(TextFields, EachUtf8CharacterTakesOneColumnEverywhere) {
  // MILLER lays out as every other test shows; MÜLLER must lay out the same,
  // letter for letter, on the screen, on paper and in the log.
  SeasonOutput plain = season_for("MILLER");
  SeasonOutput accented = season_for("M" + kUmlaut + "LLER");
  EXPECT_EQ(replace_all(accented.screen, kUmlaut, "I"), plain.screen);
  EXPECT_EQ(replace_all(accented.printer, kUmlaut, "I"), plain.printer);
  EXPECT_EQ(replace_all(accented.log, kUmlaut, "I"), plain.log);
  EXPECT_THAT(accented.screen,
              HasSubstr("IS M" + kUmlaut + "LLER" + std::string(12, ' ') + "THE PLAYER"));
}

TEST(TextFields, ATypedNameIsNeverCutInsideACharacter) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({}));
  const std::string cut = "ABCDEFGHIJKLMNOPQ" + kUmlaut;  // 19 bytes: the Ü does not fit
  const std::string fits = "ABCDEFGHIJKLMNOP" + kUmlaut;  // 18 bytes
  SessionResult run = run_session(folder, {"5", cut, "0", fits, "0", cut, "END", "8"});
  std::string data = folder.read("GOLFDATA");
  EXPECT_EQ(decode_player(data, 2).name, "ABCDEFGHIJKLMNOPQ ");
  EXPECT_EQ(decode_player(data, 3).name, fits);
  EXPECT_THAT(run.screen, HasSubstr("ABCDEFGHIJKLMNOPQ  ALREADY ON FILE\n"));
}

TEST(TextFields, ZeroBytesShowAsBlanksButCompareAndCopyAsStored) {
  TempFolder folder;
  std::string name("A\0C", 3);
  folder.write("GOLFDATA", player_file({{.name = name}}));
  SessionResult run =
      run_session(folder, {"10", "A C", "END", "7", "A C", "A", "END", "12", "A C", "END", "8"});
  EXPECT_THAT(run.screen, HasSubstr("A C NOT ON FILE\n"));
  const std::string search = "SEARCH... ENTER 1ST FEW CHAR OF NAME OR END ? \n";
  EXPECT_THAT(run.screen, HasSubstr(search + "** END LIST **\n\n" + search + padded("A C", 18) +
                                    "  ** END LIST **\n"));
  EXPECT_NE(run.screen.find("A C NOT ON FILE\n"), run.screen.rfind("A C NOT ON FILE\n"));  // twice
  EXPECT_EQ(decode_player(folder.read("GOLFDATA"), 2).name, padded(name, 18));
}

TEST(TextFields, AClubNameCopiedIntoTheHistoryKeepsItsZeroBytes) {
  TempFolder folder;
  folder.write("GOLFDATA", player_file({{.name = "SMITH"}}));
  folder.write("GOLFCLUB", club_record().substr(0, 11) + std::string(7, '\0'));
  std::vector<std::string> lines = {"1", "01/05/93", "SMITH", "Y"};
  lines.insert(lines.end(), kExampleStrokes.begin(), kExampleStrokes.end());
  for (const char* line : {"Y", "0", "END", "10", "SMITH", "END", "8"}) lines.push_back(line);
  SessionResult run = run_session(folder, lines);
  std::string club = "PINE VALLEY" + std::string(7, '\0') + "  ";
  EXPECT_EQ(folder.read("GOLFHIST").substr(8, 20), club);
  EXPECT_THAT(run.screen, HasSubstr("01/05/93  PINE VALLEY" + std::string(12, ' ') + "95 \n"));
}

}  // namespace
}  // namespace golf::testing
