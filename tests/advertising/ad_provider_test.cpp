// The providers that answer without a Java VM: the desktop default, the headless runner's, and
// the window's sample advertisement with its frame hooks, drawn on real frames.
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "ad_fixture.h"
#include "gl_test_context.h"

namespace ad_test {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
const ZrTemplatePoint2D<float> kTapPoint(240.0f, 160.0f);

TEST_F(AdTest, DesktopDefaultAnswersEveryLoadAsFailed) {
  ZrAdMobAndroid::Provider_Set(nullptr);  // the default
  ads->BannerInterstitial_Load(kZrAdMobInterstitialUnit);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialFailed);
  EXPECT_FALSE(ZrAdMobAndroid::Provider_Process(kFrameSeconds));
  EXPECT_FALSE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Begin, kTapPoint));
  EXPECT_FALSE(ZrAdMobAndroid::Provider_Draw());
}

TEST_F(AdTest, ScriptProviderLeavesTheAnswerToTheScript) {
  ZrAdMobAndroid::Provider_Set(std::make_unique<ZrAdMobScriptProvider>());
  ads->BannerInterstitial_Load(kZrAdMobInterstitialUnit);
  for (int frame = 0; frame < 120; ++frame) ZrAdMobAndroid::Provider_Process(kFrameSeconds);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoadRequested);
  EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), "requested"), 1);
  ZrAdMob_NativeCallback(ZrAdMob::kInterstitialLoaded);  // what "ad 2" does
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoaded);
}

// The sample advertisement, installed and reached through the frame hooks as the game uses it.
class DemoTest : public AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    auto provider = std::make_unique<ZrAdMobDemoProvider>();
    demo = provider.get();
    ZrAdMobAndroid::Provider_Set(std::move(provider));
  }
  // Requests a load, lets a second of frame time pass and shows it as the menus do.
  void LoadAndShow() {
    ads->BannerInterstitial_Load(kZrAdMobInterstitialUnit);
    ZrAdMobAndroid::Provider_Process(ZrAdMobDemoProvider::kLoadSeconds);
    ASSERT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoaded);
    ASSERT_TRUE(ads->Pacing_ShowIfLoaded(true));
  }
  bool Tap() {
    const bool began = ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Begin, kTapPoint);
    const bool ended = ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::End, kTapPoint);
    return began && ended;
  }
  ZrAdMobDemoProvider* demo = nullptr;
};

TEST_F(DemoTest, LoadIsAnsweredAfterOneSecondOfFrames) {
  ads->BannerInterstitial_Load(kZrAdMobInterstitialUnit);
  ZrAdMobAndroid::Provider_Process(0.5f);
  ZrAdMobAndroid::Provider_Process(0.49f);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoadRequested);
  ZrAdMobAndroid::Provider_Process(0.01f);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoaded);
  ZrAdMobAndroid::Provider_Process(1.0f);  // answered once
  EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), "called : 2"), 1);
}

TEST_F(DemoTest, ShowCoversTheScreenUntilATapClosesIt) {
  LoadAndShow();
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialShown);
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Process(kFrameSeconds));
  // Touches on the sample never reach the game; the tap's end closes it.
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Begin, kTapPoint));
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Move, kTapPoint));
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialShown);
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::End, kTapPoint));
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialClosed);
  EXPECT_FALSE(ZrAdMobAndroid::Provider_Process(kFrameSeconds));
  EXPECT_FALSE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Begin, kTapPoint));
}

TEST_F(DemoTest, OnlyATouchBegunOnTheSampleClosesIt) {
  LoadAndShow();
  // The end of a touch that began before the sample showed, and a cancelled touch.
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::End, kTapPoint));
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Begin, kTapPoint));
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::Cancel, kTapPoint));
  EXPECT_TRUE(ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase::End, kTapPoint));
  EXPECT_TRUE(demo->Covering());
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialShown);
  EXPECT_TRUE(Tap());
  EXPECT_FALSE(demo->Covering());
}

