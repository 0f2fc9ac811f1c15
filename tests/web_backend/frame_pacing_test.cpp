#include "engine/finger_ids.h"
#include "engine/web/frame_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::FingerIds;
using engine::web::FrameSteps;

constexpr double kStep = FrameSteps::kStepSeconds;

// A display's animation frames: the first one late by `first_late`, every later one late
// by a pseudo-random 0 to `jitter` seconds after its refresh (the same series every run).
struct Display {
  double hz;
  double first_late;
  double jitter;
};

std::vector<int> StepsOn(const Display& d, int frames) {
  FrameSteps steps;
  const double start = 1000.0;
  std::uint32_t seed = 12345u;
  auto lateness = [&seed](double most) {
    seed = seed * 1103515245u + 12345u;
    return most * static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
  };
  EXPECT_EQ(steps.Advance(start + d.first_late), 0) << "the first frame owes nothing";
  std::vector<int> taken;
  for (int i = 1; i <= frames; ++i) taken.push_back(steps.Advance(start + i / d.hz + lateness(d.jitter)));
  return taken;
}

// The longest run of frames in a row that took `n` steps.
int LongestRun(const std::vector<int>& taken, int n) {
  int longest = 0;
  int run = 0;
  for (int t : taken) {
    run = t == n ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// What a display's frames may take: each frame `fewer` or `more` steps (the display's time
// rounded down or up), and neither more often in a row than the display's rate asks for.
struct DisplayCase {
  const char* name;
  double hz;
  double jitter;
  int fewer;
  int more;
  int longest_fewer;
  int longest_more;
};

class FrameStepsOnDisplays : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(FrameStepsOnDisplays, InTimeFramesStepAsTheDisplayRuns) {
  const DisplayCase& c = GetParam();
  constexpr int kFrames = 1200;
  for (double first_late : {0.0, 0.003, 0.006}) {
    const std::vector<int> taken = StepsOn({c.hz, first_late, c.jitter}, kFrames);
    SCOPED_TRACE("first frame late by " + std::to_string(first_late) + " s");
    EXPECT_GE(*std::min_element(taken.begin(), taken.end()), c.fewer);
    EXPECT_LE(*std::max_element(taken.begin(), taken.end()), c.more);
    if (c.fewer != c.more) {
      EXPECT_LE(LongestRun(taken, c.fewer), c.longest_fewer);
      EXPECT_LE(LongestRun(taken, c.more), c.longest_more);
    }
    // Game time keeps up with real time.
    int total = 0;
    for (int t : taken) total += t;
    const double real = kFrames / c.hz;
    EXPECT_LE(std::fabs(total * kStep - real), 2 * kStep) << total << " steps for " << real << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FrameStepsOnDisplays,
    ::testing::Values(
        // 60 Hz: every frame exactly one step, however late the first frame and the rest.
        DisplayCase{"At60HzSteady", 60, 0.0, 1, 1, 0, 0},
        DisplayCase{"At60HzJitter2ms", 60, 0.002, 1, 1, 0, 0},
        DisplayCase{"At60HzJitter4ms", 60, 0.004, 1, 1, 0, 0},
        // 50 Hz: six steps in five frames, never two doubled frames in a row.
        DisplayCase{"At50HzSteady", 50, 0.0, 1, 2, 4, 1},
        DisplayCase{"At50HzJitter4ms", 50, 0.004, 1, 2, 6, 1},
        // 75 Hz: four steps in five frames, never two frames without a step in a row.
        DisplayCase{"At75HzSteady", 75, 0.0, 0, 1, 1, 4},
        DisplayCase{"At75HzJitter4ms", 75, 0.004, 0, 1, 1, 6},
        // 90 Hz: two steps in three frames.
        DisplayCase{"At90HzSteady", 90, 0.0, 0, 1, 1, 2},
        DisplayCase{"At90HzJitter4ms", 90, 0.004, 0, 1, 1, 3},
        // 120 Hz: a step every second frame; with 4 ms of jitter (half a frame) a pair may slip.
        DisplayCase{"At120HzSteady", 120, 0.0, 0, 1, 1, 1},
        DisplayCase{"At120HzJitter2ms", 120, 0.002, 0, 1, 1, 1},
        DisplayCase{"At120HzJitter4ms", 120, 0.004, 0, 1, 2, 2},
        // 144 Hz: five steps in twelve frames, never two steps in a row while the jitter is small.
        DisplayCase{"At144HzSteady", 144, 0.0, 0, 1, 2, 1},
        DisplayCase{"At144HzJitter2ms", 144, 0.002, 0, 1, 2, 1},
        DisplayCase{"At144HzJitter4ms", 144, 0.004, 0, 1, 2, 2}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(FrameStepsTest, ADisplayNearSixtyHertzStepsOnceAFrame) {
  for (double hz : {59.4, 59.94, 60.6}) {
    const std::vector<int> taken = StepsOn({hz, 0.003, 0.004}, 2000);
    EXPECT_EQ(LongestRun(taken, 1), static_cast<int>(taken.size())) << hz << " Hz";
  }
}

TEST(FrameStepsTest, ASkippedRefreshTakesTwoSteps) {
  FrameSteps steps;
  steps.Advance(5.0);
  EXPECT_EQ(steps.Advance(5.0 + kStep), 1);
  EXPECT_EQ(steps.Advance(5.0 + 3 * kStep), 2) << "a frame two refreshes late catches up";
  EXPECT_EQ(steps.Advance(5.0 + 4 * kStep), 1);
}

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
  EXPECT_EQ(steps.Advance(kStep * 0.4), 0) << "less than half a step is not yet owed";
  steps.Start(100.0);  // back from the background
  EXPECT_EQ(steps.Advance(100.0 + kStep * 0.4), 0) << "the part step from before was dropped";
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
