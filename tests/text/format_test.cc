/*
 * Checks the number helpers of text/format.h against fixed results. It covers the plain form, '#'
 * picture masks with an optional decimal point, half-even rounding of a quotient, and reading a
 * typed whole number into the 16-bit range. The picture cases run as one parameterised suite over
 * a table of PictureCase rows.
 */
#include "text/format.h"

#include <gtest/gtest.h>

namespace golf {
namespace {

TEST(PlainForm, SignOrBlankDigitsAndTrailingBlank) {
  EXPECT_EQ(plain_form(7), " 7 ");
  EXPECT_EQ(plain_form(-3), "-3 ");
  EXPECT_EQ(plain_form(0), " 0 ");
  EXPECT_EQ(plain_form(-32768), "-32768 ");
}

// One row of the picture table: the value numerator/denominator, laid out by the mask and compared
// with expected.
struct PictureCase {
  const char* picture;
  int64_t numerator;
  int64_t denominator;
  const char* expected;
};

class PictureForm : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureForm, RightAlignsRoundsAndOverflows) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(picture_form(c.picture, c.numerator, c.denominator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureForm,
    ::testing::Values(PictureCase{"####", 5, 1, "   5"}, PictureCase{"####", -99, 1, " -99"},
                      PictureCase{"####", -2, 1, "  -2"}, PictureCase{"###", 99, 1, " 99"},
                      PictureCase{"###", -99, 1, "-99"}, PictureCase{"###", 1234, 1, "%1234"},
                      PictureCase{"###", -100, 1, "%-100"}, PictureCase{"####", 9999, 1, "9999"},
                      // exact halves round away from zero
                      PictureCase{"##.#", 1, 4, " 0.3"}, PictureCase{"##.#", -1, 4, "-0.3"},
                      PictureCase{"##.#", 3, 20, " 0.2"}, PictureCase{"##.#", -3, 20, "-0.2"},
                      PictureCase{"####", 45, 2, "  23"}, PictureCase{"####", -45, 2, " -23"},
                      // a value rounding to zero has no sign
                      PictureCase{"##.#", -4, 100, " 0.0"}, PictureCase{"##.#", -1, 3, "-0.3"},
                      PictureCase{"##.#", 45, 2, "22.5"}, PictureCase{"##.#", 100, 1, "%100.0"},
                      PictureCase{"##.#", -10, 1, "%-10.0"},
                      PictureCase{"###.#", -999, 10, "-99.9"}, PictureCase{"###.#", 15, 1, " 15.0"},
                      PictureCase{"##.#", 7, -2, "-3.5"}, PictureCase{"#####", 95, 1, "   95"}));

// Here a tie goes to the even neighbour: 45/2 = 22.5 gives 22, 47/2 = 23.5 gives 24, and 10/4 =
// 2.5 gives 2.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(round_half_even(45, 2), 22);
  EXPECT_EQ(round_half_even(47, 2), 24);
  EXPECT_EQ(round_half_even(-45, 2), -22);
  EXPECT_EQ(round_half_even(-47, 2), -24);
  EXPECT_EQ(round_half_even(10, 4), 2);
  EXPECT_EQ(round_half_even(6, 4), 2);
  EXPECT_EQ(round_half_even(14, 4), 4);
  EXPECT_EQ(round_half_even(2, 4), 0);
  EXPECT_EQ(round_half_even(-7, 4), -2);
  EXPECT_EQ(round_half_even(7, -2), -4);
}

// A file of 132*n+66 bytes lies exactly half-way, so the count rounds to whichever of n and n+1 is
// even. With 65 extra bytes the count rounds down; with 67 it rounds up.
TEST(RoundHalfEven, RecordCountsFromFileLengths) {
  for (int n : {4, 5}) {  // even and odd n
    EXPECT_EQ(round_half_even(132 * n, 132), n);
    EXPECT_EQ(round_half_even(132 * n + 65, 132), n);
    EXPECT_EQ(round_half_even(132 * n + 67, 132), n + 1);
    EXPECT_EQ(round_half_even(132 * n + 66, 132), n % 2 == 0 ? n : n + 1);
  }
}

TEST(WholeNumberAnswer, AcceptsSignedNumbersWithinSixteenBits) {
  EXPECT_EQ(parse_whole_number(" 12 "), 12);
  EXPECT_EQ(parse_whole_number(""), 0);
  EXPECT_EQ(parse_whole_number("   "), 0);
  EXPECT_EQ(parse_whole_number("+5"), 5);
  EXPECT_EQ(parse_whole_number("-999"), -999);
  EXPECT_EQ(parse_whole_number("32767"), 32767);
  EXPECT_EQ(parse_whole_number("-32768"), -32768);
  EXPECT_EQ(parse_whole_number("0000000012"), 12);
  for (const char* refused :
       {"12a", "1.5", "40000", "32768", "-32769", "abc", "+", "-", "1 2", "99999999999999999999"})
    EXPECT_EQ(parse_whole_number(refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace golf
