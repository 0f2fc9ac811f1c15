// The game's one look: palette, outline and type, shared by every picture of the package.
// Every group draws with these so the screens, minigames and help pages belong together.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
  double r, g, b, a;
};

namespace palette {
// Outline ink and the paper the boards sit on.
constexpr Rgba kInk{0.13, 0.11, 0.16, 1.0};
constexpr Rgba kPaper{0.99, 0.96, 0.88, 1.0};
constexpr Rgba kWhite{1.0, 1.0, 1.0, 1.0};
constexpr Rgba kShadow{0.0, 0.0, 0.0, 0.25};
// Bright toy colours.
constexpr Rgba kRed{0.91, 0.26, 0.24, 1.0};
constexpr Rgba kOrange{0.98, 0.58, 0.16, 1.0};
constexpr Rgba kYellow{1.0, 0.84, 0.22, 1.0};
constexpr Rgba kGreen{0.36, 0.74, 0.30, 1.0};
constexpr Rgba kTeal{0.18, 0.68, 0.66, 1.0};
constexpr Rgba kSky{0.55, 0.80, 0.96, 1.0};
constexpr Rgba kBlue{0.22, 0.45, 0.85, 1.0};
constexpr Rgba kPurple{0.55, 0.36, 0.78, 1.0};
constexpr Rgba kPink{0.96, 0.55, 0.70, 1.0};
constexpr Rgba kBrown{0.55, 0.36, 0.22, 1.0};
constexpr Rgba kGrey{0.62, 0.62, 0.66, 1.0};
constexpr Rgba kDarkGrey{0.30, 0.30, 0.34, 1.0};
}  // namespace palette

// Outline widths in pixels: thick for big shapes, thin for details.
constexpr double kOutlineThick = 3.0;
constexpr double kOutline = 2.0;
constexpr double kOutlineThin = 1.0;

// Font families (fontconfig names of Debian's DejaVu and Nanum fonts).
constexpr const char* kFontLatin = "DejaVu Sans";
constexpr const char* kFontKorean = "NanumGothic";

enum class Align { kLeft, kCenter, kRight };

// No text on any picture is set smaller than this, in design points (the 1x package's pixels),
// in either language: the one text painter (MakeLayout, under Text, OutlinedText, Button,
// DigitStrip and the glyph font) sets smaller requests at this size and notes them.
constexpr double kMinTextPoints = 9.0;

// A request for text under the floor: the picture it was for, the text and the size asked for,
// in design points.
struct SmallTextRequest {
  std::string picture;
  std::string text;
  double points;
};
// The requests under the floor noted since the last call, on every thread; clears the list.
std::vector<SmallTextRequest> TakeSmallTextRequests();

// The picture this thread draws now and its scale (pixels per design point), so the painter
// can tell design points from the pixels of a scaled drawing. RenderPicture sets it around each
// drawing; outside one it is no picture at scale 1.
void SetDrawingPicture(const std::string& file, double scale);

void SetColor(cairo_t* cr, const Rgba& c);
// A pango layout of the text with the package's fixed rendering options, so pictures come out
// the same on every run and machine: greyscale anti-aliasing, no hinting, unrounded glyph
// positions. font_px is in the current user units; text that would come out under
// kMinTextPoints design points is set at the floor instead (and noted). The caller unrefs it.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, double font_px, bool bold, const char* family,
                        Align align);
// Blends a toward b by t (0 gives a, 1 gives b), alpha included: lighter and darker shades.
Rgba Mix(const Rgba& a, const Rgba& b, double t);
// Adds a rounded rectangle path (radius in pixels).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path and strokes it with the ink outline.
void FillAndOutline(cairo_t* cr, const Rgba& fill, double outline = kOutline);
// A pressable button: rounded body, lighter top half, shadow, ink outline, centred label.
// Everything, shadow included, stays inside the box. The pressed look sits lower, darker
// and without its shadow, in the same box, so the two frames can be swapped in place.
void Button(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
            const Rgba& colour, double font_px, bool pressed = false);
// A rounded panel with a drop shadow (menus, popups, windows); shadow inside the box.
void Panel(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill, double radius);
// Sets text with pango inside the box (x, y, w, h), vertically centred; bold when asked.
// `family` is kFontLatin or kFontKorean. Text may contain line breaks; text too large for
// the box is set smaller until it fits, but never under kMinTextPoints.
void Text(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
          double font_px, const Rgba& colour, Align align = Align::kCenter, bool bold = true,
          const char* family = kFontLatin);
// The same with an ink outline around the letters (titles, stamps).
void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                  double font_px, const Rgba& fill, double outline, Align align = Align::kCenter,
                  const char* family = kFontLatin);
// The ten digits 0 to 9 side by side from the left edge, each centred in its cell_w × cell_h
// cell and as tall as the cell allows: the digit strips numbers are drawn from.
void DigitStrip(cairo_t* cr, int cell_w, int cell_h, const Rgba& fill, double outline);
// Vertical two-colour gradient filling the rectangle.
void Gradient(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
              const Rgba& bottom);

}  // namespace assetgen
