// A headless GL ES 2 context for tests that render real frames and read the pixels back: one
// offscreen 480 x 320 window per test process (the engine's SDL backend), the 480 x 320 design
// resolution on the director, and a temporary package directory that tests fill with small
// picture and data fixtures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {
class Window;
}

namespace gltest {

constexpr int kFrameWidth = 480;   // pixels, one per design point
constexpr int kFrameHeight = 320;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};
bool operator==(const Rgba& a, const Rgba& b);
// Red, green and blue each within `tolerance` (the framebuffer's alpha is not compared).
bool NearRgb(const Rgba& a, const Rgba& b, int tolerance);
std::string ToString(const Rgba& c);

// A picture in memory: RGBA rows from the top.
class Picture {
 public:
  Picture(int width, int height, Rgba fill = Rgba{});
  int width() const { return width_; }
  int height() const { return height_; }
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba c);
  // Fills the rectangle (x, y, w, h), clipped to the picture.
  void Fill(int x, int y, int w, int h, Rgba c);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

class GlTestContext {
 public:
  // The process's context, created on first use; check ok() (error() says why not).
  static GlTestContext& Shared();
  ~GlTestContext();

  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& packageDir() const { return packageDir_; }

  // Starts a frame as the director does: the viewport over the frame, cleared to `clear`,
  // the design projection, identity model-view, no scissor.
  void BeginFrame(Rgba clear = Rgba{0, 0, 0, 255});
  // The frame drawn so far, rows from the top (screen coordinates: y downward).
  Picture ReadFrame() const;
  // Writes the frame as a PNG (for looking at it); false on failure.
  bool SaveFrame(const std::string& path) const;

  // Package fixtures: a PNG picture or raw bytes under `name` in the package directory.
  bool WritePicture(const std::string& name, const Picture& picture) const;
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  void RemoveFile(const std::string& name) const;

 private:
  GlTestContext();
  std::unique_ptr<engine::sdl::Window> window_;
  std::string error_;
  std::string packageDir_;
};

}  // namespace gltest
