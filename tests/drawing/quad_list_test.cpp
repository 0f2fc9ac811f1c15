// The frame's quad list: which quads a later opaque one hides (the cover rule), the bands drawn
// under a smaller scissor box, runs of one texture in one draw call, and textures changed or
// deleted while quads that use them wait. Every case is drawn twice, through the list and with
// each quad drawn at once, and the two frames must match to the byte.
#include <functional>

#include "drawing_fixture.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/matrix.h"
#include "engine/primitives.h"
#include "engine/quad_batch.h"

namespace drawing_test {
namespace {

constexpr int kSide = 8;  // pixels of each fixture picture
constexpr char kOpaqueRed[] = "quad_list_red.png";
constexpr char kOpaqueGreen[] = "quad_list_green.png";
constexpr char kAlmostOpaqueGreen[] = "quad_list_green_254.png";  // one texel, mid-picture, at alpha 254
constexpr char kQuadrants[] = "quad_list_quadrants.png";
// A gate: opaque doors of 6 columns on each side of 4 clear ones, 16 x 8.
constexpr char kGate[] = "quad_list_gate.png";
constexpr int kGateWidth = 16, kGateDoor = 6, kGateGap = 4;
// An explosion: clear sky over 10 rows of 16, then a half see-through cloud, 8 wide.
constexpr char kSky[] = "quad_list_sky.png";
constexpr int kSkyHeight = 16, kSkyClearRows = 10;
// A card: opaque green but for its four corner texels, clear (its face is found in blocks of 8).
constexpr char kCard[] = "quad_list_card.png";
constexpr int kCardSide = 128;
// A strip's frame: a half see-through border of 2 texels all round a clear middle, 48 x 32.
constexpr char kFrame[] = "quad_list_frame.png";
constexpr int kFrameWidth = 48, kFrameHeight = 32, kFrameBorder = 2;
constexpr std::uint8_t kAlmostOpaque = 254;
constexpr float kAlmostOne = 0.99f;

// The earlier quad of the cover cases: red at (100, 100), 40 points square (engine y upward).
constexpr float kEarlierX = 100.0f, kEarlierY = 100.0f, kEarlierSide = 40.0f;

class QuadListTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_TRUE(ctx->WritePicture(kOpaqueRed, Picture(kSide, kSide, kRed)));
    ASSERT_TRUE(ctx->WritePicture(kOpaqueGreen, Picture(kSide, kSide, kGreen)));
    Picture almost(kSide, kSide, kGreen);
    almost.Set(kSide / 2, kSide / 2, Rgba{0, 255, 0, kAlmostOpaque});
    ASSERT_TRUE(ctx->WritePicture(kAlmostOpaqueGreen, almost));
    ASSERT_TRUE(ctx->WritePicture(kQuadrants, Quadrants(kSide, kSide)));
    Picture gate(kGateWidth, kSide, kBlue);
    gate.Fill(kGateDoor, 0, kGateGap, kSide, Rgba{0, 0, 0, 0});
    ASSERT_TRUE(ctx->WritePicture(kGate, gate));
    Picture sky(kSide, kSkyHeight, Rgba{0, 0, 0, 0});
    sky.Fill(0, kSkyClearRows, kSide, kSkyHeight - kSkyClearRows, Rgba{255, 0, 0, 128});
    ASSERT_TRUE(ctx->WritePicture(kSky, sky));
    Picture card(kCardSide, kCardSide, kGreen);
    for (int x : {0, kCardSide - 1})
      for (int y : {0, kCardSide - 1}) card.Set(x, y, Rgba{0, 0, 0, 0});
    ASSERT_TRUE(ctx->WritePicture(kCard, card));
    Picture frame(kFrameWidth, kFrameHeight, Rgba{255, 255, 0, 128});
    frame.Fill(kFrameBorder, kFrameBorder, kFrameWidth - 2 * kFrameBorder, kFrameHeight - 2 * kFrameBorder,
               Rgba{0, 0, 0, 0});
    ASSERT_TRUE(ctx->WritePicture(kFrame, frame));
    for (const char* name : {kOpaqueRed, kOpaqueGreen, kAlmostOpaqueGreen, kQuadrants, kGate, kSky, kCard, kFrame})
      ASSERT_TRUE(Textures()->Add(name)->Loaded()) << name;
  }
  void TearDown() override {
    engine::quads::SetDrawEachQuad(false);
    engine::glstate::DisableScissor();
  }

