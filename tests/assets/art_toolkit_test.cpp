// The art toolkit's pieces that pictures and hit tests depend on: frame strips keep each
// frame inside its own box, the board and answer buttons are the game's, and an album icon
// comes from the game's registered art and is a fault without it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <stdexcept>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameCommon.h"
#include "art/board.h"
#include "art/strip.h"
#include "minigame_art.h"
#include "minigame_icons.h"

namespace {

constexpr int kFrameW = 10;  // pixels
constexpr int kFrameH = 6;
constexpr int kFrames = 3;

// A surface of `w` x `h` pixels, cleared.
struct Canvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  Canvas(int w, int h)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  std::uint32_t Argb(int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
  }
};

constexpr std::uint32_t kFrameColour[kFrames] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu};

TEST(Strip, DrawsEachFrameInItsOwnBoxFromItsCorner) {
  Canvas canvas(kFrameW * kFrames, kFrameH);
  int frames_drawn = 0;
  assetgen::Strip(canvas.cr, kFrames, kFrameW, kFrameH, [&](cairo_t* cr, int frame) {
    ++frames_drawn;
    // Each frame paints far past its box on both sides; only its own box may keep it.
    const std::uint32_t c = kFrameColour[frame];
    cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, 1.0);
    cairo_rectangle(cr, -kFrameW, 0, 3 * kFrameW, kFrameH);
    cairo_fill(cr);
    // A mark at the frame's own (0, 0) corner.
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
  });
  EXPECT_EQ(frames_drawn, kFrames);
  for (int frame = 0; frame < kFrames; ++frame) {
    const int left = frame * kFrameW;
    EXPECT_EQ(canvas.Argb(left, 0), 0xffffffffu) << "frame " << frame;
    EXPECT_EQ(canvas.Argb(left, kFrameH - 1), kFrameColour[frame]) << "frame " << frame;
    EXPECT_EQ(canvas.Argb(left + kFrameW - 1, 1), kFrameColour[frame]) << "frame " << frame;
  }
}

TEST(Board, IsTheGamesBoardAndItsAnswerButtons) {
  EXPECT_EQ(assetgen::kBoardW, kMinigameBoardWidth);
  EXPECT_EQ(assetgen::kBoardH, kMinigameBoardHeight);
  const VemoRect& game = kMinigameAnswerButtons3[2];
  const assetgen::Area& art = assetgen::kAnswerButtons3[2];
  EXPECT_EQ(art.x, game.x);
  EXPECT_EQ(art.y, game.y);
  EXPECT_EQ(art.w, game.width);
  EXPECT_EQ(art.h, game.height);
  EXPECT_EQ(assetgen::kAnswerButtons4[3].x, kMinigameAnswerButtons4[3].x);
  EXPECT_EQ(assetgen::kAnswerButtons4[3].y, kMinigameAnswerButtons4[3].y);
  EXPECT_EQ(assetgen::kAnswerButtons2[1].x, kMinigameAnswerButtons2[1].x);
  // Every answer button lies on the board.
  for (const assetgen::Area& b : assetgen::kAnswerButtons4) {
    EXPECT_TRUE(assetgen::Inside(b, assetgen::Area{0, 0, assetgen::kBoardW * 1.0, assetgen::kBoardH * 1.0}));
  }
}

// ---- album icons ----

constexpr int kIconPx = 64;
// This test binary links no group files, so no game registers art unless a test does.
constexpr int kRegisteredGame = 13;
constexpr int kBareGame = 0;

void PaintWhite(cairo_t* cr) {
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_paint(cr);
}

const assetgen::MinigameArtRegistrar kTestArt(kRegisteredGame, &PaintWhite, nullptr);

TEST(MinigameIcon, DrawsTheGamesOwnArtOnItsTile) {
  Canvas own(kIconPx, kIconPx);
  assetgen::DrawMinigameIcon(own.cr, kRegisteredGame, 0, 0, kIconPx);
  // The registered drawing fills the tile inside its outline.
  EXPECT_EQ(own.Argb(kIconPx / 2, kIconPx / 2), 0xffffffffu);
  EXPECT_EQ(own.Argb(12, 50), 0xffffffffu);
}

TEST(MinigameIcon, AGameWithoutItsOwnArtIsAFault) {
  ASSERT_EQ(assetgen::MinigameArtOf(kBareGame), nullptr);
  Canvas bare(kIconPx, kIconPx);
  EXPECT_THROW(assetgen::DrawMinigameIcon(bare.cr, kBareGame, 0, 0, kIconPx), std::runtime_error);
}

}  // namespace
