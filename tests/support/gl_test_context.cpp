/*
 * Gives tests one hidden window with a GL context, plus a temporary package directory from which
 * the engine loads files. A test writes pictures or files into that directory, calls BeginFrame,
 * draws, and then reads the frame back as a Picture to compare pixels. The window, the directory
 * and the engine's shared view, director and file utilities are set up once and serve every test
 * in the process.
 */
#include "gl_test_context.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/framebuffer.h"
#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/image.h"
#include "engine/matrix.h"
#include "engine/sdl/window.h"

namespace gltest {

namespace {
constexpr float kDepthRange = 1024.0f;  // the director's projection depth
constexpr float kByteScale = 255.0f;
}  // namespace

bool operator==(const Rgba& a, const Rgba& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Alpha is ignored and the limit is inclusive: with a tolerance of 10, 250 matches 240 but 251
// does not.
bool NearRgb(const Rgba& a, const Rgba& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string ToString(const Rgba& c) {
  char text[40];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
  return text;
}

Picture::Picture(int width, int height, Rgba fill)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4) {
  Fill(0, 0, width, height, fill);
}

Rgba Picture::At(int x, int y) const {
  // Outside the picture a read gives transparent black and Set does nothing, so callers need no
  // bounds checks.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba{0, 0, 0, 0};
  // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) is pixel 23 and starts at byte
  // 92.
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Rgba{p[0], p[1], p[2], p[3]};
}

void Picture::Set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

// The right and bottom edges are exclusive, and parts outside the picture are dropped by Set.
void Picture::Fill(int x, int y, int w, int h, Rgba c) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) Set(px, py, c);
}

// The first call builds the context, and it lives until the process exits.
GlTestContext& GlTestContext::Shared() {
  static GlTestContext context;
  return context;
}

GlTestContext::GlTestContext() {
  char pattern[] = "/tmp/gl-test-package-XXXXXX";
  // mkdtemp replaces the X's in place, so the array must be writable.
  if (const char* dir = mkdtemp(pattern)) packageDir_ = dir;
  engine::sdl::WindowConfig config;
  config.title = "gl test";
  config.width = kFrameWidth;
  config.height = kFrameHeight;
  config.headless = true;
  config.vsync = false;
  window_ = engine::sdl::Window::Create(config, &error_);
  // Without a window the engine's shared objects are left untouched, and error_ was handed to
  // Create to receive the reason.
  if (!window_) return;
  engine::GLView* view = engine::GLView::shared();
  view->setFrameSize(static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight));
  // The design size equals the frame size, so one drawing unit is one pixel.
  view->setDesignResolutionSize(static_cast<float>(kFrameWidth), static_cast<float>(kFrameHeight),
                                engine::ResolutionPolicy::kExactFit);
  engine::Director::shared()->setOpenGLView(view);
  engine::FileUtils::shared()->setPackageDirectory(packageDir_);
}

GlTestContext::~GlTestContext() {
  if (!packageDir_.empty()) {
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(packageDir_, ignored);
  }
}

void GlTestContext::BeginFrame(Rgba clear) {
  engine::GLView::shared()->applyViewport();
  // glClear obeys the scissor box, so one left over from earlier drawing would leave part of the
  // old frame standing.
  engine::glstate::DisableScissor();
  glClearColor(clear.r / kByteScale, clear.g / kByteScale, clear.b / kByteScale, clear.a / kByteScale);
  glClear(GL_COLOR_BUFFER_BIT);
  engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, static_cast<float>(kFrameWidth), 0.0f,
                                                      static_cast<float>(kFrameHeight), -kDepthRange,
                                                      kDepthRange));
  // Drops any transform left by the previous frame, so drawing starts at the projection's origin.
  engine::matrix::LoadModelViewIdentity();
}

Picture GlTestContext::ReadFrame() const {
  Picture frame(kFrameWidth, kFrameHeight);
  const std::vector<std::uint8_t> pixels = engine::ReadFramebuffer(kFrameWidth, kFrameHeight);
  // If the read-back returned nothing, the loop is skipped and the frame keeps its initial fill.
  for (int y = 0; y < kFrameHeight && !pixels.empty(); ++y)
    for (int x = 0; x < kFrameWidth; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kFrameWidth + x) * 4];
      frame.Set(x, y, Rgba{p[0], p[1], p[2], p[3]});
    }
  return frame;
}

bool GlTestContext::SaveFrame(const std::string& path) const {
  return engine::WriteFramebufferPNG(path, kFrameWidth, kFrameHeight);
}

bool GlTestContext::WritePicture(const std::string& name, const Picture& picture) const {
  return engine::WritePNG(packageDir_ + "/" + name, picture.width(), picture.height(),
                          picture.bytes().data());
}

bool GlTestContext::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(packageDir_ + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

void GlTestContext::RemoveFile(const std::string& name) const {
  std::error_code ignored;
  std::filesystem::remove(packageDir_ + "/" + name, ignored);
}

}  // namespace gltest