  ZrCCTexture2D* T(const char* name) { return Textures()->Add(name); }

  // The frame `draw` leaves, through the list or each quad at once; the list's figures of it.
  Picture Render(const std::function<void()>& draw, bool eachQuad) {
    engine::quads::SetDrawEachQuad(eachQuad);
    ctx->BeginFrame(kBlack);
    draw();
    Picture frame = Frame();  // reading the frame draws the kept quads first
    engine::glstate::DisableScissor();
    engine::quads::SetDrawEachQuad(false);
    return frame;
  }

  // Draws both ways; the frames must be the same to the byte. The list's figures of the draw.
  engine::quads::FlushFigures RenderBothWays(const std::function<void()>& draw) {
    const Picture each = Render(draw, true);
    const Picture listed = Render(draw, false);
    const engine::quads::FlushFigures figures = engine::quads::LastFlush();
    EXPECT_EQ(engine::quads::Pending(), 0u);
    EXPECT_TRUE(each.bytes() == listed.bytes()) << "the list changed the picture";
    listedFrame = listed;
    return figures;
  }

  Picture listedFrame{1, 1};
};

void DrawEarlier(ZrCCTexture2D* red) { red->Draw(kEarlierX, kEarlierY, kEarlierSide, kEarlierSide); }

struct CoverCase {
  const char* name;
  std::function<void(QuadListTest*)> later;  // drawn after the red quad
  int dropped;                               // 1: the red quad is hidden and left out
};
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class CoverRuleTest : public QuadListTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverRuleTest, ALaterOpaqueQuadHidesAnEarlierOneOnlyWhenItCoversAllOfIt) {
  const CoverCase& c = GetParam();
  const auto figures = RenderBothWays([&] {
    DrawEarlier(T(kOpaqueRed));
    c.later(this);
  });
  EXPECT_EQ(figures.dropped, c.dropped);
  const Picture withRed = listedFrame;
  const Picture withoutRed = Render([&] { c.later(this); }, true);
  EXPECT_EQ(withRed.bytes() != withoutRed.bytes(), c.dropped == 0)
      << "a kept red quad shows somewhere, a dropped one nowhere";
}

