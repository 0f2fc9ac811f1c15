// Layout of one how-to-play page (240 x 297, the size of a player's board).
//
// The READY screen shows the whole page on the instructions half, with the menu button
// over its lower part (y 240 to 290); the album's game popup shows only the card, the
// rectangle (13, 36, 215, 178). So the card carries everything that explains the game:
// its name, the illustration and the one-line instruction; the page header above it and
// the footer below are decoration that may be covered.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <string>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "style.h"

namespace assetgen::help {

constexpr int kPageWidth = kBoardW;   // pixels, one board
constexpr int kPageHeight = kBoardH;  // pixels

// The part of the page the album's game popup shows.
constexpr Area kAlbumCrop{13.0, 36.0, 215.0, 178.0};
// Inside the card (the panel filling the album crop, less its rim and shadow).
constexpr Area kTitleArea{20.0, 40.0, 197.0, 23.0};
constexpr Area kArtArea{20.0, 64.0, 197.0, 108.0};
constexpr Area kInstructionArea{20.0, 174.0, 197.0, 32.0};
// Above the card: the page header.
constexpr Area kHeaderArea{8.0, 4.0, 224.0, 30.0};

// The READY screen's menu button covers the page from this row down.
constexpr double kMenuButtonTop = 240.0;

static_assert(Inside(kTitleArea, kAlbumCrop) && Inside(kArtArea, kAlbumCrop) &&
                  Inside(kInstructionArea, kAlbumCrop),
              "the album popup must show the whole card");
static_assert(kInstructionArea.y + kInstructionArea.h <= kMenuButtonTop,
              "the instruction must stay readable above the READY screen's menu button");

// Illustrations draw in their own frame: origin at the art area's top-left corner,
// kArtWidth x kArtHeight pixels, already clipped.
constexpr double kArtWidth = kArtArea.w;
constexpr double kArtHeight = kArtArea.h;
using IllustrateFn = void (*)(cairo_t* cr);

// Type sizes in pixels: the largest each line is set at, and the smallest that still
// reads on a phone; below that the tool complains so the words get shortened.
constexpr double kHeaderFontPx = 19.0;
constexpr double kTitleFontPx = 19.0;
constexpr double kInstructionFontPx = 14.0;
constexpr double kLegibleFontPx = 10.0;
constexpr double kTitleOutline = 2.0;
// Each try shrinks the type by this factor until the text fits its box.
constexpr double kShrinkStep = 0.95;

struct PageWords {
  const char* header;       // "HOW TO PLAY" in the page's language
  const char* title;        // the minigame's name
  const char* instruction;  // one short instruction; '\n' breaks it into two lines
  const char* family;       // kFontLatin or kFontKorean
};

namespace detail {

// The laid-out size of text at a font size, in pixels, laid out as the shared style draws it,
// so the measure matches what gets drawn.
inline void MeasureText(cairo_t* cr, const std::string& text, const char* family, bool bold,
                        double font_px, double* width, double* height) {
  PangoLayout* layout = MakeLayout(cr, text, font_px, bold, family, Align::kLeft);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  *width = static_cast<double>(logical.width) / PANGO_SCALE;
  *height = static_cast<double>(logical.height) / PANGO_SCALE;
  g_object_unref(layout);
}

}  // namespace detail

// The largest font size up to max_px at which the text fits w x h (less margin, the room
// an outline takes), shrinking no further than about kLegibleFontPx. Text that would need
// smaller type is reported on stderr, so a too-long line is seen at build time instead of
// shipping unreadable (style's Text still shrinks it to fit its box).
inline double FitFontPx(cairo_t* cr, const std::string& text, const char* family, bool bold,
                        double w, double h, double max_px, double margin = 0.0) {
  double px = max_px;
  for (;;) {
    double tw = 0.0, th = 0.0;
    detail::MeasureText(cr, text, family, bold, px, &tw, &th);
    if (tw <= w - margin && th <= h - margin) return px;
    if (px * kShrinkStep < kLegibleFontPx) {
      std::fprintf(stderr, "assetgen: help page text too long for its box: \"%s\"\n",
                   text.c_str());
      return px;
    }
    px *= kShrinkStep;
  }
}

namespace detail {

// Page background: the same calm sky on every page so the card stands out.
constexpr Rgba kPageTop{0.36, 0.66, 0.90, 1.0};
constexpr Rgba kPageBottom{0.18, 0.42, 0.76, 1.0};
constexpr Rgba kTitleFill = palette::kYellow;
constexpr double kCardRadius = 10.0;
constexpr double kArtRadius = 7.0;
constexpr double kFooterDotRadius = 3.0;
constexpr double kFooterDotStep = 16.0;

inline void Background(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, kPageWidth, kPageHeight, kPageTop, kPageBottom);
  // A row of dots under the card: the footer is mostly hidden by the menu button, so it
  // only needs to look finished during play.
  Rgba dot = palette::kWhite;
  dot.a = 0.25;
  for (double x = kFooterDotStep / 2.0; x < kPageWidth; x += kFooterDotStep) {
    for (double y = kAlbumCrop.y + kAlbumCrop.h + 12.0; y < kPageHeight; y += kFooterDotStep) {
      Circle(cr, x, y, kFooterDotRadius, dot, 0.0);
    }
  }
}

inline void Illustration(cairo_t* cr, IllustrateFn art) {
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, kArtArea.x, kArtArea.y, kArtArea.w, kArtArea.h, kArtRadius);
  cairo_clip(cr);
  cairo_translate(cr, kArtArea.x, kArtArea.y);
  art(cr);
  cairo_restore(cr);
  // Frame drawn after the art so nothing the art draws covers the rim.
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, kArtArea.x, kArtArea.y, kArtArea.w, kArtArea.h, kArtRadius);
  cairo_set_line_width(cr, kOutline);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace detail

// Draws the whole page: background, header, and the card with name, art and instruction.
inline void DrawHelpPage(cairo_t* cr, const PageWords& words, IllustrateFn art) {
  detail::Background(cr);
  const double margin = 2.0 * kTitleOutline + 1.0;  // room OutlinedText keeps for the rim
  OutlinedText(cr, words.header, kHeaderArea.x, kHeaderArea.y, kHeaderArea.w, kHeaderArea.h,
               FitFontPx(cr, words.header, words.family, true, kHeaderArea.w, kHeaderArea.h,
                         kHeaderFontPx, margin),
               palette::kWhite, kTitleOutline, Align::kCenter, words.family);

  Panel(cr, kAlbumCrop.x, kAlbumCrop.y, kAlbumCrop.w, kAlbumCrop.h, palette::kPaper,
        detail::kCardRadius);
  OutlinedText(cr, words.title, kTitleArea.x, kTitleArea.y, kTitleArea.w, kTitleArea.h,
               FitFontPx(cr, words.title, words.family, true, kTitleArea.w, kTitleArea.h,
                         kTitleFontPx, margin),
               detail::kTitleFill, kTitleOutline, Align::kCenter, words.family);
  detail::Illustration(cr, art);
  Text(cr, words.instruction, kInstructionArea.x, kInstructionArea.y, kInstructionArea.w,
       kInstructionArea.h,
       FitFontPx(cr, words.instruction, words.family, true, kInstructionArea.w,
                 kInstructionArea.h, kInstructionFontPx),
       palette::kInk, Align::kCenter, true, words.family);
}

}  // namespace assetgen::help
