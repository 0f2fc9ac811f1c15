// The art toolkit's words painted into pictures, on top of style.h's laid-out text (Text,
// OutlinedText, Button): big signs whose ink fills their space, and short labels on props.
#pragma once

#include <cairo.h>

#include <string>

#include "style.h"

namespace assetgen {

// One bold outlined glyph string whose ink is scaled to `ink_h` pixels high and centred on
// (cx, cy): big signs ("GO!", "WIN!") whose letters fill their space, which the layout
// boxes of style.h (sized on the font's line height) do not give.
inline void BigGlyphs(cairo_t* cr, const std::string& text, double cx, double cy, double ink_h,
                      const Rgba& fill, double outline, double max_ink_w = 1e9) {
  cairo_save(cr);
  cairo_select_font_face(cr, kFontLatin, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // Measure at a reference size, then scale so the ink fits both limits.
  constexpr double kReferencePx = 100.0;
  cairo_set_font_size(cr, kReferencePx);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double scale = ink_h / ext.height;
  if (ext.width * scale > max_ink_w) scale = max_ink_w / ext.width;
  cairo_set_font_size(cr, kReferencePx * scale);
  cairo_text_extents(cr, text.c_str(), &ext);
  const double x = cx - ext.width / 2.0 - ext.x_bearing;
  const double y = cy - ext.height / 2.0 - ext.y_bearing;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0 * outline);
  // Shadow first, then the ink outline under the fill.
  cairo_new_path(cr);
  cairo_move_to(cr, x + outline * 0.6, y + outline * 0.8);
  cairo_text_path(cr, text.c_str());
  SetColor(cr, palette::kShadow);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A number right-aligned in a field of `cells` digit cells from (x, y), each digit cut from the
// digit strip (style.h's DigitStrip) the game draws its numbers from, so a picture shows the
// digits the board will.
inline void StripNumber(cairo_t* cr, double x, double y, int number, int cells, int cell_w,
                        int cell_h, const Rgba& fill, double outline) {
  const std::string text = std::to_string(number);
  const int count = static_cast<int>(text.size());
  for (int i = 0; i < count; ++i) {
    const int d = text[i] - '0';
    const double at = x + (cells - count + i) * cell_w;
    cairo_save(cr);
    cairo_rectangle(cr, at, y, cell_w, cell_h);
    cairo_clip(cr);
    cairo_translate(cr, at - d * cell_w, y);
    DigitStrip(cr, cell_w, cell_h, fill, outline);
    cairo_restore(cr);
  }
}

// Short bold label in the Latin font, centred in the box (numbers, operators, letters on props).
inline void Label(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                  double font_px, const Rgba& colour = palette::kInk) {
  Text(cr, text, x, y, w, h, font_px, colour, Align::kCenter, true, kFontLatin);
}

}  // namespace assetgen
