// The mini album: its two background frames, the six pages of minigame icons, the lock
// frames laid over locked icons, the page digits and the how-to-play popup.
#include <cmath>
#include <string>

#include "art/props.h"
#include "art/screen.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_icons.h"
#include "style.h"

namespace assetgen {
namespace {

namespace pal = palette;

// Pages: drawn at (slide offset, kPageTop) on the screen; the icon of row r, column c lies
// at screen (12 + 94 c, 74 + 95 r), 79 × 79.
constexpr int kPageCount = 6;
constexpr int kPageTop = 61;
constexpr int kPageW = kScreenW;
constexpr int kPageH = 208;
constexpr int kColumns = 5;
constexpr int kRows = 2;
constexpr int kSlotsPerPage = kColumns * kRows;
constexpr double kSlotLeft = 12;
constexpr double kSlotTop = 74 - kPageTop;  // in page pixels
constexpr double kSlotPitchX = 94;
constexpr double kSlotPitchY = 95;
constexpr int kSlotSize = 79;
constexpr double kCaptionH = 15;
constexpr double kCaptionPx = 10.5;

// Lock strip: four 79 × 79 frames from closed to open.
constexpr int kLockFrames = 4;

// Page digits: ten 14 × 19 cells.
constexpr int kPageDigitW = 14;
constexpr int kPageDigitH = 19;

// The page plate under the pages: page number field at (192, 279), page count at (260, 279),
// each two digits wide; the plate frames both with a slash between.
constexpr Area kPagePlate{180, 272, 120, 34};
constexpr double kPageNumberX = 192;
constexpr double kPageCountX = 260;
constexpr double kDigitsY = 279;
constexpr int kFieldDigits = 2;

// Background controls (screen touch rectangles).
constexpr Area kBackTouch{360, 0, 120, 50};
constexpr Area kPrevTouch{0, 275, 163, 45};
constexpr Area kNextTouch{317, 275, 163, 45};
constexpr Area kTitlePlate{10, 6, 230, 46};

// Popup at (120, 22); the help picture's (13, 36, 215, 178) part lands at (132, 64); start
// and close buttons at (130, 247) and (242, 247), 107 × 41; the lock banner at (137, 68).
constexpr Area kPopupAt{120, 22, 240, 280};
constexpr Area kPopupHelp{132 - 120, 64 - 22, 215, 178};
constexpr Area kPopupStart{130 - 120, 247 - 22, 107, 41};
constexpr Area kPopupClose{242 - 120, 247 - 22, 107, 41};
constexpr int kPopupLockW = 205;
constexpr int kPopupLockH = 40;

constexpr Rgba kAlbumTop{0.98, 0.62, 0.74, 1.0};
constexpr Rgba kAlbumBottom{0.62, 0.44, 0.86, 1.0};

// ---- pieces ----

void Padlock(cairo_t* cr, double cx, double cy, double s, double shackle_lift, double tilt,
             const Rgba& body) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  // Shackle: an arch above the body, lifted (and swung open) by shackle_lift.
  cairo_save(cr);
  cairo_translate(cr, s * 0.28 * (shackle_lift > 0 ? 1 : 0), -shackle_lift * s);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -s * 0.15, s * 0.3, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, s * 0.2);
  SetColor(cr, pal::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.11);
  SetColor(cr, pal::kGrey);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, -s * 0.45, -s * 0.15, s * 0.9, s * 0.72, s * 0.14);
  FillAndOutline(cr, body, kOutline);
  Circle(cr, 0, s * 0.15, s * 0.09, pal::kInk, 0.0);
  Stroke(cr, {{0, s * 0.15}, {0, s * 0.33}}, s * 0.08, pal::kInk);
  cairo_restore(cr);
}

