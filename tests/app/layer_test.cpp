// The layer base: touch tracking with the one-point move threshold, local coordinates, the
// parents' veto, and the game clock.
#include <gtest/gtest.h>

#include <vector>

#include "ZrLib/ZrCC/ZrCCLayer.h"
#include "engine/touch.h"

namespace {

// One touch callback as the layer got it. The tests read the order of calls from the kinds and the
// coordinate system from x and y.
struct Event {
  char kind;  // b(egin) m(ove) e(nd) c(ancel)
  int id;
  float x, y;
};

// Logs each callback and answers with two switches that a test may flip in the middle of a touch.
// No test registers a layer with the dispatcher: constructing one is enough for touches to reach
// it.
class RecordingLayer : public ZrCCLayer {
 public:
  bool claim = true;
  bool veto = false;
  std::vector<Event> events;
  std::vector<float> updates;

  bool ZrEventTouch_Begin(int id, ZrTemplatePoint2D<float> p) override {
    events.push_back({'b', id, p.x, p.y});
    return claim;
  }
  void ZrEventTouch_Move(int id, ZrTemplatePoint2D<float> p) override { events.push_back({'m', id, p.x, p.y}); }
  void ZrEventTouch_End(int id, ZrTemplatePoint2D<float> p) override { events.push_back({'e', id, p.x, p.y}); }
  void ZrEventTouch_Cancel(int id, ZrTemplatePoint2D<float> p) override { events.push_back({'c', id, p.x, p.y}); }
  void ZrEventUpdate(float dt) override { updates.push_back(dt); }
  // The id and point are ignored, so a raised veto applies to every touch.
  bool ZrEventTouch_StopChildrenHandling(int, ZrTemplatePoint2D<float>) override { return veto; }
};

// The dispatcher is shared by all tests, so each test ends the touches it begins and keeps to its
// own identifier.
engine::TouchDispatcher* Touches() { return engine::TouchDispatcher::shared(); }

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override { layer = new RecordingLayer(); }
  void TearDown() override { layer->release(); }
  RecordingLayer* layer = nullptr;
};

TEST_F(LayerTest, MovesAreReportedOnceTheyReachOnePointFromTheLastReportedPoint) {
  Touches()->touchBegan(1, {100.0f, 100.0f});
  Touches()->touchMoved(1, {100.99f, 100.0f});  // 0.99: not reported, the record stays
  Touches()->touchMoved(1, {101.0f, 100.0f});   // 1.0 from the record: reported
  Touches()->touchMoved(1, {101.5f, 100.0f});   // 0.5 from the new record: not reported
  Touches()->touchMoved(1, {102.0f, 100.0f});   // 1.0 in total: reported
  Touches()->touchEnded(1, {102.0f, 100.0f});
  // Begin, two moves, end. The size is asserted because the checks below index into the log.
  ASSERT_EQ(layer->events.size(), 4u);
  EXPECT_EQ(layer->events[1].kind, 'm');
  EXPECT_FLOAT_EQ(layer->events[1].x, 101.0f);
  EXPECT_EQ(layer->events[2].kind, 'm');
  // Had the unreported 101.5 become the record, 102.0 would be only 0.5 away and would be missing
  // here.
  EXPECT_FLOAT_EQ(layer->events[2].x, 102.0f);
  EXPECT_EQ(layer->events[3].kind, 'e');
}

TEST_F(LayerTest, AReusedIdentifierStartsFromItsNewBeginPoint) {
  Touches()->touchBegan(2, {10.0f, 10.0f});
  Touches()->touchEnded(2, {10.0f, 10.0f});
  Touches()->touchBegan(2, {200.0f, 200.0f});
  // Measured from a leftover (10, 10) record, this move would be about 190 points off on each axis
  // and would log an 'm'.
  Touches()->touchMoved(2, {200.5f, 200.0f});  // near the new begin, far from the old one
  Touches()->touchEnded(2, {200.5f, 200.0f});
  const std::vector<char> kinds = {layer->events[0].kind, layer->events[1].kind, layer->events[2].kind,
                                   layer->events[3].kind};
  EXPECT_EQ(kinds, (std::vector<char>{'b', 'e', 'b', 'e'}));
}

TEST_F(LayerTest, AnInactiveLayerClaimsNoTouch) {
  // The layer would still answer a begin with true, so an empty log means it was never asked.
  layer->LayerTouchActive(false, false);
  Touches()->touchBegan(3, {10.0f, 10.0f});
  Touches()->touchEnded(3, {10.0f, 10.0f});
  EXPECT_TRUE(layer->events.empty());
}

