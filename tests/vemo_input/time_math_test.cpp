// The game clock, the menu cursor, rectangle tests and the random helpers.
#include <gtest/gtest.h>

#include <climits>

#include "Vemo/VemoMath.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "Vemo/VemoTouchEffect.h"
#include "ZrLib/ZrCC/ZrCCLayer.h"

namespace {

// Checks small helpers that mostly work on state shared by the process: one clock layer, one
// last-time stamp, one cursor and one set of touch effects. The clock test is a single sequence in
// which each step builds on the time added before it. Updates of 0.5 and 0.25 bring the clock to
// 0.75, from which the intervals and the effect's end time follow. The cursor and rectangle tests
// are tables of cases, and the random test checks ranges over many draws.
TEST(VemoTime, TheClockIsTheLayersUpdateTimeAndIntervalsAreMeasuredOnIt) {
  auto* layer = new ZrCCLayer();
  VemoTime_CurrentLayer(layer);
  layer->update(0.5f);
  EXPECT_DOUBLE_EQ(VemoTime_GetCurrentTime(), 0.5);
  const double last = VemoTime_LASTTIME_Update();
  EXPECT_DOUBLE_EQ(last, 0.5);
  EXPECT_DOUBLE_EQ(VemoTime_LASTTIME_GetInterval(), 0.0) << "right after the update, in the same frame";
  layer->update(0.25f);
  EXPECT_DOUBLE_EQ(VemoTime_LASTTIME_GetInterval(), 0.25);
  EXPECT_DOUBLE_EQ(VemoTime_GetInterval(0.1), 0.65);

  // Touch effects expire once the clock is past their end.
  VemoTouch_Ani_Initialize();
  VemoTouch_Ani_Add(10, 10, 40, 40, 0.2);  // period 0.3 s
  // The effect was added at 0.75 with a period of 0.2 * 1.5 = 0.3, so it ends at 1.05. This update
  // brings the clock to that end, and the next 0.01 takes it past.
  layer->update(0.3f);
  VemoTouch_Ani_Process();
  EXPECT_EQ(VemoTouch_Ani_ActiveCount(), 1) << "at the end time exactly it still runs";
  layer->update(0.01f);
  VemoTouch_Ani_Process();
  EXPECT_EQ(VemoTouch_Ani_ActiveCount(), 0);

  // The begin of a touch stamps the clock.
  VemoTouch_Begin(ZrTemplatePoint2D<float>(1.0f, 1.0f));
  EXPECT_DOUBLE_EQ(VemoTouch_GetTouchTime(), VemoTime_GetCurrentTime());
  auto* other = new ZrCCLayer();
  VemoTime_ForgetLayer(other);
  EXPECT_DOUBLE_EQ(VemoTime_GetCurrentTime(), layer->AccumulatedTime()) << "only the clock layer is forgotten";
  // Forget the layer before releasing it below, so that the clock holds no pointer to a layer that
  // may be gone.
  VemoTime_ForgetLayer(layer);
  EXPECT_DOUBLE_EQ(VemoTime_GetCurrentTime(), 0.0) << "a forgotten clock layer is never read";
  other->release();
  layer->release();
}

struct CursorCase {
  // Both ends are positions the cursor can take.
  int min, max, value;
  bool wrap;
  int delta;
  int expected;
};

class Cursor : public ::testing::TestWithParam<CursorCase> {};

// Wrapping drops the overshoot instead of carrying it round: from 1, a move of -3 reaches -2 and
// lands on 5, where modulo arithmetic would give 4. Without wrap, 4 + 3 = 7 stops at 5.
TEST_P(Cursor, MovesWrapToTheOtherEndOrClamp) {
  const CursorCase c = GetParam();
  VemoCursor_Set(c.min, c.max, c.value, c.wrap);
  VemoCursor_Move(c.delta);
  EXPECT_EQ(VemoCursor_Get(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, Cursor,
                         ::testing::Values(CursorCase{0, 5, 0, true, -1, 5}, CursorCase{0, 5, 5, true, 1, 0},
                                           CursorCase{0, 5, 1, true, -3, 5}, CursorCase{0, 5, 2, true, 2, 4},
                                           CursorCase{0, 5, 0, false, -1, 0}, CursorCase{0, 5, 4, false, 3, 5},
                                           CursorCase{0, 5, 3, false, -1, 2}));

struct HitCase {
  int x, y, w, h, px, py;
  bool inside;
};

class Hit : public ::testing::TestWithParam<HitCase> {};

// The left and top edges are inside, the right and bottom edges outside. Both forms of the check,
// plain numbers and rectangle with point, must agree on every case.
TEST_P(Hit, ContainmentIsHalfOpen) {
  const HitCase c = GetParam();
  EXPECT_EQ(VemoMath_TouchCheckSuccess(c.x, c.y, c.w, c.h, c.px, c.py), c.inside);
  VemoRect r;
  VemoRect_Set(&r, c.x, c.y, c.w, c.h);
  const int point[2] = {c.px, c.py};
  EXPECT_EQ(VemoMath_TouchCheckSuccessP(&r, point), c.inside);
}

// A rectangle of width 0 holds nothing, not even its own left edge. In the last case x + w does
// not fit in an int, yet the point is only 4 to the right of x and so inside the width of 10.
INSTANTIATE_TEST_SUITE_P(Points, Hit,
                         ::testing::Values(HitCase{0, 0, 10, 10, 10, 5, false}, HitCase{0, 0, 10, 10, 0, 0, true},
                                           HitCase{0, 0, 10, 10, 9, 9, true}, HitCase{0, 0, 10, 10, 5, 10, false},
                                           HitCase{5, 5, 0, 10, 5, 6, false},
                                           HitCase{INT_MAX - 5, 0, 10, 10, INT_MAX - 1, 1, true}));

// Edges are half-open here too: a rectangle from 0 with width 10 ends before 10, so a neighbour
// starting at 10 is clear of it, while one starting at 9, 9 shares a single pixel.
TEST(VemoMath, RectanglesThatOnlyTouchDoNotCrash) {
  EXPECT_FALSE(VemoMath_CheckRectCrash(0, 0, 10, 10, 10, 0, 10, 10));
  EXPECT_TRUE(VemoMath_CheckRectCrash(0, 0, 10, 10, 9, 9, 10, 10));
  EXPECT_FALSE(VemoMath_CheckRectCrash(0, 0, 10, 10, 0, 10, 10, 10));
}

TEST(VemoMath, AbsoluteValues) {
  EXPECT_EQ(VemoMath_Abs(-7), 7);
  EXPECT_EQ(VemoMath_Abs(7), 7);
  EXPECT_EQ(VemoMath_Abs(INT_MIN), INT_MIN) << "no positive counterpart: returned unchanged";
  EXPECT_DOUBLE_EQ(VemoMath_Abs_d(-2.5), 2.5);
}

TEST(VemoRandom, RangesIncludeBothEndsAndTheDiceHas101Faces) {
  bool seen[101] = {};
  for (int i = 0; i < 20000; ++i) {
    const int d = VemoRandom_GetDice100();
    // These two asserts also guard the write to seen, whose last index is 100.
    ASSERT_GE(d, 0);
    ASSERT_LE(d, 100);
    seen[d] = true;
    // The bounds are passed larger first on purpose: either order has to give 3 to 7.
    const int r = VemoRandom_GetRandom(7, 3);
    ASSERT_GE(r, 3);
    ASSERT_LE(r, 7);
  }
  // With 20000 rolls over 101 faces, an even die shows each face about 198 times, so a missing
  // face points to the range and not to chance.
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(VemoRandom_GetRandom(5, 5), 5);
}

}  // namespace