// The lock frame k (0 closed .. 3 open) in the cell at (x, 0).
void LockFrame(cairo_t* cr, double x, int k) {
  const double inset = 2.0;
  const double fade[kLockFrames] = {1.0, 1.0, 0.6, 0.25};
  const double lift[kLockFrames] = {0.0, 0.06, 0.22, 0.3};
  const double tilt[kLockFrames] = {0.0, -0.18, 0.12, 0.0};
  cairo_save(cr);
  cairo_push_group(cr);
  RoundedRectPath(cr, x + inset, inset, kSlotSize - 2 * inset, kSlotSize - 2 * inset, 10);
  FillAndOutline(cr, pal::kDarkGrey, kOutline);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, fade[k]);
  cairo_restore(cr);
  Padlock(cr, x + kSlotSize / 2.0, kSlotSize / 2.0 + 4, 36, lift[k], tilt[k], pal::kYellow);
  if (k >= 2) {
    Sparkle(cr, x + 16, 18, k == 3 ? 8 : 5, pal::kWhite);
    Sparkle(cr, x + 63, 24, k == 3 ? 6 : 4, pal::kYellow);
    Sparkle(cr, x + 60, 62, k == 3 ? 7 : 3, pal::kWhite);
  }
}

void PagePlate(cairo_t* cr, double x, double y) {
  Panel(cr, x, y, kPagePlate.w, kPagePlate.h, pal::kPaper, 12);
  // The slash between the page number and the count.
  const double sx = x + (kPageNumberX + kFieldDigits * kPageDigitW + kPageCountX) / 2.0 -
                    kPagePlate.x;
  Stroke(cr, {{sx + 6, y + 7}, {sx - 6, y + kPagePlate.h - 9}}, 4.0, pal::kInk);
}

void ArrowButton(cairo_t* cr, const Area& b, bool next, double nudge) {
  Button(cr, b.x, b.y, b.w, b.h, "", pal::kOrange, 0);
  const double body_h = b.h - 8;
  const double cy = b.y + 1 + body_h / 2.0;
  const double s = body_h * 0.32;
  const double tip = next ? b.x + b.w - 20 + nudge : b.x + 16 - nudge;
  const double dir = next ? -1 : 1;
  Polygon(cr, {{tip, cy}, {tip + dir * 1.6 * s, cy - s}, {tip + dir * 1.6 * s, cy + s}},
          pal::kWhite, kOutline);
  const double tx = next ? b.x + 10 : b.x + 16 + 2.2 * s;
  const double tw = b.w - 2.2 * s - 36;
  OutlinedText(cr, next ? "NEXT" : "PREV", tx, b.y + 1, tw, body_h, body_h * 0.5, pal::kWhite,
               2.0);
}

// ---- pictures ----

void Background(cairo_t* cr, int frame) {
  Backdrop(cr, kAlbumTop, kAlbumBottom, 240, 160, frame * M_PI / 16.0);
  HeaderPlate(cr, kTitlePlate, "MINI ALBUM", pal::kPurple, 26);
  Star(cr, 228, 12, frame == 0 ? 9 : 7, pal::kYellow);
  Sparkle(cr, 252, 38, frame == 0 ? 4 : 7, pal::kWhite);
  BackButton(cr, Area{kBackTouch.x + 4, kBackTouch.y + 3, kBackTouch.w - 8, kBackTouch.h - 6},
             pal::kRed);
  // The page area: a soft well the pages slide through.
  cairo_save(cr);
  Rgba well = pal::kWhite;
  well.a = 0.22;
  RoundedRectPath(cr, 2, kPageTop - 2, kScreenW - 4, kPageH + 4, 14);
  SetColor(cr, well);
  cairo_fill(cr);
  cairo_restore(cr);
  const double nudge = frame == 0 ? 0.0 : 3.0;
  ArrowButton(cr, Area{kPrevTouch.x + 6, kPrevTouch.y + 1, kPrevTouch.w - 12, kPrevTouch.h - 2},
              false, nudge);
  ArrowButton(cr, Area{kNextTouch.x + 6, kNextTouch.y + 1, kNextTouch.w - 12, kNextTouch.h - 2},
              true, nudge);
  PagePlate(cr, kPagePlate.x, kPagePlate.y);
}

