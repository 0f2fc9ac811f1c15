#include "engine/finger_ids.h"
#include "engine/web/frame_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::FingerIds;
using engine::web::FrameSteps;

constexpr double kStep = FrameSteps::kStepSeconds;

// Animation frames at a display's rate, each one off by a repeating jitter pattern (seconds).
struct DisplayCase {
  const char* name;
  double interval;              // seconds between frames
  std::vector<double> jitter;   // added to each frame's time in turn
  int frames;
  int min_steps_per_frame;      // after the first frame
  int max_steps_per_frame;
};

class FrameStepsOnDisplays : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(FrameStepsOnDisplays, StepsFollowRealTimeWithoutDrift) {
  const DisplayCase& c = GetParam();
  FrameSteps steps;
  const double start = 1000.0;
  EXPECT_EQ(steps.Advance(start), 0) << "the first frame owes nothing";
  int total = 0;
  int fewest = 1 << 30;
  int most = 0;
  for (int i = 1; i <= c.frames; ++i) {
    const double now = start + i * c.interval + c.jitter[static_cast<size_t>(i) % c.jitter.size()];
    const int n = steps.Advance(now);
    total += n;
    fewest = std::min(fewest, n);
    most = std::max(most, n);
  }
  EXPECT_GE(fewest, c.min_steps_per_frame);
  EXPECT_LE(most, c.max_steps_per_frame);
  // Game time keeps up with real time to within one step.
  const double real = c.frames * c.interval;
  EXPECT_LE(std::fabs(total * kStep - real), kStep + 1e-9) << total << " steps for " << real << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FrameStepsOnDisplays,
    ::testing::Values(
        // A 60 Hz display whose frames wobble by a millisecond takes exactly one step a frame.
        DisplayCase{"Jittery60Hz", 1.0 / 60.0, {0.0, 0.0009, -0.0009, 0.0004, -0.001}, 600, 1, 1},
        DisplayCase{"Steady60Hz", 1.0 / 60.0, {0.0}, 600, 1, 1},
        DisplayCase{"Display120Hz", 1.0 / 120.0, {0.0, 0.0003}, 600, 0, 1},
        DisplayCase{"Display30Hz", 1.0 / 30.0, {0.0}, 300, 2, 2},
        DisplayCase{"Display144Hz", 1.0 / 144.0, {0.0}, 720, 0, 1}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(FrameStepsTest, AStallCatchesUpAFewStepsAndLetsTheRestGo) {
  FrameSteps steps;
  steps.Advance(0.0);
  EXPECT_EQ(steps.Advance(2.0), FrameSteps::kMaxCatchUpSteps);
  // The next ordinary frame owes one step, not the 115 the stall would have asked for.
  EXPECT_EQ(steps.Advance(2.0 + kStep), 1);
}

TEST(FrameStepsTest, AClockGoingBackOwesNothing) {
  FrameSteps steps;
  steps.Advance(10.0);
  EXPECT_EQ(steps.Advance(9.0), 0);
  EXPECT_EQ(steps.Advance(9.0 + kStep), 1) << "time is owed again from the earlier reading on";
}

TEST(FrameStepsTest, StartForgetsTheTimeAway) {
  FrameSteps steps;
  steps.Advance(0.0);
  EXPECT_EQ(steps.Advance(kStep * 0.5), 0);
  steps.Start(100.0);  // back from the background
  EXPECT_EQ(steps.Advance(100.0 + kStep * 0.5), 0) << "the part step from before was dropped";
  EXPECT_EQ(steps.Advance(100.0 + kStep), 1);
}

TEST(FingerIdsTest, EachFingerGetsTheLowestFreeIdAndKeepsIt) {
  FingerIds ids;
  const long left = 7001, right = 7002, third = 7003;
  EXPECT_EQ(ids.Begin(left), 1);
  EXPECT_EQ(ids.Begin(right), 2);
  EXPECT_EQ(ids.Find(left), 1);
  EXPECT_EQ(ids.Find(right), 2);
  EXPECT_EQ(ids.Begin(left), 1) << "a finger reported down again keeps its id";
  EXPECT_EQ(ids.End(left), 1);
  EXPECT_EQ(ids.Find(left), FingerIds::kNone);
  EXPECT_EQ(ids.Begin(third), 1) << "the freed id is taken again";
  EXPECT_EQ(ids.End(right), 2);
  EXPECT_EQ(ids.End(third), 1);
  EXPECT_TRUE(ids.empty());
}

TEST(FingerIdsTest, UnknownFingersHaveNoId) {
  FingerIds ids;
  EXPECT_EQ(ids.Find(42), FingerIds::kNone);
  EXPECT_EQ(ids.End(42), FingerIds::kNone);
  ids.Begin(42);
  EXPECT_NE(ids.Begin(43), FingerIds::kMouseTouchId) << "fingers never take the mouse's touch";
}

}  // namespace