void Green(float x, float y, float side) { ZrCCTexture2DManager::SharedObject()->Add(kOpaqueGreen)->Draw(x, y, side, side); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverRuleTest,
    ::testing::Values(
        CoverCase{"ALargerOpaqueQuadHidesIt", [](QuadListTest*) { Green(90, 90, 60); }, 1},
        CoverCase{"TheSameRectangleHidesIt", [](QuadListTest*) { Green(100, 100, 40); }, 1},
        CoverCase{"ATranslucentTextureDoesNot",
                  [](QuadListTest*) { ZrCCTexture2DManager::SharedObject()->Add(kAlmostOpaqueGreen)->Draw(90, 90, 60, 60); }, 0},
        CoverCase{"AVertexAlphaBelowOneDoesNot",
                  [](QuadListTest*) {
                    ZrCCTexture2D* green = ZrCCTexture2DManager::SharedObject()->Add(kOpaqueGreen);
                    green->Set_AlphaColor(kAlmostOne);
                    green->Draw(90, 90, 60, 60);
                    green->Set_AlphaColor(1.0f);
                  },
                  0},
        CoverCase{"OneUnderASmallerScissorDoesNot",
                  [](QuadListTest*) {
                    engine::GLView::shared()->setScissorInPoints(100, 100, 39, 40);
                    Green(90, 90, 60);
                    engine::glstate::DisableScissor();
                  },
                  0},
        CoverCase{"OneAPixelShortOnTheLeftDoesNot", [](QuadListTest*) { Green(101, 90, 60); }, 0},
        CoverCase{"OneAPixelShortOnTheRightDoesNot", [](QuadListTest*) { Green(79, 90, 60); }, 0},
        CoverCase{"OneAPixelShortAtTheBottomDoesNot", [](QuadListTest*) { Green(90, 101, 60); }, 0},
        CoverCase{"OneAPixelShortAtTheTopDoesNot", [](QuadListTest*) { Green(90, 79, 60); }, 0},
        CoverCase{"OneFarAwayDoesNot", [](QuadListTest*) { Green(300, 200, 60); }, 0},
        CoverCase{"TwoSideBySideHideItAsOne",
                  [](QuadListTest*) {
                    ZrCCTexture2D* green = ZrCCTexture2DManager::SharedObject()->Add(kOpaqueGreen);
                    green->Draw(90, 90, 30, 60);
                    green->Draw(120, 90, 30, 60);
                  },
                  1},
        // 10 points a texel: the left door spans x 96 to 156, one texel of filtering in.
        CoverCase{"TheOpaqueDoorOfAClearPictureHidesIt",
                  [](QuadListTest*) { ZrCCTexture2DManager::SharedObject()->Add(kGate)->Draw(96, 90, 160, 60); }, 1},
        // The door's last texel spans x 134 to 144: smoothed into the clear one past it, it
        // lets the red quad's right columns show faintly.
        CoverCase{"TheDoorsLastTexelDoesNot",
                  [](QuadListTest*) { ZrCCTexture2DManager::SharedObject()->Add(kGate)->Draw(84, 90, 160, 60); }, 0},
        CoverCase{"TheClearMiddleOfThePictureDoesNot",
                  [](QuadListTest*) { ZrCCTexture2DManager::SharedObject()->Add(kGate)->Draw(40, 90, 160, 60); }, 0},
        CoverCase{"TheDoorAtAlphaBelowOneDoesNot",
                  [](QuadListTest*) {
                    ZrCCTexture2D* gate = ZrCCTexture2DManager::SharedObject()->Add(kGate);
                    gate->Set_AlphaColor(kAlmostOne);
                    gate->Draw(96, 90, 160, 60);
                    gate->Set_AlphaColor(1.0f);
                  },
                  0},
        CoverCase{"TheDoorOfAMirroredPictureHidesIt",
                  [](QuadListTest*) { ZrCCTexture2DManager::SharedObject()->Add(kGate)->Draw(-16, 90, 160, 60, true, false); },
                  1},
        CoverCase{"OneMovedOverItByTheModelViewHidesIt",
                  [](QuadListTest*) {
                    engine::matrix::PushModelView();
                    engine::matrix::TranslateModelView(90, 90, 0);
                    Green(0, 0, 60);
                    engine::matrix::PopModelView();
                  },
                  1},
        CoverCase{"OneMovedAwayByTheModelViewDoesNot",
                  [](QuadListTest*) {
                    engine::matrix::PushModelView();
                    engine::matrix::TranslateModelView(200, 0, 0);
                    Green(90, 90, 60);
                    engine::matrix::PopModelView();
                  },
                  0},
        CoverCase{"OneScaledDownByTheModelViewDoesNot",
                  [](QuadListTest*) {
                    engine::matrix::PushModelView();
                    engine::matrix::ScaleModelView(0.5f, 0.5f, 1.0f);
                    Green(90, 90, 60);
                    engine::matrix::PopModelView();
                  },
                  0}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST_F(QuadListTest, AQuadUnderAScissorIsHiddenByOneCoveringOnlyItsBox) {
  const auto figures = RenderBothWays([&] {
    engine::GLView::shared()->setScissorInPoints(kEarlierX, kEarlierY, kEarlierSide, kEarlierSide);
    T(kOpaqueRed)->Draw(0, 0, 480, 320);
    engine::glstate::DisableScissor();
    T(kOpaqueGreen)->Draw(kEarlierX, kEarlierY, kEarlierSide, kEarlierSide);
  });
  EXPECT_EQ(figures.dropped, 1);
  EXPECT_EQ(ColourBox(listedFrame, kGreen), (Box{100, 180, 40, 40}));
}

TEST_F(QuadListTest, AQuadHiddenButForABandIsDrawnOnlyInTheBand) {
  const auto figures = RenderBothWays([&] {
    T(kOpaqueRed)->Draw(0, 0, 480, 320);    // the background
    T(kOpaqueGreen)->Draw(0, 0, 480, 300);  // hides all but the top 20 rows
  });
  EXPECT_EQ(figures.dropped, 0);
  EXPECT_EQ(figures.trimmed, 1);
  EXPECT_EQ(ColourBox(listedFrame, kRed), (Box{0, 0, 480, 20}));
  EXPECT_EQ(ColourBox(listedFrame, kGreen), (Box{0, 20, 480, 300}));
}

// A gate's doors are opaque bands of a see-through picture: at alpha 1 they are drawn with
// blending off and the clear middle blended, each under a box of its own; faded, it is drawn
// whole, blended.
TEST_F(QuadListTest, AGateAtAlphaOneIsDrawnWithOpaqueDoorsAndABlendedMiddle) {
  for (float scale : {1.0f, 1.37f}) {
    SCOPED_TRACE(scale);
    const auto figures = RenderBothWays([&] {
      engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, 480.0f / scale, 0.0f, 320.0f / scale, -1.0f, 1.0f));
      T(kQuadrants)->Draw(0, 0, 480, 320);
      T(kGate)->Draw(0, 0, 480, 320);
      ZrCCTexture2D* faded = T(kGate);
      faded->Set_AlphaColor(0.5f);
      faded->Draw(0, 0, 480, 320);
      faded->Set_AlphaColor(1.0f);
    });
    if (scale == 1.0f) {
      EXPECT_EQ(figures.split, 1);
    }
  }
  // The doors blue, the middle showing the background (the quadrants' lower left, blue too at
  // one side: look at the green lower right through the middle of a gate over it).
  const auto figures = RenderBothWays([&] {
    T(kQuadrants)->Draw(0, 0, 480, 320);
    T(kGate)->Draw(160, 0, 320, 320);
  });
  EXPECT_EQ(figures.split, 1);
  const int middle = 160 + 320 * (kGateDoor + kGateGap / 2) / kGateWidth;
  EXPECT_EQ(listedFrame.At(165, 300), kBlue) << "a door";
  EXPECT_EQ(listedFrame.At(middle, 300), listedFrame.At(middle, 200)) << "the background through the middle";
}

