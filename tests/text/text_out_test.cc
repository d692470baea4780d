#include "text/text_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/text_file.h"
#include "support/temp_folder.h"

namespace golf {
namespace {

class Captured : public TextOut {
 public:
  explicit Captured(int width = 0) : TextOut(width) {}
  std::string bytes;

 protected:
  void emit(std::string_view s) override { bytes.append(s); }
};

TEST(TextOut, ZonesBeginEvery14Columns) {
  Captured out;
  out.zone().text("A");  // at column 1: the next zone is 15
  out.end_line();
  out.text(std::string(18, 'D')).zone().text("B").end_line();
  out.text(std::string(14, 'x')).zone().text("C").end_line();  // at column 15 exactly: 29
  EXPECT_EQ(out.bytes, std::string(14, ' ') + "A\n" + std::string(18, 'D') + std::string(10, ' ') +
                           "B\n" + std::string(14, 'x') + std::string(14, ' ') + "C\n");
}

TEST(TextOut, ColumnMovesOnOrToTheNextLine) {
  Captured out;
  out.column(20).text("NEW ").end_line();
  out.text("ABC").column(3).text("X").end_line();  // past column 3: next line
  out.text("AB").column(3).text("Y").end_line();   // at column 3: stays
  EXPECT_EQ(out.bytes, std::string(19, ' ') + "NEW \nABC\n  X\nABY\n");
}

TEST(TextOut, NumbersInPlainAndPictureForm) {
  Captured out;
  out.number(7).number(-3).picture("####", 18).end_line();
  EXPECT_EQ(out.bytes, " 7 -3   18\n");
}

TEST(TextOut, StoredFieldsKeepTheirColumns) {
  Captured out;
  const std::string muller = "M\xC3\x9CLLER" + std::string(11, ' ');  // 18 bytes
  out.field(muller).text("|").end_line();
  out.field(muller, 10).column(12).text("|").end_line();
  out.field("TOTAL", 10).text("|").end_line();
  out.field("ABCDEFGHI\xC3\x9CJ", 10).text("|").end_line();  // the Ü does not fit in 10
  out.field(std::string("A\0C", 3)).text("|").end_line();
  EXPECT_EQ(out.bytes, "M\xC3\x9CLLER" + std::string(12, ' ') + "|\n" +     //
                           "M\xC3\x9CLLER" + std::string(5, ' ') + "|\n" +  //
                           "TOTAL     |\nABCDEFGHI |\nA C|\n");
}

// The 10-column names of the season averages and the round robin count
// characters, never bytes: ΠΑΠΑΔΟΠΟΥ keeps its nine letters, ŻÓŁKIEWSKA its
// ten, plain ASCII lays out as ever, and what follows stays in line.
TEST(TextOut, NamesCutToTenColumnsCountCharacters) {
  Captured out;
  for (std::string name :
       {std::string("\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F"
                    "\xCE\xA0\xCE\x9F\xCE\xA5"),
        std::string("\xC5\xBB\xC3\x93\xC5\x81KIEWSKA") + "   ",
        std::string("SMITH") + std::string(13, ' '), std::string("ABCDEFGHIJKLMNOPQR")})
    out.cut_field(name, 10).text("|").end_line();
  EXPECT_EQ(out.bytes,
            "\xCE\xA0\xCE\x91\xCE\xA0\xCE\x91\xCE\x94\xCE\x9F\xCE\xA0\xCE\x9F\xCE\xA5 |\n"
            "\xC5\xBB\xC3\x93\xC5\x81KIEWSKA|\n"
            "SMITH     |\n"
            "ABCDEFGHIJ|\n");
}

// The fast path for plain ASCII lays out exactly as the character-by-
// character path: same bytes, same columns, same wrapping at the width.
TEST(TextOut, PlainTextFastPathMatchesTheReference) {
  const std::vector<std::string> pieces = {
      "SMITH", "", " 12 ", std::string(40, 'x'), "RABBIT/SKIN SHEET ", std::string(131, 'y'), "~!"};
  for (int width : {0, 132, 20}) {
    Captured fast(width);
    Captured reference(width);
    for (const std::string& piece : pieces) {
      fast.text(piece).zone();
      reference.text_by_characters(piece).zone();
    }
    fast.end_line();
    reference.end_line();
    EXPECT_EQ(fast.bytes, reference.bytes) << "width " << width;
  }
}

TEST(Printer, LinesReachingColumn133ContinueOnTheNextLine) {
  testing::TempFolder folder;
  {
    TextFile printer(folder.file("LPT1.TXT"), 132);
    printer.text(std::string(132, 'a')).text("b").end_line();
    printer.text(std::string(132, 'c')).end_line();
    printer.text(std::string(131, 'd')).text("\xC3\x9C\xC3\x9C").end_line();
  }
  EXPECT_EQ(folder.read("LPT1.TXT"), std::string(132, 'a') + "\nb\n" + std::string(132, 'c') +
                                         "\n" + std::string(131, 'd') + "\xC3\x9C\n\xC3\x9C\n");
}

TEST(Printer, IsCreatedOnFirstUseAndAppendedTo) {
  testing::TempFolder folder;
  {
    TextFile printer(folder.file("LPT1.TXT"), 132);
    EXPECT_FALSE(folder.exists("LPT1.TXT"));
    printer.text("one").end_line();
    // Each finished line is handed to the system at once.
    EXPECT_EQ(folder.read("LPT1.TXT"), "one\n");
  }
  {
    TextFile printer(folder.file("LPT1.TXT"), 132);
    printer.text("two").end_line();
  }
  EXPECT_EQ(folder.read("LPT1.TXT"), "one\ntwo\n");
}

}  // namespace
}  // namespace golf
