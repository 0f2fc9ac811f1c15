// The game-over popups: one-player game over and new high score (with its blinking
// badge), two-player winner and draw. Each is one window with the again, leave and rating
// buttons where the popup tests them; the screen draws the score or the winner's name on it.
#include <string>

#include "art/props.h"
#include "art/screen.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "style.h"

namespace assetgen {
namespace {

namespace pal = palette;

// Every popup is drawn at (88, 47); positions below are inside the picture.
constexpr double kLeft = 88;
constexpr double kTop = 47;
constexpr Area kAgain{93 - kLeft, 163 - kTop, 146, 40};
constexpr Area kLeave{243 - kLeft, 163 - kTop, 146, 40};
constexpr Area kStore{88 - kLeft, 215 - kTop, 306, 62};
constexpr int kPopupW = 306;
constexpr int kPopupH = 232;
// The window behind the title, the result line and the again and leave buttons.
constexpr Area kWindow{0, 0, kPopupW, 162};
// The title; the high-score badge (drawn at (121, 62) while it blinks) covers it exactly.
constexpr Area kTitle{121 - kLeft, 62 - kTop, 240, 50};
constexpr double kTitlePx = 32;
// The high score: seven 12 × 16 digits at (283, 131).
constexpr Area kScoreDigits{283 - kLeft, 131 - kTop, 7 * 12, 16};
// The winner's name, set at (148, 127) with the game's bitmap font.
constexpr Area kNameAt{148 - kLeft, 127 - kTop, 130, 20};
// Room around a field drawn on the window.
constexpr double kFieldPad = 5;

void Window(cairo_t* cr, const Rgba& colour) {
  Panel(cr, kWindow.x, kWindow.y, kWindow.w, kWindow.h, colour, 18);
  Button(cr, kAgain.x, kAgain.y, kAgain.w, kAgain.h, "AGAIN", pal::kGreen, 20);
  Button(cr, kLeave.x, kLeave.y, kLeave.w, kLeave.h, "LEAVE", pal::kOrange, 20);
  Button(cr, kStore.x, kStore.y, kStore.w, kStore.h, "RATE THIS GAME", pal::kPurple, 22);
  Star(cr, kStore.x + 22, kStore.y + 26, 11, pal::kYellow);
  Star(cr, kStore.x + kStore.w - 27, kStore.y + 26, 11, pal::kYellow);
}

void Title(cairo_t* cr, const std::string& text, const Rgba& fill) {
  OutlinedText(cr, text, kTitle.x, kTitle.y, kTitle.w, kTitle.h, kTitlePx, fill, 3.0);
}

// A dark inset the screen draws white digits or a name into.
void Field(cairo_t* cr, const Area& b) {
  RoundedRectPath(cr, b.x - kFieldPad, b.y - kFieldPad + 1, b.w + 2 * kFieldPad,
                  b.h + 2 * kFieldPad - 2, 6);
  FillAndOutline(cr, Mix(pal::kInk, pal::kBlue, 0.3), kOutline);
}

void ScoreLine(cairo_t* cr) {
  OutlinedText(cr, "HIGH SCORE", 14, kScoreDigits.y - 6, kScoreDigits.x - 24,
               kScoreDigits.h + 12, 18, pal::kWhite, 2.0, Align::kRight);
  Field(cr, kScoreDigits);
}

void GameOver1P(cairo_t* cr) {
  Window(cr, pal::kBlue);
  Title(cr, "GAME OVER", pal::kRed);
  ScoreLine(cr);
}

void HighScore(cairo_t* cr) {
  Window(cr, pal::kBlue);
  Title(cr, "NEW RECORD!", pal::kYellow);
  ScoreLine(cr);
}

// The blink frame: a burst behind brighter letters, covering the title beneath it.
void HighScoreBadge(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, 1.0, (h - 2.0) / (w - 4.0));  // a burst squashed to the badge
  cairo_new_path(cr);
  StarPath(cr, 0, 0, w / 2.0 - 2, (w / 2.0 - 2) * 0.82, 18);
  cairo_restore(cr);
  FillAndOutline(cr, pal::kOrange, kOutline);
  OutlinedText(cr, "NEW RECORD!", 0, 0, w, h, kTitlePx, pal::kWhite, 3.0);
  Sparkle(cr, 18, 12, 7, pal::kWhite);
  Sparkle(cr, w - 20, h - 12, 6, pal::kWhite);
}

void Winner(cairo_t* cr) {
  Window(cr, pal::kPurple);
  Title(cr, "WINNER!", pal::kYellow);
  Field(cr, kNameAt);
  // Crowns either side of the name.
  for (double x : {kNameAt.x - 34, kNameAt.x + kNameAt.w + 10}) {
    Polygon(cr, {{x, kNameAt.y + 20}, {x, kNameAt.y + 4}, {x + 6, kNameAt.y + 11},
                 {x + 12, kNameAt.y + 1}, {x + 18, kNameAt.y + 11}, {x + 24, kNameAt.y + 4},
                 {x + 24, kNameAt.y + 20}},
            pal::kYellow, kOutline);
  }
}

void Draw2P(cairo_t* cr) {
  Window(cr, pal::kTeal);
  Title(cr, "DRAW!", pal::kWhite);
  OutlinedText(cr, "Nobody wins this time", 14, kNameAt.y - 6, kPopupW - 28, 30, 17,
               pal::kYellow, 2.0);
}

void AddPopups(Catalogue& c) {
  c.Picture("mg_popup_1p_gameover.png", kPopupW, kPopupH,
            [](cairo_t* cr, int, int) { GameOver1P(cr); });
  c.Picture("mg_popup_1p_highscore.png", kPopupW, kPopupH,
            [](cairo_t* cr, int, int) { HighScore(cr); });
  c.Picture("mg_popup_1p_highscore_ani.png", static_cast<int>(kTitle.w),
            static_cast<int>(kTitle.h), [](cairo_t* cr, int w, int h) { HighScoreBadge(cr, w, h); });
  c.Picture("mg_popup_2p_gameover.png", kPopupW, kPopupH, [](cairo_t* cr, int, int) { Winner(cr); });
  c.Picture("mg_popup_2p_gameover_draw.png", kPopupW, kPopupH,
            [](cairo_t* cr, int, int) { Draw2P(cr); });
}

const GroupRegistrar kPopups("popups", &AddPopups);

}  // namespace
}  // namespace assetgen