TEST_F(DemoTest, ShowWithNothingLoadedReportsClosedSoTheFrontIsNotStuck) {
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialLoaded);  // reported by someone else
  ads->BannerInterstitial_Show();
  EXPECT_FALSE(demo->Covering());
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialClosed);
}

// ---- The sample's picture ----

struct Rgb {
  int r, g, b;
};
constexpr Rgb kCover{26, 28, 41};   // 0.10, 0.11, 0.16
constexpr Rgb kFrame{245, 199, 46};  // 0.96, 0.78, 0.18
constexpr Rgb kFace{43, 48, 71};     // 0.17, 0.19, 0.28
constexpr int kTolerance = 2;

bool Near(gltest::Rgba c, Rgb want) {
  return std::abs(c.r - want.r) <= kTolerance && std::abs(c.g - want.g) <= kTolerance &&
         std::abs(c.b - want.b) <= kTolerance;
}

class DemoDrawTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    ctx = &gltest::GlTestContext::Shared();
    ASSERT_TRUE(ctx->ok()) << "no headless GL context: " << ctx->error();
    // The package's bitmap font draws the sample's text.
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
    VemoString_Initialize();
    ASSERT_TRUE(VemoString_IsLoaded()) << "no text data in " << MINIGAMES_ASSET_DIR;
    VemoGraphic_FreeAllImgFromResourceStock();
    VemoGraphic_ResetScreenClip();
    VemoGraphic_Alpha_Reset();
  }
  void TearDown() override {
    VemoGraphic_FreeAllImgFromResourceStock();
    VemoString_Finalize();
    engine::FileUtils::shared()->setPackageDirectory(ctx->packageDir());
    DemoTest::TearDown();
  }
  // A frame of the game (all red) with the hooks' draw over it.
  gltest::Picture DrawFrame(bool* drew) {
    ctx->BeginFrame(gltest::Rgba{255, 0, 0, 255});
    *drew = ZrAdMobAndroid::Provider_Draw();
    return ctx->ReadFrame();
  }
  gltest::GlTestContext* ctx = nullptr;
};

TEST_F(DemoDrawTest, SampleCoversTheWholeScreenWithItsMarkedCard) {
  LoadAndShow();
  bool drew = false;
  const gltest::Picture frame = DrawFrame(&drew);
  if (const char* shot = std::getenv("AD_DEMO_SHOT")) ctx->SaveFrame(shot);
  EXPECT_TRUE(drew);
  // Nothing of the game shows through.
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const gltest::Rgba c = frame.At(x, y);
      ASSERT_FALSE(c.r == 255 && c.g == 0 && c.b == 0) << "game shows at " << x << ", " << y;
    }
  EXPECT_TRUE(Near(frame.At(5, 5), kCover));
  EXPECT_TRUE(Near(frame.At(475, 315), kCover));
  EXPECT_TRUE(Near(frame.At(42, 160), kFrame));
  EXPECT_TRUE(Near(frame.At(60, 110), kFace));
  // The text band of the card holds the lettering: pixels that are neither face nor frame,
  // on both sides of the dash.
  int leftInk = 0, rightInk = 0;
  for (int y = 150; y < 172; ++y)
    for (int x = 50; x < 430; ++x) {
      const gltest::Rgba c = frame.At(x, y);
      if (Near(c, kFace) || Near(c, kFrame)) continue;
      (x < 284 ? leftInk : rightInk)++;
    }
  EXPECT_GT(leftInk, 100);
  EXPECT_GT(rightInk, 40);
}

TEST_F(DemoDrawTest, NothingIsDrawnOnceClosed) {
  LoadAndShow();
  ASSERT_TRUE(Tap());
  bool drew = true;
  const gltest::Picture frame = DrawFrame(&drew);
  EXPECT_FALSE(drew);
  EXPECT_EQ(frame.At(240, 160), (gltest::Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace ad_test
