// The shared cartoon look: ink outlines, bright fills, a soft drop shadow, bold rounded type.
#include "style.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

// Drop shadow: how far below (and right of) a shape its shadow falls, in pixels.
constexpr double kShadowDrop = 3.0;
// Button lip: the darker band under the body that makes it look raised.
constexpr double kButtonLip = 3.0;
// How far a pressed button sinks: it lands on its lip.
constexpr double kButtonPressDepth = kButtonLip;
// The highlight over the top half of a button, and the shade of its lip.
constexpr double kHighlightMix = 0.35;
constexpr double kLipMix = 0.35;
constexpr double kPressedMix = 0.18;
constexpr double kFitStep = 0.94;

struct DrawingPicture {
  std::string file;
  double scale = 1.0;
};
thread_local DrawingPicture tDrawing;

std::mutex gSmallTextMutex;
std::vector<SmallTextRequest> gSmallText;

// How many design points one user unit of cr is: the drawing's own scaling (a picture drawn on a
// 100-unit square, say) over the picture's scale.
double PointsPerUnit(cairo_t* cr) {
  double dx = 1.0, dy = 0.0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  double ex = 0.0, ey = 1.0;
  cairo_user_to_device_distance(cr, &ex, &ey);
  // The area scale of the matrix, so a rotation does not change the answer.
  const double pixels_per_unit = std::sqrt(std::fabs(dx * ey - dy * ex));
  return pixels_per_unit / tDrawing.scale;
}

// The smallest size in user units that fitting a box may shrink text to.
double MinFontUnits(cairo_t* cr) {
  const double points_per_unit = PointsPerUnit(cr);
  return points_per_unit > 0.0 ? kMinTextPoints / points_per_unit : kMinTextPoints;
}

// One soft shadow: two translucent layers, the wider one fainter.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius) {
  cairo_save(cr);
  Rgba outer = palette::kShadow;
  outer.a *= 0.45;
  SetColor(cr, outer);
  RoundedRectPath(cr, x + kShadowDrop - 1.0, y + kShadowDrop - 1.0, w + 2.0, h + 2.0,
                  radius + 1.0);
  cairo_fill(cr);
  SetColor(cr, palette::kShadow);
  RoundedRectPath(cr, x + kShadowDrop, y + kShadowDrop, w, h, radius);
  cairo_fill(cr);
  cairo_restore(cr);
}


// Lays the text out at the largest size up to font_px that fits (w - margin) × (h - margin)
// and moves to its top-left corner; the caller paints it and unrefs the layout.
PangoLayout* FitLayout(cairo_t* cr, const std::string& text, double x, double y, double w,
                       double h, double font_px, bool bold, const char* family, Align align,
                       double margin) {
  const double room_w = std::max(1.0, w - margin);
  const double room_h = std::max(1.0, h - margin);
  // Fitting shrinks the text down to the floor and no further: text that does not fit at the
  // floor is set at the floor (MakeLayout notes a request that was under it to begin with).
  const double min_px = MinFontUnits(cr);
  double px = font_px;
  PangoLayout* layout = nullptr;
  PangoRectangle ink, logical;
  for (;;) {
    layout = MakeLayout(cr, text, px, bold, family, align);
    pango_layout_get_extents(layout, &ink, &logical);
    const double lw = static_cast<double>(logical.width) / PANGO_SCALE;
    const double lh = static_cast<double>(logical.height) / PANGO_SCALE;
    if ((lw <= room_w && lh <= room_h) || px <= min_px) break;
    g_object_unref(layout);
    px = std::max(min_px, px * kFitStep);
  }
  // Lines align within the layout's own width; set it to the box so alignment applies to
  // the box, then centre vertically on the logical height.
  pango_layout_set_width(layout, static_cast<int>(std::lround(room_w * PANGO_SCALE)));
  pango_layout_get_extents(layout, &ink, &logical);
  const double lh = static_cast<double>(logical.height) / PANGO_SCALE;
  cairo_move_to(cr, x + margin / 2.0, y + (h - lh) / 2.0);
  return layout;
}

// Paints the laid-out letters with their top-left corner at (x, y): a translucent shadow
// `drop` lower, then the ink outline (the current line width) under the fill.
void PaintOutlinedLayout(cairo_t* cr, PangoLayout* layout, double x, double y, double drop,
                         const Rgba& fill) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + drop);
  pango_cairo_layout_path(cr, layout);
  SetColor(cr, palette::kShadow);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
}

}  // namespace

std::vector<SmallTextRequest> TakeSmallTextRequests() {
  std::lock_guard<std::mutex> lock(gSmallTextMutex);
  std::vector<SmallTextRequest> taken;
  taken.swap(gSmallText);
  return taken;
}

void SetDrawingPicture(const std::string& file, double scale) {
  tDrawing.file = file;
  tDrawing.scale = scale > 0.0 ? scale : 1.0;
}

PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double font_px, bool bold,
                        const char* family, Align align) {
  // The floor, in design points whatever the drawing's scaling. The small margin keeps a size
  // that is the floor, computed through a scaling, from counting as under it.
  const double min_px = MinFontUnits(cr);
  if (font_px < min_px * (1.0 - 1e-9)) {
    {
      std::lock_guard<std::mutex> lock(gSmallTextMutex);
      gSmallText.push_back(SmallTextRequest{tDrawing.file, text, font_px * PointsPerUnit(cr)});
    }
    font_px = min_px;
  }
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* context = pango_layout_get_context(layout);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_layout_context_changed(layout);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, font_px * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  switch (align) {
    case Align::kLeft: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
    case Align::kCenter: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
    case Align::kRight: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
              a.a + (b.a - a.a) * t};
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3.0 * M_PI / 2.0);
  cairo_close_path(cr);
}

