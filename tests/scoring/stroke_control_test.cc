#include "scoring/stroke_control.h"

#include <gtest/gtest.h>

namespace golf {
namespace {

constexpr HoleValues kFirstExample = {2, 3, 1, 0, 4, 2, 0, 1, 2, 0, 1, 3, 0, 0, 1, 2, 0, 1};
constexpr HoleValues kSecondExample = {1, 0, 5, 1, 0, 2, 3, 1, 0, 1, 2, 4, 1, 0, 2, 1, 1, 0};

TEST(StrokeControl, WorkedExamples) {
  EXPECT_EQ(apply_stroke_control(3, kFirstExample), 8);
  EXPECT_EQ(apply_stroke_control(20, kSecondExample), 4);
  EXPECT_EQ(apply_stroke_control(0, kSecondExample), 12);
  EXPECT_EQ(apply_stroke_control(-2, kSecondExample), 12);
  EXPECT_EQ(apply_stroke_control(NO_SCORE, kSecondExample), 0);
}

HoleValues all(int16_t value) {
  HoleValues holes;
  holes.fill(value);
  return holes;
}

TEST(StrokeControl, BandEdges) {
  // Every hole 6 over par: the cap each band leaves shows in the adjustment.
  EXPECT_EQ(apply_stroke_control(0, all(6)), 18 * 5);  // capped at 1
  EXPECT_EQ(apply_stroke_control(-2, all(6)), 18 * 5);
  EXPECT_EQ(apply_stroke_control(18, all(6)), 18 * 4);      // capped at 2
  EXPECT_EQ(apply_stroke_control(19, all(6)), 3 + 17 * 4);  // first at 3, the rest at 2
  EXPECT_EQ(apply_stroke_control(36, all(6)), 18 * 3);      // capped at 3
  EXPECT_EQ(apply_stroke_control(37, all(6)), 2 + 17 * 3);  // first at 4, the rest at 3
  EXPECT_EQ(apply_stroke_control(54, all(6)), 18 * 2);      // capped at 4
  EXPECT_EQ(apply_stroke_control(1, all(6)), 4 + 17 * 5);   // first at 2, the rest at 1
}

TEST(StrokeControl, AHoleExactlyAtTheCapUsesUpAnAllowance) {
  HoleValues holes{};
  holes[0] = 2;  // at the cap: adds nothing, uses the only allowance
  holes[1] = 4;
  EXPECT_EQ(apply_stroke_control(1, holes), 3);  // 4 - 2 + 1
  holes[0] = 1;
  EXPECT_EQ(apply_stroke_control(1, holes), 2);  // 4 - 2
}

TEST(StrokeControl, HoleOrderMattersAndLowRoundsAreUntouched) {
  HoleValues early{}, late{};
  early[0] = 5, early[1] = 3;
  late[0] = 3, late[1] = 5;
  EXPECT_EQ(apply_stroke_control(19, early), 2 + 1);
  EXPECT_EQ(apply_stroke_control(19, late), 0 + 3);
  EXPECT_EQ(apply_stroke_control(5, all(1)), 0);
  EXPECT_EQ(apply_stroke_control(5, all(-2)), 0);
}

}  // namespace
}  // namespace golf
