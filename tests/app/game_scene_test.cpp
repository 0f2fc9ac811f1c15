// The game layer's touch queue: events queued as they arrive (from any thread), the 6-point
// move filter, and the per-frame drain that hands each event to the front end in order.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

#include "App/GameScene.h"
#include "Vemo/VemoTouch.h"
#include "engine/file_utils.h"
#include "engine/ref.h"
#include "engine/touch.h"

namespace {

struct Seen {
  int state;
  int action;
  int point[2];
};
std::vector<Seen>* g_seen = nullptr;

void RecordTouch() {
  Seen s{VemoTouch_GetState(), VemoTouch_GetAction(), {0, 0}};
  VemoTouch_GetCurrentPoint(s.point);
  g_seen->push_back(s);
}

constexpr float kStep = 1.0f / 60.0f;
constexpr float kScreenHeight = 320.0f;

class GameSceneLayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The front end keeps its save data in the writable directory.
    char dir[] = "/tmp/minigames-app-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    writableDir() = dir;
    engine::FileUtils::shared()->setWritablePath(dir);
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    std::filesystem::remove_all(writableDir(), ignored);
  }
  static std::string& writableDir() {
    static std::string dir;
    return dir;
  }
  void SetUp() override {
    seen.clear();
    g_seen = &seen;
    layer = new GameSceneLayer();
    layer->FrontEndTouch_Set(&RecordTouch);
  }
  void TearDown() override {
    layer->release();
    engine::DrainAutoreleasePool();  // the frames' pool: what the screens made and let go
    g_seen = nullptr;
  }
  // Screen points (origin top left) to the engine's (origin bottom left).
  static engine::Vec2 At(float x, float y) { return {x, kScreenHeight - y}; }
  std::vector<Seen> seen;
  GameSceneLayer* layer = nullptr;
};

TEST_F(GameSceneLayerTest, ATapBetweenTwoFramesReachesTheFrontEndAsTwoCallsInOneFrame) {
  engine::TouchDispatcher::shared()->touchBegan(0, At(100.0f, 50.0f));
  engine::TouchDispatcher::shared()->touchEnded(0, At(100.0f, 50.0f));
  EXPECT_TRUE(seen.empty()) << "nothing reaches the front end before the frame";
  layer->update(kStep);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].state, VEMOTOUCH_STATE_BEGAN);
  EXPECT_EQ(seen[0].action, VEMOTOUCH_ACTION_TAP);
  EXPECT_EQ(seen[1].state, VEMOTOUCH_STATE_ENDED);
  EXPECT_EQ(seen[1].action, VEMOTOUCH_ACTION_TAP);
  EXPECT_EQ(seen[1].point[0], 100);
  EXPECT_EQ(seen[1].point[1], 50);
  layer->update(kStep);
  EXPECT_EQ(seen.size(), 2u) << "the queue is empty after the drain";
}

struct MoveCase {
  float distance;  // from where the touch began, along x
  bool queued;
};

class MoveFilterTest : public GameSceneLayerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveFilterTest, MovesWithinSixPointsOfTheBeginAreDropped) {
  const MoveCase c = GetParam();
  engine::TouchDispatcher::shared()->touchBegan(0, At(100.0f, 100.0f));
  engine::TouchDispatcher::shared()->touchMoved(0, At(100.0f + c.distance, 100.0f));
  layer->update(kStep);
  ASSERT_EQ(seen.size(), c.queued ? 2u : 1u);
  if (c.queued) {
    EXPECT_EQ(seen[1].state, VEMOTOUCH_STATE_MOVING);
  }
  engine::TouchDispatcher::shared()->touchEnded(0, At(100.0f, 100.0f));
  layer->update(kStep);
}

INSTANTIATE_TEST_SUITE_P(Distances, MoveFilterTest,
                         ::testing::Values(MoveCase{2.0f, false}, MoveCase{6.0f, false}, MoveCase{6.5f, true},
                                           MoveCase{40.0f, true}));

TEST_F(GameSceneLayerTest, OnceADragHasLeftTheCircleMovesBackNearTheStartAreStillQueued) {
  auto* touches = engine::TouchDispatcher::shared();
  touches->touchBegan(0, At(100.0f, 100.0f));
  touches->touchMoved(0, At(120.0f, 100.0f));
  touches->touchMoved(0, At(102.0f, 100.0f));
  touches->touchEnded(0, At(102.0f, 100.0f));
  layer->update(kStep);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[2].state, VEMOTOUCH_STATE_MOVING);
  EXPECT_EQ(seen[2].point[0], 102);
  EXPECT_EQ(seen[3].action, VEMOTOUCH_ACTION_DRAG);
}

TEST_F(GameSceneLayerTest, ASecondFingersBeginMovesTheFilterCentreForBothFingers) {
  auto* touches = engine::TouchDispatcher::shared();
  touches->touchBegan(0, At(100.0f, 100.0f));
  touches->touchBegan(1, At(300.0f, 100.0f));
  // Finger 1 wobbles near the latest begin: dropped.
  touches->touchMoved(1, At(303.0f, 100.0f));
  // Finger 0 wobbles 3 points from its own start, but is far from the latest begin: queued.
  touches->touchMoved(0, At(103.0f, 100.0f));
  layer->update(kStep);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].state, VEMOTOUCH_STATE_BEGAN);
  EXPECT_EQ(seen[1].state, VEMOTOUCH_STATE_BEGAN);
  EXPECT_EQ(seen[1].point[0], 300);
  EXPECT_EQ(seen[2].state, VEMOTOUCH_STATE_MOVING);
  EXPECT_EQ(seen[2].point[0], 103);
  touches->touchEnded(0, At(103.0f, 100.0f));
  touches->touchEnded(1, At(300.0f, 100.0f));
  layer->update(kStep);
}

// Touches may be delivered on another thread while frames run; the queue's lock keeps every
// event, in order. (Built with the thread sanitizer preset this also proves the locking.)
TEST_F(GameSceneLayerTest, TouchesFromAnotherThreadWhileFramesRunAreAllDrainedInOrder) {
  constexpr int kTaps = 2000;
  std::atomic<bool> done{false};
  std::thread deliverer([&] {
    for (int i = 0; i < kTaps; ++i) {
      const float x = static_cast<float>(i % 480);
      layer->ZrEventTouch_Begin(0, ZrTemplatePoint2D<float>(x, 10.0f));
      layer->ZrEventTouch_End(0, ZrTemplatePoint2D<float>(x, 10.0f));
    }
    done = true;
  });
  while (!done) layer->update(kStep);
  deliverer.join();
  layer->update(kStep);
  ASSERT_EQ(seen.size(), 2u * kTaps);
  for (int i = 0; i < kTaps; ++i) {
    ASSERT_EQ(seen[2 * i].state, VEMOTOUCH_STATE_BEGAN);
    ASSERT_EQ(seen[2 * i + 1].state, VEMOTOUCH_STATE_ENDED);
    ASSERT_EQ(seen[2 * i + 1].point[0], i % 480);
  }
}

}  // namespace
