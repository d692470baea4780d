#include "text/utf8.h"

#include <gtest/gtest.h>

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

TEST(Utf8, PrefixNeverCutsACharacter) {
  EXPECT_EQ(utf8_prefix("ABCDEFGHIJKLMNOPQ\xC3\x9C", 18), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(utf8_prefix("ABCDEFGHIJKLMNOP\xC3\x9C", 18), "ABCDEFGHIJKLMNOP\xC3\x9C");
  EXPECT_EQ(utf8_prefix("A\xE2\x82\xAC", 3), "A");
  EXPECT_EQ(utf8_prefix("AB\xC3", 3), "AB\xC3");  // not a character: a byte like any other
  EXPECT_EQ(utf8_prefix("SHORT", 18), "SHORT");
}

}  // namespace
}  // namespace golf
