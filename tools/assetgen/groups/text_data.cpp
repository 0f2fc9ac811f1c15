// The game's bitmap font: the font pictures trum_text_001.png (white letters with an ink
// outline, readable on any board, window or popup) and trum_text_002.png (the same glyphs
// in plain ink, for light paper), and the text data "vemo_string_data.a3d" that tells the
// game where each glyph sits. Both come from one glyph layout computed here, so the
// pictures and the data can never disagree.
//
// The font picture holds rows of glyphs 18 pixels high, and the digit strip the game draws
// numbers in text from: digit d in the 9 x 18 cell at (9 d, 54). Glyph rows stay clear of
// the strip's band.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vemo/VemoStringGlyphs.h"
#include "assetgen.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr const char* kLightFontFile = "trum_text_001.png";
constexpr const char* kDarkFontFile = "trum_text_002.png";
constexpr int kFontPictureWidth = 256;   // pixels
constexpr int kFontPictureHeight = 128;  // pixels

// Glyph cells: every glyph is a full row high, its pen baseline 13 pixels below the row top,
// so that strip digits (drawn 2 points higher than the text's top) stand on the same line.
constexpr int kGlyphHeight = 18;  // pixels
constexpr double kGlyphBaseline = 13.0;
constexpr double kDigitBaseline = kGlyphBaseline + kVemoStringDigitRaise;
constexpr int kGlyphRowTops[] = {0, 18, 36, 72, 90, 108};  // 54..72 is the digit strip's
constexpr int kGlyphGap = 1;  // pixels between cells, so filtering never picks up a neighbour

constexpr double kFontPx = 13.0;
constexpr double kDigitFontPx = 12.0;  // a shade smaller, so outlined digits keep apart in 9 px
constexpr double kOutlineWidth = kOutline;  // stroked on the glyph edge: 1 pixel shows outside
constexpr double kLetterSpacing = 0.5;      // pixels added to each advance for the outline

// Text data file layout written here: fixed-size records, one field (the glyph record) at
// offset 0 of each record, records right after the single field descriptor.
constexpr std::uint8_t kFixedLayout = 0;
constexpr std::uint8_t kFieldInRecord = 0;
constexpr int kHeaderBytes = 8;
constexpr int kFieldDescriptorBytes = 4;
constexpr int kRecordsStart = kHeaderBytes + kFieldDescriptorBytes;

// One glyph of the layout: its cell in the font picture and where its pen origin sits.
struct GlyphCell {
  int id;
  int x, y, width;     // cell, pixels
  double originX;      // pen origin, from the cell's left edge
};

// The same font options as the shared style (greyscale anti-aliasing, no hinting), so the
// glyphs look like the rest of the package's text and come out the same on every run.
PangoLayout* GlyphLayout(cairo_t* cr, const char* text, double font_px) {
  return MakeLayout(cr, text, font_px, true, kFontLatin, Align::kLeft);
}

struct Extents {
  double inkX, inkWidth, advance, baseline;  // pixels
};

Extents Measure(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const double scale = PANGO_SCALE;
  return {ink.x / scale, ink.width / scale, logical.width / scale,
          pango_layout_get_baseline(layout) / scale};
}

