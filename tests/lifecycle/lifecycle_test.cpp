// The application frame's lifecycle: the first renderer start launches the game once, a
// re-created GL context only restores the engine's GL resources, and each trip to the
// background stops the frames, pauses the music, drops the game's textures and saves the
// advertising state; coming back undoes it, and images reload on their next draw.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "App/NativeEntry.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/application.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/notification.h"
#include "engine/texture.h"
#include "gl_test_context.h"
#include "sound_test_support.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr char kMusicPause[] = "music pause";
constexpr char kMusicResume[] = "music resume";

// How often the lifecycle asked the music for one thing (a line of the recording engine).
int Asked(const std::vector<std::string>& calls, const char* line) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

int Textures() { return ZrProtocolSharedObject<ZrCCTexture2DManager>::SharedObject()->Count(); }

TEST(Lifecycle, StartReloadAndTripsToTheBackground) {
  gltest::GlTestContext& gl = gltest::GlTestContext::Shared();
  ASSERT_TRUE(gl.ok()) << gl.error();
  char dir[] = "/tmp/minigames-lifecycle-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string data = std::string(dir) + "/";
  engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
  engine::FileUtils::shared()->setWritablePath(data);
  std::vector<std::string> music;
  engine::AudioEngine::setShared(std::make_unique<sound_test::RecordingAudioEngine>(&music));
  // The recording engine writes into `music`: the silent one takes over before that goes.
  struct SilentAfterwards {
    ~SilentAfterwards() { engine::AudioEngine::setShared(nullptr); }
  } silentAfterwards;
  engine::Director* director = engine::Director::shared();

  // First start: the application launches and runs the one scene on the design screen. (The
  // test context gave the director its view; the renderer's first start is before that.)
  director->setOpenGLView(nullptr);
  ASSERT_EQ(engine::Application::shared(), nullptr);
  MinigameRenderer_nativeInit(gltest::kFrameWidth, gltest::kFrameHeight);
  engine::Application* application = engine::Application::shared();
  ASSERT_NE(application, nullptr);
  engine::Scene* scene = director->getRunningScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
  EXPECT_FLOAT_EQ(engine::GLView::shared()->getDesignResolutionSize().width, 480.0f);
  EXPECT_FLOAT_EQ(engine::GLView::shared()->getDesignResolutionSize().height, 320.0f);

  // Going to the background before any image was drawn leaves an empty registry.
  EXPECT_EQ(Textures(), 0);
  application->applicationDidEnterBackground();
  EXPECT_EQ(Textures(), 0);
  EXPECT_FALSE(director->isAnimating());
  application->applicationWillEnterForeground();

  // A re-created GL context takes the reload path: no second application, same scene.
  const unsigned posted = engine::NotificationCenter::shared()->postedCount(kEventComeToForeground);
  MinigameRenderer_nativeInit(gltest::kFrameWidth, gltest::kFrameHeight);
  EXPECT_EQ(engine::Application::shared(), application);
  EXPECT_EQ(director->getRunningScene(), scene);
  EXPECT_EQ(engine::NotificationCenter::shared()->postedCount(kEventComeToForeground), posted + 1);

  // Frames draw the logo: its image is loaded on first draw.
  for (int i = 0; i < 30; ++i) director->mainLoop(kStep);
  EXPECT_GT(Textures(), 0);

  // Each pair of trips pauses and resumes the music once and saves the advertising state.
  const int pauses = Asked(music, kMusicPause);
  const int resumes = Asked(music, kMusicResume);
  const std::string adState = data + "dsq.dat";
  for (int trip = 0; trip < 3; ++trip) {
    std::remove(adState.c_str());
    application->applicationDidEnterBackground();
    EXPECT_EQ(Textures(), 0) << "the game's textures go with the trip";
    EXPECT_EQ(engine::KeptTextures::count(), 0u) << "kept for reuse, too";
    EXPECT_FALSE(director->mainLoop(kStep)) << "no frames in the background";
    struct stat st {};
    EXPECT_EQ(::stat(adState.c_str(), &st), 0) << "the advertising state is saved";
    application->applicationWillEnterForeground();
    EXPECT_TRUE(director->mainLoop(kStep));
    EXPECT_GT(Textures(), 0) << "images reload on their next draw";
  }
  EXPECT_EQ(Asked(music, kMusicPause), pauses + 3);

  // Textures the registry let go of are kept for reuse, until a re-created context makes
  // their names meaningless.
  ZrProtocolSharedObject<ZrCCTexture2DManager>::SharedObject()->Remove();
  EXPECT_GT(engine::KeptTextures::count(), 0u);
  MinigameRenderer_nativeInit(gltest::kFrameWidth, gltest::kFrameHeight);
  EXPECT_EQ(engine::KeptTextures::count(), 0u);
  EXPECT_EQ(Asked(music, kMusicResume), resumes + 3);

  // The design screen stays 480 x 320 on a 16:9 screen, stretched rather than letter-boxed.
  engine::GLView::shared()->setFrameSize(1920.0f, 1080.0f);
  EXPECT_FLOAT_EQ(engine::GLView::shared()->getScaleX(), 4.0f);
  EXPECT_FLOAT_EQ(engine::GLView::shared()->getScaleY(), 3.375f);
  engine::GLView::shared()->setFrameSize(gltest::kFrameWidth, gltest::kFrameHeight);
  std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

}  // namespace