void Page(cairo_t* cr, int page) {
  Panel(cr, 4, 2, kPageW - 8, kPageH - 4, pal::kPaper, 14);
  for (int slot = 0; slot < kSlotsPerPage; ++slot) {
    const int game = page * kSlotsPerPage + slot;
    if (game >= kMinigameCount) break;  // the last page's second row stays blank
    const int r = slot / kColumns, c = slot % kColumns;
    const double x = kSlotLeft + kSlotPitchX * c;
    const double y = kSlotTop + kSlotPitchY * r;
    // A drop shadow under the tile so it sits on the page like a sticker.
    Rgba shadow = pal::kShadow;
    RoundedRectPath(cr, x + 3, y + 3, kSlotSize - 2, kSlotSize - 2, 12);
    SetColor(cr, shadow);
    cairo_fill(cr);
    DrawMinigameIcon(cr, game, x, y, kSlotSize - 1);
    Text(cr, MinigameName(game), x - 6, y + kSlotSize, kSlotSize + 12, kCaptionH, kCaptionPx,
         pal::kInk);
  }
}

void LockStrip(cairo_t* cr) {
  for (int k = 0; k < kLockFrames; ++k) LockFrame(cr, k * kSlotSize, k);
}

void Popup(cairo_t* cr) {
  const double w = kPopupAt.w, h = kPopupAt.h;
  Panel(cr, 0, 0, w, h, pal::kPaper, 16);
  OutlinedText(cr, "HOW TO PLAY", 8, 6, w - 19, kPopupHelp.y - 8, 21, pal::kYellow, 2.5);
  // A dark frame the help picture is set into.
  RoundedRectPath(cr, kPopupHelp.x - 3, kPopupHelp.y - 3, kPopupHelp.w + 6, kPopupHelp.h + 6, 6);
  FillAndOutline(cr, pal::kDarkGrey, kOutline);
  Button(cr, kPopupStart.x, kPopupStart.y, kPopupStart.w, kPopupStart.h, "START", pal::kGreen,
         19);
  Button(cr, kPopupClose.x, kPopupClose.y, kPopupClose.w, kPopupClose.h, "CLOSE", pal::kRed,
         19);
}

void PopupLock(cairo_t* cr, int w, int h) {
  Button(cr, 0, 0, w, h, "", pal::kRed, 0);
  Padlock(cr, 20, h / 2.0 - 2, 20, 0.0, 0.0, pal::kYellow);
  OutlinedText(cr, "LOCKED", 34, 1, 80, h - 12, 17, pal::kWhite, 2.0);
  Text(cr, "Survive 15 rounds\nto unlock", 112, 1, w - 118, h - 10, 10, pal::kWhite,
       Align::kCenter, true);
}

void AddAlbum(Catalogue& c) {
  for (int frame = 0; frame < 2; ++frame) {
    c.Picture("mg_collection_bg_" + std::to_string(frame + 1) + ".png", kScreenW, kScreenH,
              [frame](cairo_t* cr, int, int) { Background(cr, frame); });
  }
  c.Picture("mg_collection_game_popup_lock.png", kPopupLockW, kPopupLockH,
            [](cairo_t* cr, int w, int h) { PopupLock(cr, w, h); });
  c.Picture("mg_collection_game_popup.png", static_cast<int>(kPopupAt.w),
            static_cast<int>(kPopupAt.h), [](cairo_t* cr, int, int) { Popup(cr); });
  for (int page = 0; page < kPageCount; ++page) {
    c.Picture("mg_collection_games_" + std::to_string(page + 1) + ".png", kPageW, kPageH,
              [page](cairo_t* cr, int, int) { Page(cr, page); });
  }
  c.Picture("mg_collection_lock.png", kLockFrames * kSlotSize, kSlotSize,
            [](cairo_t* cr, int, int) { LockStrip(cr); });
  c.Picture("mg_collection_page.png", static_cast<int>(kPagePlate.w),
            static_cast<int>(kPagePlate.h), [](cairo_t* cr, int, int) { PagePlate(cr, 0, 0); });
  c.Picture("mg_collection_page_number.png", 10 * kPageDigitW, kPageDigitH,
            [](cairo_t* cr, int, int) {
              DigitStrip(cr, kPageDigitW, kPageDigitH, pal::kWhite, 1.5);
            });
}

const GroupRegistrar kAlbum("album", &AddAlbum);

}  // namespace
}  // namespace assetgen