// Blended, a picture's clear columns and rows change no pixel: they are left out, whether the
// picture is drawn at alpha 1 or faded, and the rest is drawn on either side.
TEST_F(QuadListTest, AGatesClearMiddleAndAnExplosionsClearSkyAreLeftOut) {
  struct Case {
    const char* name;
    float alpha;
    const char* picture;
    int split;  // drawn with its opaque doors apart
  };
  for (float scale : {1.0f, 1.37f}) {
    for (const Case& c : {Case{"the sky over the explosion", 1.0f, kSky, 0}, Case{"a faded gate", 0.5f, kGate, 0},
                          Case{"a gate", 1.0f, kGate, 1}}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
      const auto figures = RenderBothWays([&] {
        engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, 480.0f / scale, 0.0f, 320.0f / scale, -1.0f, 1.0f));
        T(kQuadrants)->Draw(0, 0, 480, 320);
        ZrCCTexture2D* picture = T(c.picture);
        picture->Set_AlphaColor(c.alpha);
        picture->Draw(0, 0, 480, 320);
        picture->Set_AlphaColor(1.0f);
      });
      if (scale != 1.0f) continue;  // the same bytes; parts off the frame draw nothing anyway
      EXPECT_EQ(figures.cleared, 1);
      EXPECT_EQ(figures.split, c.split);
    }
  }
  // The background shows through both, untouched; the cloud is drawn.
  RenderBothWays([&] {
    T(kQuadrants)->Draw(0, 0, 480, 320);
    T(kSky)->Draw(240, 0, 240, 300);
  });
  const Picture background = Render([&] { T(kQuadrants)->Draw(0, 0, 480, 320); }, false);
  EXPECT_EQ(listedFrame.At(300, 100), background.At(300, 100)) << "the sky";
  EXPECT_FALSE(listedFrame.At(300, 300) == background.At(300, 300)) << "the cloud";
}