void FillAndOutline(cairo_t* cr, const Rgba& fill, double outline) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void Button(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
            const Rgba& colour, double font_px, bool pressed) {
  cairo_save(cr);
  const double inset = kOutline / 2.0;
  // The raised button's body plus lip fills the box above the shadow; pressed, the body
  // sinks onto the lip and the shadow is hidden under it.
  const double bx = x + inset;
  const double bw = w - 2.0 * inset - kShadowDrop;
  const double full_h = h - 2.0 * inset - kShadowDrop;
  const double radius = std::min(full_h * 0.35, 14.0);
  const double sink = pressed ? kButtonPressDepth : 0.0;
  const double by = y + inset + sink;
  const double body_h = full_h - kButtonLip;
  const Rgba face = pressed ? Mix(colour, palette::kInk, kPressedMix) : colour;

  if (!pressed) SoftShadow(cr, bx, y + inset, bw, full_h, radius);
  // Lip: the darker underside, visible below the raised body.
  RoundedRectPath(cr, bx, y + inset + kButtonLip, bw, body_h, radius);
  FillAndOutline(cr, Mix(colour, palette::kInk, kLipMix), kOutline);
  // Body with a lighter top half.
  RoundedRectPath(cr, bx, by, bw, body_h, radius);
  SetColor(cr, face);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, bx + 3.0, by + 2.0, bw - 6.0, body_h * 0.45, radius * 0.8);
  SetColor(cr, Mix(face, palette::kWhite, kHighlightMix));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);

  if (!label.empty()) {
    OutlinedText(cr, label, bx, by, bw, body_h, font_px, palette::kWhite,
                 std::max(kOutlineThin, font_px / 8.0));
  }
  cairo_restore(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill,
           double radius) {
  cairo_save(cr);
  const double inset = kOutlineThick / 2.0;
  const double bx = x + inset;
  const double by = y + inset;
  const double bw = w - 2.0 * inset - kShadowDrop;
  const double bh = h - 2.0 * inset - kShadowDrop;
  SoftShadow(cr, bx, by, bw, bh, radius);
  RoundedRectPath(cr, bx, by, bw, bh, radius);
  FillAndOutline(cr, fill, kOutlineThick);
  cairo_restore(cr);
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
          double font_px, const Rgba& colour, Align align, bool bold, const char* family) {
  cairo_save(cr);
  PangoLayout* layout = FitLayout(cr, text, x, y, w, h, font_px, bold, family, align, 0.0);
  SetColor(cr, colour);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_restore(cr);
}

void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                  double font_px, const Rgba& fill, double outline, Align align,
                  const char* family) {
  cairo_save(cr);
  // Leave room for the outline (it straddles the glyph edge) and the shadow below it.
  const double margin = 2.0 * outline + 1.0;
  PangoLayout* layout = FitLayout(cr, text, x, y, w, h, font_px, true, family, align, margin);
  double px, py;
  cairo_get_current_point(cr, &px, &py);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0 * outline);

  // Shadow: the outlined letters again, a little lower, in translucent black.
  const double drop = std::max(1.0, outline * 0.75);
  PaintOutlinedLayout(cr, layout, px, py, drop, fill);
  g_object_unref(layout);
  cairo_restore(cr);
}

void DigitStrip(cairo_t* cr, int cell_w, int cell_h, const Rgba& fill, double outline) {
  cairo_save(cr);
  // Room for the outline on every side and for the shadow below.
  const double drop = outline > 0.0 ? std::max(1.0, outline * 0.75) : 0.0;
  const double room_w = cell_w - 2.0 * outline - 1.0;
  const double room_h = cell_h - 2.0 * outline - drop - 1.0;
  // One size for all ten digits, set by the tallest and widest ink, so they line up.
  const double probe_px = 100.0;
  double ink_w = 0.0, ink_h = 0.0;
  for (int d = 0; d < 10; ++d) {
    PangoLayout* layout = MakeLayout(cr, std::to_string(d), probe_px, true, kFontLatin,
                                     Align::kLeft);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    ink_w = std::max(ink_w, static_cast<double>(ink.width) / PANGO_SCALE);
    ink_h = std::max(ink_h, static_cast<double>(ink.height) / PANGO_SCALE);
    g_object_unref(layout);
  }
  const double px = probe_px * std::min(room_w / ink_w, room_h / ink_h);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int d = 0; d < 10; ++d) {
    PangoLayout* layout = MakeLayout(cr, std::to_string(d), px, true, kFontLatin, Align::kLeft);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    const double iw = static_cast<double>(ink.width) / PANGO_SCALE;
    const double ih = static_cast<double>(ink.height) / PANGO_SCALE;
    const double ix = static_cast<double>(ink.x) / PANGO_SCALE;
    const double iy = static_cast<double>(ink.y) / PANGO_SCALE;
    const double x = d * cell_w + (cell_w - iw) / 2.0 - ix;
    const double y = (cell_h - drop - ih) / 2.0 - iy;
    cairo_save(cr);
    cairo_rectangle(cr, d * cell_w, 0, cell_w, cell_h);  // a digit never bleeds into the next
    cairo_clip(cr);
    if (outline > 0.0) {
      cairo_set_line_width(cr, 2.0 * outline);
      PaintOutlinedLayout(cr, layout, x, y, drop, fill);
    } else {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      pango_cairo_layout_path(cr, layout);
      SetColor(cr, fill);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    g_object_unref(layout);
  }
  cairo_restore(cr);
}

void Gradient(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
              const Rgba& bottom) {
  cairo_save(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, y, 0.0, y + h);
  cairo_pattern_add_color_stop_rgba(pattern, 0.0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

}  // namespace assetgen