// Measures every glyph and packs the cells row by row, left to right.
std::vector<GlyphCell> ComputeLayout() {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  std::vector<GlyphCell> cells;
  std::size_t row = 0;
  int penX = 0;
  for (int id = 0; id < kVemoStringGlyphCount; ++id) {
    const char text[2] = {kVemoStringGlyphChars[id], '\0'};
    int width;
    double originX = 0.0;
    if (text[0] == ' ') {
      width = kVemoStringSpaceAdvance;
    } else {
      PangoLayout* layout = GlyphLayout(cr, text, kFontPx);
      const Extents e = Measure(layout);
      g_object_unref(layout);
      // The cell holds the whole outlined glyph and at least its advance.
      const double left = std::min(0.0, e.inkX - kOutlineWidth / 2.0);
      const double right =
          std::max(e.advance + kLetterSpacing, e.inkX + e.inkWidth + kOutlineWidth / 2.0);
      width = static_cast<int>(std::ceil(right - left));
      originX = -left;
    }
    if (penX + width > kFontPictureWidth) {
      ++row;
      penX = 0;
    }
    if (row >= std::size(kGlyphRowTops))
      throw std::runtime_error("the glyphs do not fit the font picture");
    cells.push_back({id, penX, kGlyphRowTops[row], width, originX});
    penX += width + kGlyphGap;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return cells;
}

// Computed once and shared by the pictures and the data (thread-safe first use).
const std::vector<GlyphCell>& Layout() {
  static const std::vector<GlyphCell> cells = ComputeLayout();
  return cells;
}

// Paints one character with its pen origin at (x, baseline); outlined in ink when asked.
void PaintGlyph(cairo_t* cr, const char* text, double font_px, double x, double baseline,
                const Rgba& fill, bool outlined, double scaleX = 1.0) {
  PangoLayout* layout = GlyphLayout(cr, text, font_px);
  const Extents e = Measure(layout);
  cairo_save(cr);
  cairo_translate(cr, x, baseline - e.baseline);
  cairo_scale(cr, scaleX, 1.0);
  cairo_move_to(cr, 0.0, 0.0);
  pango_cairo_layout_path(cr, layout);
  if (outlined) {
    cairo_set_line_width(cr, kOutlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
  g_object_unref(layout);
}

// The strip digits: each centred in its 9-pixel cell, narrowed if the outlined digit would
// not fit.
void PaintDigitStrip(cairo_t* cr, const Rgba& fill, bool outlined) {
  const double outline = outlined ? kOutlineWidth : 0.0;
  for (int d = 0; d < kVemoStringDigitCount; ++d) {
    const char text[2] = {static_cast<char>('0' + d), '\0'};
    PangoLayout* layout = GlyphLayout(cr, text, kDigitFontPx);
    const Extents e = Measure(layout);
    g_object_unref(layout);
    const double room = kVemoStringDigitWidth;
    const double scaleX = std::min(1.0, (room - outline) / e.inkWidth);
    const double inkWidth = e.inkWidth * scaleX;
    const double cellX = kVemoStringDigitWidth * d;
    cairo_save(cr);
    cairo_rectangle(cr, cellX, kVemoStringDigitStripY, kVemoStringDigitWidth,
                    kVemoStringDigitHeight);
    cairo_clip(cr);
    PaintGlyph(cr, text, kDigitFontPx, cellX + (room - inkWidth) / 2.0 - e.inkX * scaleX,
               kVemoStringDigitStripY + kDigitBaseline, fill, outlined, scaleX);
    cairo_restore(cr);
  }
}

void PaintFont(cairo_t* cr, const Rgba& fill, bool outlined) {
  for (const GlyphCell& cell : Layout()) {
    const char text[2] = {kVemoStringGlyphChars[cell.id], '\0'};
    if (text[0] == ' ') continue;
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.width, kGlyphHeight);
    cairo_clip(cr);
    PaintGlyph(cr, text, kFontPx, cell.x + cell.originX, cell.y + kGlyphBaseline, fill, outlined);
    cairo_restore(cr);
  }
  PaintDigitStrip(cr, fill, outlined);
}

void PutU16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

std::vector<std::uint8_t> TextDataBytes() {
  const std::vector<GlyphCell>& cells = Layout();
  std::vector<std::uint8_t> out;
  out.push_back(kFixedLayout);
  PutU16(out, kRecordsStart);
  PutU16(out, kVemoStringGlyphRecordBytes);
  PutU16(out, static_cast<int>(cells.size()));
  out.push_back(0);
  out.push_back(kFieldInRecord);
  out.push_back(0);
  PutU16(out, 0);  // field 0 starts each record
  for (const GlyphCell& cell : cells) {
    PutU16(out, cell.id);
    PutU16(out, cell.x);
    PutU16(out, cell.y);
    PutU16(out, cell.width);
    PutU16(out, kGlyphHeight);
  }
  return out;
}

void AddTextData(Catalogue& c) {
  c.Picture(kLightFontFile, kFontPictureWidth, kFontPictureHeight,
            [](cairo_t* cr, int, int) { PaintFont(cr, palette::kWhite, true); });
  c.Picture(kDarkFontFile, kFontPictureWidth, kFontPictureHeight,
            [](cairo_t* cr, int, int) { PaintFont(cr, palette::kInk, false); });
  c.File(kVemoStringDataFile, &TextDataBytes);
}

const GroupRegistrar kGroup("text_data", &AddTextData);

}  // namespace
}  // namespace assetgen
