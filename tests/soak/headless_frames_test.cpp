// Headless frames must not pile up in the GL driver. The offscreen driver's surface is a
// pixel buffer, whose swap draws nothing and flushes nothing; unless the backend flushes each
// frame, a software GL driver keeps every frame's commands and the process grows by hundreds
// of megabytes a minute of play.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/director.h"
#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/image.h"
#include "engine/matrix.h"
#include "engine/sdl/window.h"
#include "engine/shader.h"
#include "engine/texture.h"
#include "soak_game.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr float kDepthRange = 1024.0f;
// Like the game: a screen's pictures are made, drawn for a while and released when the screen
// changes, and made again by the next one.
constexpr int kPicturesPerScreen = 8;
constexpr int kPictureSize = 256;  // pixels square
constexpr int kDrawsPerFrame = 40;
constexpr int kFramesPerScreen = 10;
// The driver's threads reach their working set in the warm-up; after it, flushed frames keep
// the process where it is, while unflushed ones add some 370 MB.
constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 600;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed blocks back in its quarantine, and how much of that is
// resident depends on the driver's threads: flushed frames grow it by 13 to 90 MB here.
constexpr long long kAllowedGrowthBytes = 160LL * 1024 * 1024;
#else
constexpr long long kAllowedGrowthBytes = 32LL * 1024 * 1024;
#endif

std::vector<engine::Texture2D*> MakePictures(int seed) {
  std::vector<engine::Texture2D*> pictures;
  for (int i = 0; i < kPicturesPerScreen; ++i) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kPictureSize) * kPictureSize * 4,
                                     static_cast<std::uint8_t>(seed * 31 + i));
    engine::Image image;
    if (!image.initWithRawRGBA(kPictureSize, kPictureSize, std::move(pixels))) continue;
    auto* texture = new engine::Texture2D();
    texture->initWithImage(image);
    pictures.push_back(texture);
  }
  return pictures;
}

void ReleasePictures(std::vector<engine::Texture2D*>* pictures) {
  for (engine::Texture2D* texture : *pictures) texture->release();
  pictures->clear();
}

TEST(HeadlessFramesTest, ResidentMemoryStaysFlatOverManyFrames) {
  engine::sdl::WindowConfig config;
  config.title = "headless frames";
  config.width = kWidth;
  config.height = kHeight;
  config.headless = true;
  config.vsync = false;
  std::string error;
  auto window = engine::sdl::Window::Create(config, &error);
  ASSERT_NE(window, nullptr) << error;
  engine::GLView* view = engine::GLView::shared();
  view->setFrameSize(static_cast<float>(kWidth), static_cast<float>(kHeight));
  view->setDesignResolutionSize(static_cast<float>(kWidth), static_cast<float>(kHeight), engine::ResolutionPolicy::kExactFit);
  engine::Director::shared()->setOpenGLView(view);

  engine::GLProgram* program = engine::ShaderCache::shared()->programForKey(engine::ShaderCache::kPositionTextureColor);
  ASSERT_NE(program, nullptr);
  std::vector<engine::Texture2D*> pictures;
  const auto drawFrame = [&](int frame) {
    if (frame % kFramesPerScreen == 0) {
      ReleasePictures(&pictures);
      pictures = MakePictures(frame / kFramesPerScreen);
    }
    view->applyViewport();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, kWidth, 0.0f, kHeight, -kDepthRange, kDepthRange));
    engine::matrix::LoadModelViewIdentity();
    program->use();
    program->setUniformsForBuiltins();
    engine::glstate::EnableVertexAttribs(engine::glstate::kFlagPosColorTex);
    for (int i = 0; i < kDrawsPerFrame && !pictures.empty(); ++i) {
      const float x = static_cast<float>((i * 37 + frame) % kWidth);
      const float y = static_cast<float>((i * 23) % kHeight);
      const GLfloat positions[] = {x, y, x + 120.0f, y, x, y + 90.0f, x + 120.0f, y + 90.0f};
      const GLfloat texCoords[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
      const GLfloat colors[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
      engine::glstate::BindTexture2D(pictures[static_cast<size_t>(i) % pictures.size()]->name());
      glVertexAttribPointer(engine::kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
      glVertexAttribPointer(engine::kVertexAttribTexCoords, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
      glVertexAttribPointer(engine::kVertexAttribColor, 4, GL_FLOAT, GL_FALSE, 0, colors);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    window->SwapBuffers();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame(frame);
  const long long before = soak::ResidentBytes();
  ASSERT_GT(before, 0) << "no resident size in /proc/self/statm";
  for (int frame = 0; frame < kMeasuredFrames; ++frame) drawFrame(kWarmUpFrames + frame);
  const long long growth = soak::ResidentBytes() - before;
  ReleasePictures(&pictures);
  EXPECT_LT(growth, kAllowedGrowthBytes) << "resident memory grew by " << growth / (1024 * 1024) << " MB over "
                                         << kMeasuredFrames << " headless frames";
}

}  // namespace