// A frame's clear middle, which no clear column or row crosses, is left out too, at any alpha:
// the frame is drawn around it, its border over the background, and the middle shows the
// background untouched.
TEST_F(QuadListTest, AFramesClearMiddleIsLeftOutAndItsBorderDrawnAroundIt) {
  for (float scale : {1.0f, 1.37f}) {
    for (float alpha : {1.0f, 0.5f}) {
      SCOPED_TRACE(std::to_string(alpha) + " at " + std::to_string(scale));
      const auto figures = RenderBothWays([&] {
        engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, 480.0f / scale, 0.0f, 320.0f / scale, -1.0f, 1.0f));
        T(kQuadrants)->Draw(0, 0, 480, 320);
        T(kFrame)->Set_AlphaColor(alpha);
        T(kFrame)->Draw(20, 20, 440, 220);
        T(kFrame)->Set_AlphaColor(1.0f);
      });
      if (scale != 1.0f) continue;
      EXPECT_EQ(figures.cleared, 1);
      EXPECT_EQ(figures.draw_calls, 5) << "the background, and the border in four parts";
    }
  }
  RenderBothWays([&] {
    T(kQuadrants)->Draw(0, 0, 480, 320);
    T(kFrame)->Draw(20, 20, 440, 220);
  });
  const Picture background = Render([&] { T(kQuadrants)->Draw(0, 0, 480, 320); }, false);
  EXPECT_EQ(listedFrame.At(240, 160), background.At(240, 160)) << "the middle";
  EXPECT_FALSE(listedFrame.At(22, 160) == background.At(22, 160)) << "the border";
}

// A card with rounded corners over a dimmed screen: the card's face (its largest opaque box)
// hides the middle of the background and of the dim, which are drawn around it, and the card
// is drawn with its face opaque and its corners blended. A fill is a quad like the others: an
// opaque one hides what lies under it.
TEST_F(QuadListTest, ACardsFaceHidesTheMiddleOfTheLayersUnderItWhichAreDrawnAroundIt) {
  for (float scale : {1.0f, 1.37f}) {
    SCOPED_TRACE(scale);
    const auto figures = RenderBothWays([&] {
      engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, 480.0f / scale, 0.0f, 320.0f / scale, -1.0f, 1.0f));
      T(kQuadrants)->Draw(0, 0, 480, 320);
      engine::primitives::DrawSolidRect({0.0f, 0.0f}, {480.0f, 320.0f}, {0.0f, 0.0f, 0.0f, 0.5f});
      T(kCard)->Draw(0, 0, 480, 320);
    });
    if (scale != 1.0f) continue;
    EXPECT_EQ(figures.around, 2) << "the background and the dim";
    EXPECT_EQ(figures.split, 1) << "the card";
  }
  const auto figures = RenderBothWays([&] {
    DrawEarlier(T(kOpaqueRed));
    engine::primitives::DrawSolidRect({0.0f, 0.0f}, {480.0f, 320.0f}, {0.0f, 0.5f, 0.0f, 1.0f});
  });
  EXPECT_EQ(figures.dropped, 1);
  EXPECT_EQ(figures.opaque, 1);
}

// A small sprite is not worth parting from the quads it is drawn with: its opaque middle and
// its clear margins are drawn as the rest of it, in one call with its like.
TEST_F(QuadListTest, SmallSpritesAreDrawnWholeInOneCall) {
  const auto figures = RenderBothWays([&] {
    T(kQuadrants)->Draw(0, 0, 480, 320);
    for (int i = 0; i < 4; ++i) T(kCard)->Draw(10.0f + 115.0f * i, 20, 100, 100);
    for (int i = 0; i < 4; ++i) T(kSky)->Draw(10.0f + 115.0f * i, 160, 100, 100);
  });
  EXPECT_EQ(figures.split, 0);
  EXPECT_EQ(figures.cleared, 0);
  EXPECT_EQ(figures.around, 0);
  EXPECT_EQ(figures.draw_calls, 3) << "the background, the cards, the skies";
}

// A window of any size stretches the design screen by odd factors: edges then fall anywhere
// between pixel centres, and the frames must still match.
struct OddScale {
  float width, height;  // design points spread over the 480 x 320 frame
};
class QuadListOddScaleTest : public QuadListTest, public ::testing::WithParamInterface<OddScale> {};

