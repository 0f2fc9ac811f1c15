// Touch effects drawn over their period: the frame of the 40 x 40 strip follows the game
// clock, zoomed to the effect's size around its centre, and an expired effect is gone.
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "Vemo/VemoTouchEffect.h"
#include "ZrLib/ZrCC/ZrCCLayer.h"
#include "drawing_fixture.h"

namespace drawing_test {
namespace {

constexpr int kFrames = vemo_touch_effect::kFrameCount;
constexpr int kCell = vemo_touch_effect::kFramePixels;
const int kEffectImage = vemo_touch_effect::kEffectImageIds[0];

Rgba FrameColour(int f) { return Rgba{static_cast<std::uint8_t>(60 * (f + 1)), 50, 200, 255}; }
// The strip's last pixel column: what a cell past the end of the strip would show.
constexpr Rgba kStripEdge{250, 250, 0, 255};

class TouchEffectDrawTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Picture strip(kCell * kFrames, kCell);
    for (int f = 0; f < kFrames; ++f) strip.Fill(kCell * f, 0, kCell, kCell, FrameColour(f));
    strip.Fill(kCell * kFrames - 1, 0, 1, kCell, kStripEdge);
    WriteImage(kEffectImage, strip);
    clock = new ZrCCLayer();
    VemoTime_CurrentLayer(clock);
    VemoTouch_Ani_Initialize();
  }
  void TearDown() override {
    VemoTouch_Ani_Initialize();
    VemoTime_CurrentLayer(nullptr);
    clock->release();
  }
  // Moves the game clock to `seconds` (steps that add up exactly in binary).
  void ClockTo(double seconds) {
    while (VemoTime_GetCurrentTime() < seconds) clock->update(0.125f);
  }
  ZrCCLayer* clock = nullptr;
};

struct EffectFrameCase {
  double time;  // seconds since the effect was added
  int frame;
};
void PrintTo(const EffectFrameCase& c, std::ostream* out) { *out << c.time << " s: frame " << c.frame; }

class EffectFrameTest : public TouchEffectDrawTest, public ::testing::WithParamInterface<EffectFrameCase> {};

TEST_P(EffectFrameTest, ShowsTheFrameItsTimeHasReached) {
  VemoTouch_Ani_Add(120, 100, 80, 40, 1.0);  // period 1.5 s: 0.375 s a frame
  ClockTo(GetParam().time);
  VemoTouch_Ani_Process();
  VemoTouch_Ani_Draw();
  const Picture frame = Frame();
  // Centred on (120, 100), the 40 x 40 cell zoomed to 80 x 40.
  EXPECT_EQ(DrawnBox(frame), (Box{80, 80, 80, 40}));
  ExpectNear(frame.At(120, 100), FrameColour(GetParam().frame), "effect colour");
}

INSTANTIATE_TEST_SUITE_P(OverThePeriod, EffectFrameTest,
                         ::testing::Values(EffectFrameCase{0.0, 0}, EffectFrameCase{0.25, 0},
                                           EffectFrameCase{0.5, 1}, EffectFrameCase{0.75, 2},
                                           EffectFrameCase{1.125, 3}, EffectFrameCase{1.375, 3},
                                           EffectFrameCase{1.5, 3}),  // the instant it ends
                         [](const ::testing::TestParamInfo<EffectFrameCase>& info) {
                           return "At" + std::to_string(static_cast<int>(info.param.time * 1000)) + "ms";
                         });

TEST_F(TouchEffectDrawTest, AnExpiredEffectIsNotDrawnAndFreeSlotsDrawNothing) {
  VemoTouch_Ani_Draw();
  EXPECT_EQ(DrawnBox(Frame()), Box{});
  VemoTouch_Ani_Add(120, 100, 80, 40, 1.0);
  ClockTo(1.625);
  VemoTouch_Ani_Process();
  VemoTouch_Ani_Draw();
  EXPECT_EQ(DrawnBox(Frame()), Box{});
}

TEST_F(TouchEffectDrawTest, EffectsStartedAtDifferentTimesShowTheirOwnFrames) {
  VemoTouch_Ani_Add(40, 40, 40, 40, 1.0);
  ClockTo(0.5);
  VemoTouch_Ani_Add(200, 200, 20, 20, 1.0);
  VemoTouch_Ani_Draw();
  const Picture frame = Frame();
  EXPECT_EQ(ColourBox(frame, FrameColour(1)), (Box{20, 20, 40, 40}));
  EXPECT_EQ(ColourBox(frame, FrameColour(0)), (Box{190, 190, 20, 20}));
}

}  // namespace
}  // namespace drawing_test