TEST_F(LayerTest, ALocalLayerWithoutARectangleClaimsNothingAndOneWithItTestsTheHit) {
  layer->LocalCoordinates_Set(true);
  Touches()->touchBegan(4, {5.0f, 5.0f});
  Touches()->touchEnded(4, {5.0f, 5.0f});
  EXPECT_TRUE(layer->events.empty());

  // Covers x from 100 up to 140 and y from 50 up to 70, with 140 itself excluded.
  layer->LayerRect(ZrTemplateRect<float>(100.0f, 50.0f, 40.0f, 20.0f));
  Touches()->touchBegan(4, {140.0f, 60.0f});  // the right edge is outside
  Touches()->touchEnded(4, {140.0f, 60.0f});
  EXPECT_TRUE(layer->events.empty());
  Touches()->touchBegan(4, {100.0f, 50.0f});  // the left edge is inside, at local (0, 0)
  ASSERT_EQ(layer->events.size(), 1u);
  EXPECT_FLOAT_EQ(layer->events[0].x, 0.0f);
  EXPECT_FLOAT_EQ(layer->events[0].y, 0.0f);
  Touches()->touchEnded(4, {100.0f, 50.0f});
}

TEST_F(LayerTest, AParentsVetoAtTheEndTurnsItIntoACancel) {
  auto* parent = new RecordingLayer();
  // The parent takes no touch itself, leaving the child to claim it.
  parent->claim = false;
  parent->addChild(layer);
  Touches()->touchBegan(5, {10.0f, 10.0f});
  // Raised only after the child has claimed the touch; raised earlier, it would stop the begin
  // instead.
  parent->veto = true;
  Touches()->touchEnded(5, {10.0f, 10.0f});
  ASSERT_EQ(layer->events.size(), 2u);
  EXPECT_EQ(layer->events[1].kind, 'c');
  // Detached first, so the child outlives the parent and TearDown can release it.
  parent->removeChild(layer, false);
  parent->release();
}

TEST_F(LayerTest, AParentsVetoAtTheBeginLeavesTheTouchUnclaimed) {
  auto* parent = new RecordingLayer();
  parent->claim = false;
  // The child is willing to claim, so only this veto can keep its log empty.
  parent->veto = true;
  parent->addChild(layer);
  Touches()->touchBegan(6, {10.0f, 10.0f});
  Touches()->touchEnded(6, {10.0f, 10.0f});
  EXPECT_TRUE(layer->events.empty());
  parent->removeChild(layer, false);
  parent->release();
}

TEST_F(LayerTest, TheGameClockIsTheSumOfTheUpdateTimes) {
  const float steps[] = {1.0f / 60.0f, 0.02f, 0.5f};
  float sum = 0.0f;
  for (float dt : steps) {
    layer->update(dt);
    // Added in the same order and type as the steps are fed to the layer, so rounding stays
    // comparable.
    sum += dt;
  }
  EXPECT_FLOAT_EQ(layer->AccumulatedTime(), sum);
  // One callback per update. The override never calls its base, so the clock cannot depend on
  // that.
  EXPECT_EQ(layer->updates.size(), 3u);
}

TEST(LayerCoordinates, LocalAndWorldConversionsUndoEachOtherThroughScaledParents) {
  auto* parent = new RecordingLayer();
  auto* child = new RecordingLayer();
  parent->setPosition(10.0f, 20.0f);
  parent->setScale(2.0f);
  child->setPosition(5.0f, 5.0f);
  parent->addChild(child);
  const auto local = child->Coordinate_LocalPoint(ZrTemplatePoint2D<float>(40.0f, 60.0f));
  EXPECT_FLOAT_EQ(local.x, 10.0f);  // (40 - 10) / 2 - 5
  EXPECT_FLOAT_EQ(local.y, 15.0f);  // (60 - 20) / 2 - 5
  // The way back: (10 + 5) * 2 + 10 = 40 and (15 + 5) * 2 + 20 = 60.
  const auto world = child->Coordinate_WorldPoint(local);
  EXPECT_FLOAT_EQ(world.x, 40.0f);
  EXPECT_FLOAT_EQ(world.y, 60.0f);
  // A size takes only the scale, not the positions: 8 / 2 = 4 and 4 / 2 = 2.
  const auto size = child->Coordinate_LocalSize(ZrTemplateSize2D<float>(8.0f, 4.0f));
  EXPECT_FLOAT_EQ(size.width, 4.0f);
  EXPECT_FLOAT_EQ(size.height, 2.0f);
  parent->removeChild(child, false);
  child->release();
  parent->release();
}

}  // namespace