TEST_P(QuadListOddScaleTest, LayersOfBoardsAndAGateDrawTheSameFrame) {
  const OddScale scale = GetParam();
  const auto figures = RenderBothWays([&] {
    engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, scale.width, 0.0f, scale.height, -1.0f, 1.0f));
    T(kQuadrants)->Draw(0, 0, 480, 320);  // the background
    for (float board : {0.0f, 240.0f}) {
      T(kOpaqueRed)->Draw(board, 0, 240, 297);
      T(kAlmostOpaqueGreen)->Draw(board + 33.3f, 50.7f, 61.1f, 47.9f);  // a sprite
      T(kGate)->Draw(board, 0, 240, 297);                               // the closing gate
    }
    T(kOpaqueGreen)->Draw(0, 0, 480, 297);  // the gate closed over both boards
  });
  EXPECT_GE(figures.dropped, 4) << "the boards and sprites under the closed gate";
  EXPECT_EQ(figures.trimmed, 1) << "the background, but for the top bar";
}

INSTANTIATE_TEST_SUITE_P(Scales, QuadListOddScaleTest,
                         ::testing::Values(OddScale{480.0f, 320.0f}, OddScale{437.3f, 301.7f},
                                           OddScale{499.9f, 333.3f}, OddScale{461.0f, 347.0f}));

TEST_F(QuadListTest, OpaqueQuadsAreDrawnWithoutBlendingAndTheOthersWithIt) {
  const auto figures = RenderBothWays([&] {
    T(kOpaqueRed)->Draw(0, 0, 40, 40);
    T(kAlmostOpaqueGreen)->Draw(50, 0, 40, 40);
    ZrCCTexture2D* green = T(kOpaqueGreen);
    green->Set_AlphaColor(0.5f);
    green->Draw(100, 0, 40, 40);
    green->Set_AlphaColor(1.0f);
    green->Draw(150, 0, 40, 40);
  });
  EXPECT_EQ(figures.opaque, 2);
  ExpectNear(listedFrame.At(120, 300), Rgba{0, 128, 0, 255}, "green at half alpha over black");
}

// Pictures of noise, where smooth and nearest sampling part wherever a sample leaves a texel
// centre: one opaque, one with texels of every alpha (some clear).
constexpr char kNoise[] = "quad_list_noise.png";
constexpr char kSeeThroughNoise[] = "quad_list_noise_alpha.png";
constexpr int kNoiseWide = 12, kNoiseHigh = 10;
Picture Noise(bool seeThrough) {
  Picture p(kNoiseWide, kNoiseHigh);
  unsigned seed = 12345u;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(seed >> 16);
  };
  for (int y = 0; y < kNoiseHigh; ++y)
    for (int x = 0; x < kNoiseWide; ++x) {
      const std::uint8_t r = next(), g = next(), b = next(), a = next();
      p.Set(x, y, Rgba{r, g, b, seeThrough ? a : std::uint8_t{255}});
    }
  return p;
}

// Where the texels land one to one on the pixels the list samples them nearest, and white quads
// are drawn with the texture alone; either way the frame is the one each quad drawn at once,
// smooth and with its colours, gives.
struct SamplingCase {
  const char* name;
  float pointsWide, pointsHigh;  // the design points spread over the 480 x 320 frame
  float x, y, w, h;              // where each picture is drawn, points
  float sx, sy, sw, sh;          // the source rectangle, texels of the 1x picture
  bool flip;
  float alpha;
  int exact;  // of the two quads, how many are sampled nearest
};
void PrintTo(const SamplingCase& c, std::ostream* out) { *out << c.name; }

class QuadSamplingTest : public QuadListTest, public ::testing::WithParamInterface<SamplingCase> {
 protected:
  void SetUp() override {
    QuadListTest::SetUp();
    ASSERT_TRUE(ctx->WritePicture(kNoise, Noise(false)));
    ASSERT_TRUE(ctx->WritePicture(kSeeThroughNoise, Noise(true)));
  }
};

