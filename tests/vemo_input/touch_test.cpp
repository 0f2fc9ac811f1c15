// The one touch the screens read: its state machine as a table of event sequences, the hit
// test, and the touch effects' bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vemo/VemoTouch.h"
#include "Vemo/VemoTouchEffect.h"

namespace {

// Drives the process-wide touch with begin, move, end and cancel events and reads back its state,
// action and four points. The tables are written in screen points with y downward, while the touch
// functions take engine points with y upward, so y is flipped against this height on the way in
// and the game flips it back. The hit test and the effect slots are checked through the same
// global state, so each test first sets the part it reads.
constexpr float kScreenHeight = 320.0f;

// One event: b(egin), m(oved), e(nded), c(anceled), i(nitialize), at a screen point.
struct Step {
  char kind;
  int x, y;
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
  // As the cases show: 0 no touch, 1 begun, 2 moved, 3 ended, 4 canceled.
  int state;
  // 1 once the touch has moved, 2 while it has not; a begin sets it back to 2.
  int action;
  // A begin sets all four points. Each later event that is accepted copies current to last and
  // then stores its own point in current; an end or a cancel stores it in end as well.
  int touch[2], last[2], current[2], end[2];
};

// A step at y 20 is sent as 320 - 20 = 300, which the game turns back into 20.
void Apply(const Step& s) {
  const ZrTemplatePoint2D<float> p(static_cast<float>(s.x), kScreenHeight - static_cast<float>(s.y));
  switch (s.kind) {
    case 'b': VemoTouch_Begin(p); break;
    case 'm': VemoTouch_Moved(p); break;
    case 'e': VemoTouch_Ended(p); break;
    case 'c': VemoTouch_Canceled(p); break;
    case 'i': VemoTouch_Initalize(); break;
  }
}

class TouchSequence : public ::testing::TestWithParam<Sequence> {
 protected:
  // VemoTouch_Initalize clears the state but keeps the action and points, so it cannot undo an
  // earlier test alone. The tap comes first to set every point to 0, 0 and the action to 2.
  void SetUp() override {
    // A known start: a finished tap at the origin, then no touch.
    VemoTouch_Begin(ZrTemplatePoint2D<float>(0.0f, kScreenHeight));
    VemoTouch_Ended(ZrTemplatePoint2D<float>(0.0f, kScreenHeight));
    VemoTouch_Initalize();
  }
};

TEST_P(TouchSequence, EndsInTheExpectedStateActionAndPoints) {
  const Sequence& c = GetParam();
  for (const Step& s : c.steps) Apply(s);
  int p[2];
  EXPECT_EQ(VemoTouch_GetState(), c.state);
  EXPECT_EQ(VemoTouch_GetAction(), c.action);
  VemoTouch_GetTouchPoint(p);
  EXPECT_EQ(p[0], c.touch[0]);
  EXPECT_EQ(p[1], c.touch[1]);
  VemoTouch_GetLastPoint(p);
  EXPECT_EQ(p[0], c.last[0]);
  EXPECT_EQ(p[1], c.last[1]);
  VemoTouch_GetCurrentPoint(p);
  EXPECT_EQ(p[0], c.current[0]);
  EXPECT_EQ(p[1], c.current[1]);
  VemoTouch_GetEndPoint(p);
  EXPECT_EQ(p[0], c.end[0]);
  EXPECT_EQ(p[1], c.end[1]);
}

// In Drag the moves take current from 10,20 to 30,20 and then 50,25. The end at 60,25 pushes 50,25
// into last and fills current and end, while the action stays 1 from the moves.
INSTANTIATE_TEST_SUITE_P(
    Events, TouchSequence,
    ::testing::Values(
        Sequence{"Begin", {{'b', 10, 20}}, 1, 2, {10, 20}, {10, 20}, {10, 20}, {10, 20}},
        Sequence{"TapWithoutMove", {{'b', 10, 20}, {'e', 12, 22}}, 3, 2, {10, 20}, {10, 20}, {12, 22}, {12, 22}},
        Sequence{"Drag", {{'b', 10, 20}, {'m', 30, 20}, {'m', 50, 25}, {'e', 60, 25}},
                 3, 1, {10, 20}, {50, 25}, {60, 25}, {60, 25}},
        Sequence{"MovingKeepsTheEndPoint", {{'b', 10, 20}, {'m', 30, 40}}, 2, 1, {10, 20}, {10, 20}, {30, 40}, {10, 20}},
        Sequence{"MoveWithNoTouchIsIgnored", {{'m', 30, 40}}, 0, 2, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        Sequence{"EndAfterEndIsIgnored", {{'b', 10, 20}, {'e', 12, 22}, {'e', 90, 90}, {'m', 80, 80}},
                 3, 2, {10, 20}, {10, 20}, {12, 22}, {12, 22}},
        Sequence{"CancelWithNoTouchStillCancels", {{'c', 5, 6}}, 4, 2, {0, 0}, {0, 0}, {5, 6}, {5, 6}},
        Sequence{"MoveAfterCancelMovesAgain", {{'b', 10, 20}, {'c', 11, 21}, {'m', 40, 40}},
                 2, 1, {10, 20}, {11, 21}, {40, 40}, {11, 21}},
        Sequence{"InitializeKeepsTheActionAndPoints", {{'b', 10, 20}, {'m', 30, 20}, {'i', 0, 0}},
                 0, 1, {10, 20}, {10, 20}, {30, 20}, {10, 20}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// The flip comes before the cut: 320 - 200.2 = 119.8 becomes 119. Cutting 200.2 to 200 first, or
// rounding the result, would give 120.
TEST(TouchPoints, EnginePointsAreTruncatedIntoScreenPoints) {
  VemoTouch_Begin(ZrTemplatePoint2D<float>(100.7f, 200.2f));
  int p[2];
  VemoTouch_GetTouchPoint(p);
  EXPECT_EQ(p[0], 100);
  EXPECT_EQ(p[1], 119);
}

TEST(TouchCheck, FindsTheFirstRectangleHoldingTheBeginPoint) {
  const VemoRect rects[] = {{0, 0, 50, 50}, {40, 40, 50, 50}, {100, 100, 10, 10}};
  // Begins a new touch at the screen point for every query, because the check reads the stored
  // begin point.
  auto at = [&](int x, int y, int count) {
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(x), kScreenHeight - y));
    return VemoTouch_CheckTouch(count, rects);
  };
  EXPECT_EQ(at(45, 45, 3), 0) << "overlapping rectangles: the lower index wins";
  EXPECT_EQ(at(60, 60, 3), 1);
  EXPECT_EQ(at(110, 105, 3), -1) << "the right edge is outside";
  EXPECT_EQ(at(105, 110, 3), -1) << "the bottom edge is outside";
  EXPECT_EQ(at(100, 100, 3), 2) << "the top left corner is inside";
  EXPECT_EQ(at(10, 10, 0), -1) << "no rectangles";
  // The test uses the begin point, not where the touch went.
  VemoTouch_Begin(ZrTemplatePoint2D<float>(10.0f, kScreenHeight - 10.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(105.0f, kScreenHeight - 105.0f));
  // The touch is now at 105, 105, inside rectangle 2, but it began at 10, 10, inside rectangle 0.
  EXPECT_EQ(VemoTouch_CheckTouch(3, rects), 0);
}

TEST(TouchEffects, TenSlotsFillInOrderAndAnEleventhIsDropped) {
  using namespace vemo_touch_effect;
  VemoTouch_Ani_Initialize();
  // One add more than there are slots. Each x differs by one, so a slot's left edge tells which
  // add filled it.
  for (int i = 0; i < kSlotCount + 1; ++i) VemoTouch_Ani_Add(100 + i, 50, 41, 20, 0.4);
  EXPECT_EQ(VemoTouch_Ani_ActiveCount(), kSlotCount);
  const Slot& first = g_slots[0];
  EXPECT_EQ(first.left, 100 - 20) << "integer half of 41";
  EXPECT_EQ(first.top, 50 - 10);
  // The scale divides the full 41 by 40 as a double, while the left edge above uses the integer
  // half, 20.
  EXPECT_DOUBLE_EQ(first.scaleX, 41 / 40.0);
  EXPECT_DOUBLE_EQ(first.scaleY, 0.5);
  EXPECT_EQ(first.frameCount, 4);
  EXPECT_DOUBLE_EQ(first.period, 0.4 * 1.5);
  EXPECT_DOUBLE_EQ(first.endTime, first.startTime + first.period);
  // The last slot still holds the tenth add, x 109; the eleventh, x 110, replaced nothing.
  EXPECT_EQ(g_slots[9].left, 109 - 20);
  VemoTouch_Ani_Initialize();
  EXPECT_EQ(VemoTouch_Ani_ActiveCount(), 0);
}

}  // namespace
