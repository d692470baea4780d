#include "text/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace golf {
namespace {

struct ColumnCase {
  std::string text;
  int columns;
};

TEST(Utf8, ValidCharactersTakeOneColumnAndOtherBytesOneEach) {
  const ColumnCase cases[] = {
      {"MILLER", 6},
      {"M\xC3\x9CLLER", 6},     // Ü
      {"\xE2\x82\xAC", 1},      // €
      {"\xF0\x9F\x8F\x8C", 1},  // a golfer, four bytes
      {"AB\xC3", 3},            // a lone lead byte
      {"\xC3(", 2},             // a lead byte without its continuation
      {"\x9C", 1},              // a lone continuation byte
      {"\xC0\xAF", 2},          // overlong
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
      {std::string("A\0C", 3), 3},
  };
  for (const ColumnCase& c : cases) EXPECT_EQ(text_columns(c.text), c.columns) << c.text;
}

// C0 and C1 controls, and 127, are what a text must never send anywhere:
// U+009B alone is a whole control sequence introducer on many terminals.
TEST(Utf8, ControlCharactersAreFoundAndBlankedC0AndC1Alike) {
  struct Case {
    std::string text, blanked, shown;
    bool holds;
  };
  for (const Case& c : std::vector<Case>{
           {"PLAIN \xC3\x89", "PLAIN \xC3\x89", "PLAIN \xC3\x89", false},
           {"A\x1b[31m", "A [31m", "A [31m", true},
           {"CSI\xC2\x9B"
            "31m",
            "CSI  31m", "CSI 31m", true},
           {"NEL\xC2\x85X", "NEL  X", "NEL X", true},
           {"NBSP\xC2\xA0X", "NBSP\xC2\xA0X", "NBSP\xC2\xA0X", false},  // printable
           {"DEL\x7F", "DEL ", "DEL ", true},
       }) {
    EXPECT_EQ(holds_control_bytes(c.text), c.holds) << c.text;
    EXPECT_EQ(blank_control_bytes(c.text), c.blanked) << c.text;
    EXPECT_EQ(shown_text(c.text), c.shown) << c.text;
  }
}

// What is kept of a typed answer or a spreadsheet's cell: no control
// character of either kind, every other letter as it is.
TEST(Utf8, ControlCharactersAreDroppedFromWhatIsTyped) {
  EXPECT_EQ(without_control_characters("SM\x1b[31mITH\x7F"), "SM[31mITH");
  EXPECT_EQ(without_control_characters("CSI\xC2\x9B"
                                       "2J\xC2\xA0\xC3\x89"),
            "CSI2J\xC2\xA0\xC3\x89");
}

TEST(Utf8, PrefixNeverCutsACharacter) {
  EXPECT_EQ(utf8_prefix("ABCDEFGHIJKLMNOPQ\xC3\x9C", 18), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(utf8_prefix("ABCDEFGHIJKLMNOP\xC3\x9C", 18), "ABCDEFGHIJKLMNOP\xC3\x9C");
  EXPECT_EQ(utf8_prefix("A\xE2\x82\xAC", 3), "A");
  EXPECT_EQ(utf8_prefix("AB\xC3", 3), "AB\xC3");  // not a character: a byte like any other
  EXPECT_EQ(utf8_prefix("SHORT", 18), "SHORT");
}

}  // namespace
}  // namespace golf