TEST_P(QuadSamplingTest, TexelsOneToOneAreSampledNearestAndWhiteQuadsDrawnWithTheTextureAloneToTheSameBytes) {
  const SamplingCase& c = GetParam();
  const auto figures = RenderBothWays([&] {
    engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, c.pointsWide, 0.0f, c.pointsHigh, -1.0f, 1.0f));
    T(kQuadrants)->Draw(0, 0, c.pointsWide, c.pointsHigh);  // a background to blend over
    float x = c.x;
    for (const char* name : {kNoise, kSeeThroughNoise}) {
      ZrCCTexture2D* noise = T(name);
      noise->Set_AlphaColor(c.alpha);
      noise->Draw(x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh, c.flip, c.flip, 0.0f);
      noise->Set_AlphaColor(1.0f);
      x += c.w + 3.0f;
    }
  });
  EXPECT_EQ(figures.exact, c.exact);
  EXPECT_EQ(figures.plain, c.alpha == 1.0f ? 3 : 1) << "the background, and the noise when not faded";
  EXPECT_NE(DrawnBox(listedFrame, kBlack).w, 0);
}

constexpr float kW = kNoiseWide, kH = kNoiseHigh;
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadSamplingTest,
    ::testing::Values(
        SamplingCase{"OneToOneAtWholePoints", 480, 320, 10, 20, kW, kH, 0, 0, kW, kH, false, 1.0f, 2},
        SamplingCase{"FadedOneToOne", 480, 320, 10, 20, kW, kH, 0, 0, kW, kH, false, 0.5f, 2},
        SamplingCase{"FlippedOneToOne", 480, 320, 31, 7, kW, kH, 0, 0, kW, kH, true, 1.0f, 2},
        SamplingCase{"ASourceRectangleOneToOne", 480, 320, 100, 50, 5, 4, 3, 2, 5, 4, false, 1.0f, 2},
        // The 2x pictures on a frame of twice the design screen: a point is two pixels.
        SamplingCase{"TwiceTheDensity", 240, 160, 10.5f, 20, kW / 2, kH / 2, 0, 0, kW, kH, false, 1.0f, 2},
        SamplingCase{"OffByHalfAPixel", 480, 320, 10.5f, 20, kW, kH, 0, 0, kW, kH, false, 1.0f, 0},
        SamplingCase{"OffByAThirdOfATexel", 480, 320, 10, 20, kW, kH, 0.33f, 0, kW, kH, false, 1.0f, 0},
        SamplingCase{"StretchedByOnePixel", 480, 320, 10, 20, kW + 1, kH, 0, 0, kW, kH, false, 1.0f, 0},
        SamplingCase{"AnOddScaleOfTheScreen", 437.3f, 301.7f, 10, 20, kW, kH, 0, 0, kW, kH, false, 1.0f, 0}),
    [](const ::testing::TestParamInfo<SamplingCase>& info) { return std::string(info.param.name); });

// A picture the game made crisp stays crisp where it is stretched, after the list sampled it
// nearest one to one; and one it made smooth again is smooth where stretched.
TEST_F(QuadListTest, EachTextureKeepsItsOwnFilteringWhereItIsNotOneToOne) {
  ASSERT_TRUE(ctx->WritePicture(kNoise, Noise(false)));
  ZrCCTexture2D* noise = T(kNoise);
  ASSERT_TRUE(noise->Loaded());
  for (bool crisp : {true, false}) {
    SCOPED_TRACE(crisp ? "crisp" : "smooth");
    noise->Attribute_AntiAlias_Set(!crisp);
    const auto figures = RenderBothWays([&] {
      noise->Draw(10, 20, kW, kH);          // one to one: nearest
      noise->Draw(40, 20, kW * 5, kH * 5);  // stretched: the picture's own
    });
    EXPECT_EQ(figures.exact, 1);
    const Rgba between = listedFrame.At(40 + 5 * 5, 320 - 20 - 3);  // a texel's edge, stretched
    const Rgba left = listedFrame.At(40 + 5 * 5 - 2, 320 - 20 - 3), right = listedFrame.At(40 + 5 * 5 + 2, 320 - 20 - 3);
    EXPECT_EQ(crisp, between == left || between == right) << ToString(left) << " " << ToString(between) << " "
                                                            << ToString(right);
  }
  noise->Attribute_AntiAlias_Set(true);
}

