// Shape: a board with the frame of the shape to find at the top and four answer buttons below,
// the sheet of ten block shapes in their four quarter turns, and the marks for a right and a
// wrong answer.
//
// The sheet is 51 x 51 cells, a row per shape and a column per turn (clockwise quarter turns).
// Every shape is a different piece of four or five blocks, and none looks the same in two of
// its turns, so the one shape on the buttons that matches the top one is always turned. The
// marks lie over a whole 105 x 70 button.
#include <algorithm>
#include <vector>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCell = 51;
constexpr int kShapes = 10;
constexpr int kTurns = 4;
constexpr double kTargetX = 95.0, kTargetY = 22.0;
constexpr double kButtonW = 105.0, kButtonH = 70.0;
constexpr double kButtons[4][2] = {{11, 92}, {124, 92}, {11, 165}, {124, 165}};
constexpr double kOnButtonX = 28.0, kOnButtonY = 7.0;

const Rgba kBlock{0.98, 0.62, 0.20, 1.0};
const Rgba kBoard{0.27, 0.30, 0.40, 1.0};

struct Block {
  int col, row;
};

// The pieces: nine of five blocks, one of four; each has no turn that maps it onto itself.
const std::vector<Block> kPieces[kShapes] = {
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}},  // F
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}},  // L
    {{1, 0}, {1, 1}, {0, 2}, {1, 2}, {0, 3}},  // N
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},  // P
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}},  // T
    {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},  // U
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},  // V
    {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}},  // W
    {{1, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}},  // Y
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},          // small T
};

// The piece's blocks turned clockwise by `turn` quarter turns, moved to start at (0, 0).
std::vector<Block> Turned(int shape, int turn) {
  std::vector<Block> blocks = kPieces[shape];
  for (int t = 0; t < turn; ++t) {
    for (Block& b : blocks) b = {-b.row, b.col};
  }
  int left = 99, top = 99;
  for (const Block& b : blocks) {
    left = std::min(left, b.col);
    top = std::min(top, b.row);
  }
  for (Block& b : blocks) b = {b.col - left, b.row - top};
  return blocks;
}

// The prop: a piece of blocks centred on (cx, cy), each block `size` wide.
void PieceProp(cairo_t* cr, int shape, int turn, double cx, double cy, double size) {
  const std::vector<Block> blocks = Turned(shape, turn);
  int cols = 0, rows = 0;
  for (const Block& b : blocks) {
    cols = std::max(cols, b.col + 1);
    rows = std::max(rows, b.row + 1);
  }
  const double x0 = cx - cols * size / 2.0, y0 = cy - rows * size / 2.0;
  for (const Block& b : blocks) {
    RoundedRectPath(cr, x0 + b.col * size + 0.5, y0 + b.row * size + 0.5, size - 1.0, size - 1.0, size * 0.18);
    FillAndOutline(cr, kBlock, std::max(1.0, size * 0.12));
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.45});
    cairo_rectangle(cr, x0 + b.col * size + size * 0.22, y0 + b.row * size + size * 0.2, size * 0.3, size * 0.14);
    cairo_fill(cr);
  }
}

// An answer button's face, the look of the board's buttons.
void ButtonProp(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 1.5, y + 3.0, w - 3.0, h - 3.0, 9.0);
  SetColor(cr, Mix(palette::kSky, palette::kInk, 0.45));
  cairo_fill(cr);
  RoundedRectPath(cr, x + 1.5, y + 1.0, w - 3.0, h - 5.0, 9.0);
  FillAndOutline(cr, Mix(palette::kSky, palette::kWhite, 0.35), 2.0);
}

// The frame the shape to find sits in.
void TargetFrameProp(cairo_t* cr, double x, double y, double side) {
  RoundedRectPath(cr, x - 6, y - 6, side + 12, side + 12, 8);
  FillAndOutline(cr, palette::kPaper, 2.5);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Mix(kBoard, palette::kWhite, 0.15), Mix(kBoard, palette::kInk, 0.25));
  // A question mark either side of the frame: find this one.
  TargetFrameProp(cr, kTargetX, kTargetY, kCell);
  for (double x : {40.0, 200.0}) {
    BigGlyphs(cr, "?", x, kTargetY + kCell / 2.0, 30, palette::kYellow, 2.0);
  }
  for (const auto& b : kButtons) ButtonProp(cr, b[0], b[1], kButtonW, kButtonH);
  // The floor under the buttons.
  SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.2});
  cairo_rectangle(cr, 0, 246, w, h - 246);
  cairo_fill(cr);
}

void DrawSheet(cairo_t* cr, int, int) {
  for (int shape = 0; shape < kShapes; ++shape) {
    for (int turn = 0; turn < kTurns; ++turn) {
      PieceProp(cr, shape, turn, turn * kCell + kCell / 2.0, shape * kCell + kCell / 2.0, 10.0);
    }
  }
}

void DrawRight(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 2, 1, w - 4, h - 5, 9);
  cairo_set_line_width(cr, 5);
  SetColor(cr, palette::kGreen);
  cairo_stroke(cr);
  Tick(cr, w - 16, 16, 11);
}

void DrawWrong(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 2, 1, w - 4, h - 5, 9);
  cairo_set_line_width(cr, 5);
  SetColor(cr, kWarn);
  cairo_stroke(cr);
  Forbid(cr, w - 16, 16, 11);
}

void AddShape(Catalogue& c) {
  c.Picture("mg_042_shape_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_042_shape_fail.png", static_cast<int>(kButtonW), static_cast<int>(kButtonH), DrawWrong);
  c.Picture("mg_042_shape_shape.png", kCell * kTurns, kCell * kShapes, DrawSheet);
  c.Picture("mg_042_shape_success.png", static_cast<int>(kButtonW), static_cast<int>(kButtonH), DrawRight);
}

const GroupRegistrar kShapeGroup("minigame_041", &AddShape);

// ---- Album icon and how-to-play picture ---------------------------------------------------

void ShapeIcon(cairo_t* cr) {
  PieceProp(cr, 0, 0, 32, 18, 8);
  PieceProp(cr, 0, 1, 18, 48, 6);
  PieceProp(cr, 4, 2, 46, 48, 6);
}

void ShapeHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(kBoard, palette::kWhite, 0.15), Mix(kBoard, palette::kInk, 0.25));
  TargetFrameProp(cr, 16, 32, 40);
  PieceProp(cr, 1, 0, 36, 52, 8);
  // Four buttons: the same piece turned is the one to tap.
  const double bw = 56, bh = 40;
  const double spots[4][2] = {{72, 4}, {134, 4}, {72, 48}, {134, 48}};
  const int pieces[4][2] = {{3, 1}, {6, 0}, {8, 3}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    ButtonProp(cr, spots[i][0], spots[i][1], bw, bh);
    PieceProp(cr, pieces[i][0], pieces[i][1], spots[i][0] + bw / 2 + 6, spots[i][1] + bh / 2 - 2, 6);
  }
  Tick(cr, spots[3][0] + bw - 6, spots[3][1] + 8, 7);
  TapRings(cr, spots[3][0] + 9, spots[3][1] + 30, 8);
  Pointer(cr, spots[3][0] + 9, spots[3][1] + 32, -0.35, 0.6);
}

const MinigameArtRegistrar kArt(41, &ShapeIcon, &ShapeHelp);

}  // namespace
}  // namespace assetgen