struct BatchCase {
  const char* name;
  std::vector<const char*> textures;  // one quad each, left to right
  int drawCalls;
};
void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class QuadBatchTest : public QuadListTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(QuadBatchTest, ConsecutiveQuadsOfOneTextureAndStateAreOneDrawCall) {
  const BatchCase& c = GetParam();
  const auto figures = RenderBothWays([&] {
    float x = 0.0f;
    for (const char* name : c.textures) {
      T(name)->Draw(x, 10, 20, 20);
      x += 25.0f;
    }
  });
  EXPECT_EQ(figures.quads, static_cast<int>(c.textures.size()));
  EXPECT_EQ(figures.draw_calls, c.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBatchTest,
    ::testing::Values(BatchCase{"TenOfOneTexture", std::vector<const char*>(10, kQuadrants), 1},
                      BatchCase{"TwoTexturesTakingTurns",
                                {kQuadrants, kOpaqueRed, kQuadrants, kOpaqueRed, kQuadrants, kOpaqueRed}, 6},
                      BatchCase{"TwoRuns", {kQuadrants, kQuadrants, kQuadrants, kOpaqueRed, kOpaqueRed}, 2}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

TEST_F(QuadListTest, QuadsOfOneTextureUnderDifferentTransformsAreSeparateCalls) {
  const auto figures = RenderBothWays([&] {
    T(kQuadrants)->Draw(0, 0, 20, 20);
    engine::matrix::PushModelView();
    engine::matrix::TranslateModelView(100, 0, 0);
    T(kQuadrants)->Draw(0, 0, 20, 20);
    engine::matrix::PopModelView();
  });
  EXPECT_EQ(figures.draw_calls, 2);
  EXPECT_EQ(DrawnBox(listedFrame), (Box{0, 300, 120, 20}));
}

TEST_F(QuadListTest, ADeletedTextureStillShowsInTheQuadsDrawnBefore) {
  const std::size_t budget = engine::KeptTextures::kDefaultByteBudget;
  engine::KeptTextures::setByteBudget(0);  // a texture let go of is deleted, not kept
  T(kOpaqueRed)->Draw(0, 0, 40, 40);
  ASSERT_EQ(engine::quads::Pending(), 1u);
  Textures()->Remove(kOpaqueRed);
  EXPECT_EQ(engine::quads::Pending(), 0u) << "the kept quads are drawn before their texture goes";
  EXPECT_EQ(ColourBox(Frame(), kRed), (Box{0, 280, 40, 40}));
  engine::KeptTextures::setByteBudget(budget);
}

TEST_F(QuadListTest, ChangedFilteringAppliesOnlyToTheQuadsDrawnAfter) {
  const auto figures = RenderBothWays([&] {
    ZrCCTexture2D* quadrants = T(kQuadrants);
    quadrants->Attribute_AntiAlias_Set(true);
    quadrants->Draw(0, 0, 100, 100);
    quadrants->Attribute_AntiAlias_Set(false);
    quadrants->Draw(120, 0, 100, 100);
  });
  EXPECT_EQ(figures.quads, 1) << "the smooth quad was drawn when the filtering changed";
  // Smooth: a blend of red and green halfway along the top edge; crisp: one or the other.
  const Rgba smooth = listedFrame.At(50, 260);
  EXPECT_TRUE(smooth.r > 0 && smooth.g > 0) << ToString(smooth);
  const Rgba crisp = listedFrame.At(170, 260);
  EXPECT_TRUE(crisp.r == 0 || crisp.g == 0) << ToString(crisp);
}

TEST_F(QuadListTest, AnOtherKindOfDrawComesOverTheQuadsDrawnBefore) {
  RenderBothWays([&] {
    T(kOpaqueRed)->Draw(0, 0, 40, 40);
    VemoGraphic_SetColor(0.0f, 0.0f, 1.0f, 1.0f);
    VemoGraphic_FillRect(0, 280, 40, 40);  // screen coordinates: over the red quad
  });
  EXPECT_EQ(ColourBox(listedFrame, kRed).w, 0);
  EXPECT_EQ(ColourBox(listedFrame, kBlue), (Box{0, 280, 40, 40}));
}

}  // namespace
}  // namespace drawing_test
