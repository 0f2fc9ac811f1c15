#include "engine/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/gl_state.h"
#include "engine/matrix.h"
#include "engine/shader.h"
#include "engine/texture.h"

namespace engine::quads {
namespace {

constexpr GLfloat kOpaqueAlpha = 1.0f;
constexpr GLfloat kFull = 1.0f;  // a vertex colour component at full: white, where all four are
constexpr const char* kDrawEachQuadVariable = "MINIGAMES_DRAW_EACH_QUAD";
// Two triangles a quad, in the strip's own vertex order (0 1 2, then 2 1 3), so every pixel
// is rasterised as the strip did.
constexpr int kIndicesPerQuad = 6;
constexpr GLushort kQuadIndexPattern[kIndicesPerQuad] = {0, 1, 2, 2, 1, 3};
// 16-bit indices (all GL ES 2 guarantees) reach 65536 vertices: 16384 quads a draw call.
constexpr std::size_t kMaxQuadsPerCall = 65536 / kCorners;
// How close, in pixels, a rectangle's edge may come to a pixel centre before the cover rule
// stops trusting which side it falls on: far above the float error of the transform and the
// rasteriser's snapping to 1/256 pixel, far below a pixel.
constexpr double kEdgeMargin = 1.0 / 64.0;
constexpr double kPixelCentre = 0.5;
// Pixel coordinates beyond any frame, so a far-off quad's box stays in range of an int.
constexpr double kFarPixels = 1 << 24;
// Earlier quads are tested against at most this many of the later opaque ones (the largest
// first would be better, but a frame has only a few screens' worth of opaque pictures).
constexpr std::size_t kMaxCovers = 64;
// A quad (or a part of one) under a scissor box of its own is a draw call of its own, parted
// from the quads it would be drawn with in one call. With one thread of the software
// rasterizer a call costs about as much as filling this many pixels (some 60 µs against 8 ns a
// pixel in the 960 x 640 window): a quad is drawn in parts only when that spares at least as
// many pixels for each call more.
constexpr long long kDrawCallPixels = 8192;
// Drawing the opaque part of a picture with blending off spares only the blend, a part of what
// its pixels cost: a picture is split at its opaque bands or box only when they are this many
// times larger than the calls it costs.
constexpr long long kBlendShare = 3;
constexpr float kNone = std::numeric_limits<float>::infinity();
// A linear sample blends the two texels nearest its point: one texel in from the edge of an
// opaque band, both are in it.
constexpr float kFilterTexels = 1.0f;
constexpr int kMaxCoversPerQuad = 5;  // the whole quad, or a band along each edge and its opaque box
// A quad with a later opaque one over its middle is drawn around it, under up to four boxes,
// only when that spares pixels for all three more draw calls.
constexpr long long kMinAroundPixels = 3 * kDrawCallPixels;
// How far, in pixels or texels, an edge may lie from a whole one and still count as on it for
// sampling one to one: far above the float error of a transform of coordinates up to a few
// thousand, and a sample that far off a texel centre takes nothing from the next texel even
// in a filter of 8-bit weights (1/256 of a texel).
constexpr double kWholeSlack = 1.0 / 1024.0;

// Texture coordinates past which a quad drawn at alpha 1 is opaque though its picture is not:
// s at most `s_below` or at least `s_above` (whole opaque columns), t likewise (whole rows).
struct OpaqueBands {
  float s_below = -kNone, s_above = kNone, t_below = -kNone, t_above = kNone;
};

// Texture coordinates [s_from, s_to] and [t_from, t_to], one texel in from a run of the
// picture's texels, so that every sample there takes those texels alone: its clear columns and
// rows, each a band of its own (blended there, a quad leaves the pixels below as they were), or
// its opaque box (at alpha 1 it paints over what lies below). Empty when `from` is above `to`.
struct TexelSpans {
  float s_from = kNone, s_to = -kNone, t_from = kNone, t_to = -kNone;
};

struct Quad {
  GLuint texture;
  GLProgram* program;
  Mat4 mvp;
  glstate::ScissorBox scissor;
  bool opaque;
  OpaqueBands bands;  // for a quad at alpha 1 whose picture is opaque only along edges
  TexelSpans clear;   // for a quad of the default program, at any alpha
  TexelSpans hole;    // its clear box, likewise
  TexelSpans face;    // its opaque box, for a quad at alpha 1
  Corners corners;
  double texels_wide;  // the GL texture's size
  double texels_high;
  bool plain = false;  // the default program with white vertex colours: the texture alone
  bool exact = false;  // texels one to one on whole pixels (found when the list is drawn)
  bool solid = false;  // a filled rectangle of one colour: no texture
};

// Pixel columns [x0, x1) by rows [y0, y1) of the window, origin bottom left.
struct PixelBox {
  int x0, y0, x1, y1;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  bool Contains(const PixelBox& b) const { return x0 <= b.x0 && y0 <= b.y0 && x1 >= b.x1 && y1 >= b.y1; }
  long long Area() const {
    return Empty() ? 0 : (static_cast<long long>(x1) - x0) * (static_cast<long long>(y1) - y0);
  }
  bool operator==(const PixelBox& b) const { return x0 == b.x0 && y0 == b.y0 && x1 == b.x1 && y1 == b.y1; }
  void Clip(const PixelBox& c) {
    x0 = std::max(x0, c.x0);
    y0 = std::max(y0, c.y0);
    x1 = std::min(x1, c.x1);
    y1 = std::min(y1, c.y1);
  }
};

constexpr int kFar = static_cast<int>(kFarPixels);
constexpr PixelBox kEverywhere{-kFar, -kFar, kFar, kFar};

std::vector<Quad>& List() {
  static std::vector<Quad> list;
  return list;
}
FlushFigures g_last;
int g_draw_each = -1;  // -1: not read from the environment yet

// The filtering of the textures whose filtering GL does not have from an upload (smooth):
// those the game made nearest, and those the list samples nearest for quads one to one.
struct Filtering {
  bool own_nearest = false;  // the texture's own, as the game set it
  bool gl_nearest = false;   // what GL has now
};
std::unordered_map<GLuint, Filtering>& Filterings() {
  static std::unordered_map<GLuint, Filtering> filterings;
  return filterings;
}
bool OwnNearest(GLuint texture) {
  const auto it = Filterings().find(texture);
  return it != Filterings().end() && it->second.own_nearest;
}
// Gives the bound texture nearest or smooth filtering in GL, when it has the other.
void UseFiltering(GLuint texture, bool nearest) {
  auto& filterings = Filterings();
  const auto it = filterings.find(texture);
  const bool gl_nearest = it != filterings.end() && it->second.gl_nearest;
  if (gl_nearest == nearest) return;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  filterings[texture].gl_nearest = nearest;
}

GLProgram* PlainProgram() {
  static GLProgram* program = ShaderCache::shared()->programForKey(ShaderCache::kPositionTexture);
  return program;
}
GLProgram* SolidProgram() {
  static GLProgram* program = ShaderCache::shared()->programForKey(ShaderCache::kPositionColor);
  return program;
}
GLProgram* ColouredProgram() {
  static GLProgram* program = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
  return program;
}

int ToPixel(double v) { return static_cast<int>(std::clamp(v, -kFarPixels, kFarPixels)); }

// The window pixels of a quad in window coordinates [xmin, xmax] × [ymin, ymax]. `inner`: the
// pixels it surely lights (centres well inside); otherwise every pixel it might (centres on
// or near the edges too).
PixelBox PixelsOf(double xmin, double ymin, double xmax, double ymax, bool inner) {
  if (inner)
    return PixelBox{ToPixel(std::floor(xmin + kEdgeMargin - kPixelCentre) + 1),
                    ToPixel(std::floor(ymin + kEdgeMargin - kPixelCentre) + 1),
                    ToPixel(std::ceil(xmax - kEdgeMargin - kPixelCentre)),
                    ToPixel(std::ceil(ymax - kEdgeMargin - kPixelCentre))};
  return PixelBox{ToPixel(std::ceil(xmin - kEdgeMargin - kPixelCentre)),
                  ToPixel(std::ceil(ymin - kEdgeMargin - kPixelCentre)),
                  ToPixel(std::floor(xmax + kEdgeMargin - kPixelCentre) + 1),
                  ToPixel(std::floor(ymax + kEdgeMargin - kPixelCentre) + 1)};
}

PixelBox ClipOf(const glstate::ScissorBox& scissor, const glstate::ViewportBox& viewport) {
  PixelBox clip = kEverywhere;
  if (scissor.enabled) clip.Clip(PixelBox{scissor.x, scissor.y, scissor.x + scissor.width, scissor.y + scissor.height});
  if (viewport.known)
    clip.Clip(PixelBox{viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height});
  return clip;
}

// Two boxes over the same rows that overlap or touch side by side, or over the same columns one
// on the other, make one box.
bool Merge(const PixelBox& a, PixelBox* b) {
  if (a.y0 == b->y0 && a.y1 == b->y1 && a.x0 <= b->x1 && b->x0 <= a.x1) {
    b->x0 = std::min(a.x0, b->x0);
    b->x1 = std::max(a.x1, b->x1);
    return true;
  }
  if (a.x0 == b->x0 && a.x1 == b->x1 && a.y0 <= b->y1 && b->y0 <= a.y1) {
    b->y0 = std::min(a.y0, b->y0);
    b->y1 = std::max(a.y1, b->y1);
    return true;
  }
  return false;
}

// Adds the pixels a later opaque quad surely paints, joined with the boxes it continues.
void AddCover(PixelBox cover, std::vector<PixelBox>* covers) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < covers->size(); ++i) {
      if ((*covers)[i].Contains(cover)) return;
      if (cover.Contains((*covers)[i]) || Merge((*covers)[i], &cover)) {
        covers->erase(covers->begin() + static_cast<long>(i));
        merged = true;
        break;
      }
    }
  }
  if (covers->size() < kMaxCovers) covers->push_back(cover);
}

// What of `reach` the covers leave to be seen, as one box: a cover across the whole width (or
// height) that holds one edge cuts that side off. Empty when they hide it all.
PixelBox Uncovered(PixelBox reach, const std::vector<PixelBox>& covers) {
  for (bool cut = true; cut && !reach.Empty();) {
    cut = false;
    for (const PixelBox& c : covers) {
      if (c.Contains(reach)) return PixelBox{0, 0, 0, 0};
      const PixelBox before = reach;
      if (c.x0 <= reach.x0 && c.x1 >= reach.x1) {
        if (c.y0 <= reach.y0 && c.y1 > reach.y0) reach.y0 = c.y1;
        if (c.y1 >= reach.y1 && c.y0 < reach.y1) reach.y1 = c.y0;
      }
      if (c.y0 <= reach.y0 && c.y1 >= reach.y1) {
        if (c.x0 <= reach.x0 && c.x1 > reach.x0) reach.x0 = c.x1;
        if (c.x1 >= reach.x1 && c.x0 < reach.x1) reach.x1 = c.x0;
      }
      if (reach.Empty()) return PixelBox{0, 0, 0, 0};
      cut = cut || !(reach == before);
    }
  }
  return reach;
}

// The x (or y) interval of [lo, hi] where a coordinate running linearly from `from` at `a` to
// `to` at `b` is at most `below` or at least `above`; false where it is neither.
bool BandInterval(double a, double b, double from, double to, double below, double above, double lo, double hi,
                  bool at_least, double* band_lo, double* band_hi) {
  if (a == b || from == to) return false;
  const double limit = at_least ? above : below;
  if (!std::isfinite(limit)) return false;
  const double slope = (to - from) / (b - a);
  const double cut = a + (limit - from) / slope;  // where the coordinate is `limit`
  // Increasing along the axis: at most the limit below the cut; decreasing: above it.
  const bool before_cut = (slope > 0) != at_least;
  *band_lo = before_cut ? lo : std::max(lo, cut);
  *band_hi = before_cut ? std::min(hi, cut) : hi;
  return *band_lo < *band_hi;
}

struct Footprints {
  PixelBox reach;  // every pixel the quad might touch
  std::array<PixelBox, kMaxCoversPerQuad> covers;  // pixels it surely paints over
  int cover_count = 0;
  bool exact = false;  // its texels land one to one on whole pixels
  // Pixels where it surely samples only clear texels: columns across every row, rows across
  // every column (beyond the quad it draws nothing anyway). Empty when it has none.
  PixelBox clear_columns{0, 0, 0, 0};
  PixelBox clear_rows{0, 0, 0, 0};
  PixelBox clear_box{0, 0, 0, 0};  // pixels where it surely samples only its clear box
};

bool NearWhole(double v) { return std::fabs(v - std::round(v)) <= kWholeSlack; }

// Whether an axis-aligned quad with window corners `wx`, `wy` (strip order) lays its texels one
// to one on whole pixels: s along x and t along y, each edge on a whole pixel and a whole
// texel, and as many texels as pixels across and up. Every pixel centre then samples a texel
// centre (a flip keeps that).
bool TexelsOneToOne(const Quad& q, const double (&wx)[kCorners], const double (&wy)[kCorners]) {
  const auto& tc = q.corners.tex_coords;
  const bool s_along_x = tc[0] == tc[4] && tc[2] == tc[6];
  const bool t_along_y = tc[1] == tc[3] && tc[5] == tc[7];
  if (!s_along_x || !t_along_y || wx[0] == wx[1] || wy[0] == wy[2]) return false;
  const double s0 = tc[0] * q.texels_wide, s1 = tc[2] * q.texels_wide;
  const double t0 = tc[1] * q.texels_high, t1 = tc[5] * q.texels_high;
  return NearWhole(wx[0]) && NearWhole(wx[1]) && NearWhole(wy[0]) && NearWhole(wy[2]) && NearWhole(s0) &&
         NearWhole(t0) && std::fabs(std::fabs(wx[1] - wx[0]) - std::fabs(s1 - s0)) <= kWholeSlack &&
         std::fabs(std::fabs(wy[2] - wy[0]) - std::fabs(t1 - t0)) <= kWholeSlack;
}

// The window interval [*lo, *hi] where a coordinate running linearly from `from` at `a` to `to`
// at `b` lies in [span_from, span_to]; false when there is none.
bool SpanInterval(double a, double b, double from, double to, double span_from, double span_to, double* lo,
                  double* hi) {
  if (a == b || from == to || !(span_from <= span_to)) return false;
  const double slope = (b - a) / (to - from);
  const double at_from = a + (span_from - from) * slope;
  const double at_to = a + (span_to - from) * slope;
  *lo = std::min(at_from, at_to);
  *hi = std::max(at_from, at_to);
  return std::isfinite(*lo) && std::isfinite(*hi) && *lo < *hi;
}

// The window rectangle where an axis-aligned quad samples only the texels of `spans`.
bool SpansOf(const Quad& q, const TexelSpans& spans, const double (&wx)[kCorners], const double (&wy)[kCorners],
             double* x0, double* y0, double* x1, double* y1) {
  const auto& tc = q.corners.tex_coords;
  return tc[0] == tc[4] && tc[2] == tc[6] && tc[1] == tc[3] && tc[5] == tc[7] &&
         SpanInterval(wx[0], wx[1], tc[0], tc[2], spans.s_from, spans.s_to, x0, x1) &&
         SpanInterval(wy[0], wy[2], tc[1], tc[5], spans.t_from, spans.t_to, y0, y1);
}

// The pixels of an axis-aligned quad at window corners `wx`, `wy` (strip order) that sample
// only its picture's clear columns or rows, or its clear box.
void ClearOf(const Quad& q, const double (&wx)[kCorners], const double (&wy)[kCorners], Footprints* f) {
  const auto& tc = q.corners.tex_coords;
  double lo = 0.0, hi = 0.0;
  if (tc[0] == tc[4] && tc[2] == tc[6] &&
      SpanInterval(wx[0], wx[1], tc[0], tc[2], q.clear.s_from, q.clear.s_to, &lo, &hi)) {
    const PixelBox columns = PixelsOf(lo, 0.0, hi, 0.0, true);
    f->clear_columns = PixelBox{columns.x0, -kFar, columns.x1, kFar};
  }
  if (tc[1] == tc[3] && tc[5] == tc[7] &&
      SpanInterval(wy[0], wy[2], tc[1], tc[5], q.clear.t_from, q.clear.t_to, &lo, &hi)) {
    const PixelBox rows = PixelsOf(0.0, lo, 0.0, hi, true);
    f->clear_rows = PixelBox{-kFar, rows.y0, kFar, rows.y1};
  }
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  if (SpansOf(q, q.hole, wx, wy, &x0, &y0, &x1, &y1)) f->clear_box = PixelsOf(x0, y0, x1, y1, true);
}

// Where a quad lands. It covers what it paints at alpha 1: all of it when opaque, or its bands,
// and only when it is axis-aligned and whole (no corner outside the depth range).
Footprints FootprintOf(const Quad& q, const glstate::ViewportBox& viewport) {
  Footprints f;
  const PixelBox clip = ClipOf(q.scissor, viewport);
  f.reach = clip;
  if (!viewport.known) return f;
  const Mat4& m = q.mvp;
  // A parallel projection keeps w at 1; any other is left to GL, reaching the whole clip.
  const bool affine = m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f;
  if (!affine) return f;
  double wx[kCorners], wy[kCorners];
  bool within_depth = true;
  for (int i = 0; i < kCorners; ++i) {
    const double x = q.corners.positions[i * kPositionComponents + 0];
    const double y = q.corners.positions[i * kPositionComponents + 1];
    const double z = q.corners.positions[i * kPositionComponents + 2];
    const double cx = m[0] * x + m[4] * y + m[8] * z + m[12];
    const double cy = m[1] * x + m[5] * y + m[9] * z + m[13];
    const double cz = m[2] * x + m[6] * y + m[10] * z + m[14];
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(cz)) return f;
    within_depth = within_depth && cz >= -1.0 && cz <= 1.0;
    wx[i] = (cx + 1.0) * 0.5 * viewport.width + viewport.x;
    wy[i] = (cy + 1.0) * 0.5 * viewport.height + viewport.y;
  }
  const double xmin = std::min({wx[0], wx[1], wx[2], wx[3]});
  const double xmax = std::max({wx[0], wx[1], wx[2], wx[3]});
  const double ymin = std::min({wy[0], wy[1], wy[2], wy[3]});
  const double ymax = std::max({wy[0], wy[1], wy[2], wy[3]});
  f.reach.Clip(PixelsOf(xmin, ymin, xmax, ymax, false));
  // Strip order: the left corners (0, 2) share x, the right (1, 3) too, the bottom (0, 1) and
  // the top (2, 3) share y; a turn or a shear breaks it.
  const bool axis_aligned = wx[0] == wx[2] && wx[1] == wx[3] && wy[0] == wy[1] && wy[2] == wy[3];
  if (!axis_aligned || !within_depth) return f;
  f.exact = !q.solid && TexelsOneToOne(q, wx, wy);
  ClearOf(q, wx, wy, &f);
  auto add = [&](double x0, double y0, double x1, double y1) {
    PixelBox cover = PixelsOf(x0, y0, x1, y1, true);
    cover.Clip(clip);
    if (!cover.Empty()) f.covers[static_cast<std::size_t>(f.cover_count++)] = cover;
  };
  if (q.opaque) {
    add(xmin, ymin, xmax, ymax);
    return f;
  }
  const auto& tc = q.corners.tex_coords;
  // s runs along x (the same at both left corners and at both right ones), t along y.
  const bool s_along_x = tc[0] == tc[4] && tc[2] == tc[6];
  const bool t_along_y = tc[1] == tc[3] && tc[5] == tc[7];
  double lo = 0.0, hi = 0.0;
  double face_x0 = 0.0, face_y0 = 0.0, face_x1 = 0.0, face_y1 = 0.0;
  if (SpansOf(q, q.face, wx, wy, &face_x0, &face_y0, &face_x1, &face_y1)) add(face_x0, face_y0, face_x1, face_y1);
  if (s_along_x) {
    for (bool at_least : {false, true})
      if (BandInterval(wx[0], wx[1], tc[0], tc[2], q.bands.s_below, q.bands.s_above, xmin, xmax, at_least, &lo, &hi))
        add(lo, ymin, hi, ymax);
  }
  if (t_along_y) {
    for (bool at_least : {false, true})
      if (BandInterval(wy[0], wy[2], tc[1], tc[5], q.bands.t_below, q.bands.t_above, ymin, ymax, at_least, &lo, &hi))
        add(xmin, lo, xmax, hi);
  }
  return f;
}

// `box` less `hole`: what lies to the left and to the right of the hole (over all the box's
// rows), then below and above it (between those), as many of the four as are not empty. The
// box itself when the two do not meet.
void CutAround(const PixelBox& box, PixelBox hole, std::vector<PixelBox>* out) {
  hole.Clip(box);
  if (hole.Empty()) {
    out->push_back(box);
    return;
  }
  const PixelBox parts[] = {{box.x0, box.y0, hole.x0, box.y1},     // left
                            {hole.x1, box.y0, box.x1, box.y1},     // right
                            {hole.x0, box.y0, hole.x1, hole.y0},   // below
                            {hole.x0, hole.y1, hole.x1, box.y1}};  // above
  for (const PixelBox& part : parts)
    if (!part.Empty()) out->push_back(part);
}

// Each of `boxes` less `hole`.
void CutAllAround(std::vector<PixelBox>* boxes, const PixelBox& hole) {
  static std::vector<PixelBox> parts;
  parts.clear();
  for (const PixelBox& box : *boxes) CutAround(box, hole, &parts);
  boxes->swap(parts);
}

long long Overlap(PixelBox a, const PixelBox& b) {
  a.Clip(b);
  return a.Area();
}

long long AreaOf(const std::vector<PixelBox>& boxes) {
  long long area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  return area;
}

// A piece of `q` under the scissor box `box`, kept: opaque or blended. Pieces live in a deque,
// which never moves what it holds.
void KeepPiece(const Quad& q, const PixelBox& box, bool opaque, std::deque<Quad>* pieces,
               std::vector<const Quad*>* kept) {
  Quad piece = q;
  piece.opaque = opaque;
  piece.scissor = glstate::ScissorBox{true, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
  pieces->push_back(piece);
  kept->push_back(&pieces->back());
}

// Keeps a quad's blended part within `box`: drawn under `box` when `boxed`, else as the quad
// is. Where it samples only clear texels it would leave the pixels as they were, so a clear band
// that spares enough pixels is left out, the part drawn under a box on each side of it instead;
// true when so. The pieces go to `kept` in reverse drawing order; their order among themselves
// does not matter, as they do not overlap.
bool KeepBlended(const Quad& q, const Footprints& f, const PixelBox& box, bool boxed, std::deque<Quad>* pieces,
                 std::vector<const Quad*>* kept) {
  static std::vector<PixelBox> boxes;
  boxes.assign(1, box);
  bool cut = false;
  for (const PixelBox& hole : {f.clear_columns, f.clear_rows}) {
    long long spared = 0;
    for (const PixelBox& b : boxes) spared += Overlap(b, hole);
    if (spared < kDrawCallPixels * static_cast<long long>(boxes.size())) continue;  // a call more for each
    CutAllAround(&boxes, hole);
    cut = true;
  }
  // Its clear box: drawn around, when that spares pixels for each call more (at least one).
  static std::vector<PixelBox> around;
  long long spared = 0;
  for (const PixelBox& b : boxes) spared += Overlap(b, f.clear_box);
  if (spared > 0) {
    around = boxes;
    CutAllAround(&around, f.clear_box);
    const long long parts_more = static_cast<long long>(around.size()) - static_cast<long long>(boxes.size());
    const long long calls_more = std::max<long long>(1, parts_more);
    if (spared >= kDrawCallPixels * calls_more) {
      boxes.swap(around);
      cut = true;
    }
  }
  if (!cut && !boxed) {
    kept->push_back(&q);
    return false;
  }
  for (const PixelBox& b : boxes) KeepPiece(q, b, false, pieces, kept);
  return cut;
}

// A quad at alpha 1 whose picture is opaque along bands or over a box: those drawn with
// blending off and the rest blended, each under a scissor box of its own within `seen` (at
// alpha 1 the blend gives the source colour, so the pixels keep their bytes). Only when the
// bands spare blending for enough pixels to pay for the draw calls. The pieces go to `kept` in
// reverse drawing order, as the list is walked; false when the quad is better drawn whole.
bool SplitAtBands(const Quad& q, const Footprints& f, const PixelBox& seen, std::deque<Quad>* pieces,
                  std::vector<const Quad*>* kept, bool* cleared) {
  static std::vector<PixelBox> bands, rest;
  bands.clear();
  for (int c = 0; c < f.cover_count; ++c) {
    PixelBox band = f.covers[static_cast<std::size_t>(c)];
    band.Clip(seen);
    if (!band.Empty()) bands.push_back(band);
  }
  if (bands.empty()) return false;
  rest.assign(1, seen);
  for (const PixelBox& band : bands) CutAllAround(&rest, band);
  const long long calls_more = static_cast<long long>(bands.size() + rest.size()) - 1;
  if (seen.Area() - AreaOf(rest) < kBlendShare * kDrawCallPixels * calls_more) return false;
  // Bands that overlap draw the same texels there.
  for (const PixelBox& band : bands) KeepPiece(q, band, true, pieces, kept);
  for (const PixelBox& part : rest) *cleared = KeepBlended(q, f, part, true, pieces, kept) || *cleared;
  return true;
}

// Of the later opaque quads' covers, the one over most of `seen`.
const PixelBox* LargestOver(const PixelBox& seen, const std::vector<PixelBox>& covers) {
  const PixelBox* largest = nullptr;
  long long most = 0;
  for (const PixelBox& c : covers) {
    const long long area = Overlap(seen, c);
    if (area > most) {
      most = area;
      largest = &c;
    }
  }
  return largest;
}

bool SameState(const Quad& a, const Quad& b) {
  return a.texture == b.texture && a.program == b.program && a.opaque == b.opaque && a.scissor == b.scissor &&
         a.plain == b.plain && a.exact == b.exact &&
         std::memcmp(a.mvp.data(), b.mvp.data(), sizeof(GLfloat) * a.mvp.size()) == 0;
}

void UseState(const Quad& q) {
  GLProgram* program = q.plain ? PlainProgram() : q.program;
  program->use();
  program->setMatrix(q.mvp);
  glstate::EnableVertexAttribs(q.solid   ? glstate::kFlagPosition | glstate::kFlagColor
                               : q.plain ? glstate::kFlagPosition | glstate::kFlagTexCoords
                                         : glstate::kFlagPosColorTex);
  glstate::ApplyScissor(q.scissor);
  if (q.opaque)
    glstate::SetBlending(false);
  else
    glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (q.solid) return;
  glstate::BindTexture2D(q.texture);
  UseFiltering(q.texture, q.exact || OwnNearest(q.texture));
}

// One draw call for quads [first, last) of `kept`, all of one state.
void DrawRun(const std::vector<const Quad*>& kept, std::size_t first, std::size_t last) {
  static std::vector<GLfloat> positions, tex_coords, colors;
  static std::vector<GLushort> indices;
  const std::size_t count = last - first;
  positions.resize(count * kCorners * kPositionComponents);
  tex_coords.resize(count * kCorners * kTexCoordComponents);
  colors.resize(count * kCorners * kColorComponents);
  indices.resize(count * kIndicesPerQuad);
  for (std::size_t i = 0; i < count; ++i) {
    const Corners& c = kept[first + i]->corners;
    std::copy(c.positions.begin(), c.positions.end(), positions.begin() + i * c.positions.size());
    std::copy(c.tex_coords.begin(), c.tex_coords.end(), tex_coords.begin() + i * c.tex_coords.size());
    std::copy(c.colors.begin(), c.colors.end(), colors.begin() + i * c.colors.size());
    for (int k = 0; k < kIndicesPerQuad; ++k)
      indices[i * kIndicesPerQuad + k] = static_cast<GLushort>(i * kCorners + kQuadIndexPattern[k]);
  }
  UseState(*kept[first]);
  glVertexAttribPointer(kVertexAttribPosition, kPositionComponents, GL_FLOAT, GL_FALSE, 0, positions.data());
  if (!kept[first]->solid)
    glVertexAttribPointer(kVertexAttribTexCoords, kTexCoordComponents, GL_FLOAT, GL_FALSE, 0, tex_coords.data());
  if (!kept[first]->plain)
    glVertexAttribPointer(kVertexAttribColor, kColorComponents, GL_FLOAT, GL_FALSE, 0, colors.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
  ++g_last.draw_calls;
}

// The old way: one blended strip, at once, under the current state.
void DrawAlone(const Quad& q) {
  Quad blended = q;
  blended.opaque = false;
  blended.plain = false;
  blended.exact = false;
  UseState(blended);
  glVertexAttribPointer(kVertexAttribPosition, kPositionComponents, GL_FLOAT, GL_FALSE, 0, q.corners.positions.data());
  if (!q.solid)
    glVertexAttribPointer(kVertexAttribTexCoords, kTexCoordComponents, GL_FLOAT, GL_FALSE, 0,
                          q.corners.tex_coords.data());
  glVertexAttribPointer(kVertexAttribColor, kColorComponents, GL_FLOAT, GL_FALSE, 0, q.corners.colors.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners);
}

}  // namespace

bool DrawEachQuad() {
  if (g_draw_each < 0) {
    const char* value = std::getenv(kDrawEachQuadVariable);
    g_draw_each = value != nullptr && std::strcmp(value, "1") == 0 ? 1 : 0;
  }
  return g_draw_each == 1;
}

void SetDrawEachQuad(bool on) {
  Flush();
  g_draw_each = on ? 1 : 0;
}

void Add(const Texture2D& texture, GLProgram* program, const Corners& quad) {
  if (program == nullptr || !program->valid() || texture.name() == 0) return;
  bool alpha_one = true;
  for (int i = 0; i < kCorners; ++i)
    alpha_one = alpha_one && quad.colors[i * kColorComponents + kColorComponents - 1] == kOpaqueAlpha;
  Quad q{texture.name(),
         program,
         matrix::ModelViewProjection(),
         glstate::Scissor(),
         alpha_one && texture.opaque(),
         OpaqueBands{},
         TexelSpans{},
         TexelSpans{},
         TexelSpans{},
         quad,
         static_cast<double>(texture.pixelsWide()),
         static_cast<double>(texture.pixelsHigh())};
  q.plain = program == ColouredProgram() && PlainProgram() != nullptr && PlainProgram()->valid() &&
            std::all_of(quad.colors.begin(), quad.colors.end(), [](GLfloat c) { return c == kFull; });
  const Texture2D::OpaqueEdges& edges = texture.opaqueEdges();
  if (alpha_one && !q.opaque && texture.pixelsWide() > 0 && texture.pixelsHigh() > 0) {
    const float w = static_cast<float>(texture.pixelsWide()) / texture.maxS();
    const float h = static_cast<float>(texture.pixelsHigh()) / texture.maxT();
    if (edges.left > 0) q.bands.s_below = (edges.left - kFilterTexels) / w;
    if (edges.right > 0) q.bands.s_above = (texture.pixelsWide() - edges.right + kFilterTexels) / w;
    if (edges.top > 0) q.bands.t_below = (edges.top - kFilterTexels) / h;
    if (edges.bottom > 0) q.bands.t_above = (texture.pixelsHigh() - edges.bottom + kFilterTexels) / h;
    const Texture2D::OpaqueBox& box = texture.opaqueBox();
    if (box.width > 2 * kFilterTexels && box.height > 2 * kFilterTexels) {
      q.face = TexelSpans{(box.x + kFilterTexels) / w, (box.x + box.width - kFilterTexels) / w,
                          (box.y + kFilterTexels) / h, (box.y + box.height - kFilterTexels) / h};
    }
  }
  // The default program multiplies the texel by the vertex colour: a texel of alpha 0 stays
  // alpha 0 whatever the colour. Another program may not keep it so.
  const Texture2D::ClearBands& clear = texture.clearBands();
  if (program == ColouredProgram() && !q.opaque && texture.pixelsWide() > 0 && texture.pixelsHigh() > 0) {
    const float w = static_cast<float>(texture.pixelsWide()) / texture.maxS();
    const float h = static_cast<float>(texture.pixelsHigh()) / texture.maxT();
    if (clear.column_to - clear.column_from > 2 * kFilterTexels) {
      q.clear.s_from = (clear.column_from + kFilterTexels) / w;
      q.clear.s_to = (clear.column_to - kFilterTexels) / w;
    }
    if (clear.row_to - clear.row_from > 2 * kFilterTexels) {
      q.clear.t_from = (clear.row_from + kFilterTexels) / h;
      q.clear.t_to = (clear.row_to - kFilterTexels) / h;
    }
    const Texture2D::ClearBox& hole = texture.clearBox();
    if (hole.width > 2 * kFilterTexels && hole.height > 2 * kFilterTexels) {
      q.hole = TexelSpans{(hole.x + kFilterTexels) / w, (hole.x + hole.width - kFilterTexels) / w,
                          (hole.y + kFilterTexels) / h, (hole.y + hole.height - kFilterTexels) / h};
    }
  }
  if (DrawEachQuad()) {
    DrawAlone(q);
    return;
  }
  List().push_back(q);
}

void AddSolid(const std::array<GLfloat, kCorners * kSolidPositionComponents>& xy, const Color4F& color) {
  GLProgram* program = SolidProgram();
  if (program == nullptr || !program->valid()) return;
  const GLfloat rgba[kColorComponents] = {color.r, color.g, color.b, color.a};
  Corners corners{};  // z 0, no texture coordinates
  for (int i = 0; i < kCorners; ++i) {
    corners.positions[i * kPositionComponents + 0] = xy[i * kSolidPositionComponents + 0];
    corners.positions[i * kPositionComponents + 1] = xy[i * kSolidPositionComponents + 1];
    std::copy(rgba, rgba + kColorComponents, corners.colors.begin() + i * kColorComponents);
  }
  Quad q{0,           program,      matrix::ModelViewProjection(), glstate::Scissor(), color.a == kOpaqueAlpha,
         OpaqueBands{}, TexelSpans{}, TexelSpans{},                 TexelSpans{},       corners,
         0.0,           0.0};
  q.solid = true;
  if (DrawEachQuad()) {
    DrawAlone(q);
    return;
  }
  List().push_back(q);
}

void Flush() {
  std::vector<Quad>& list = List();
  if (list.empty()) return;
  g_last = FlushFigures{};
  g_last.quads = static_cast<int>(list.size());
  const glstate::ViewportBox& viewport = glstate::Viewport();

  // From the last quad back: each is dropped when the later opaque ones cover all it could
  // touch, drawn under a smaller scissor box when they cover a side of it, and each kept
  // opaque one joins them. The pixels it still draws get the colour they always had.
  static std::vector<PixelBox> covers;
  static std::vector<const Quad*> kept;
  static std::deque<Quad> pieces;  // of quads drawn in parts
  static std::vector<PixelBox> around;
  covers.clear();
  kept.clear();
  pieces.clear();
  for (std::size_t i = list.size(); i-- > 0;) {
    Quad& q = list[i];
    const Footprints f = FootprintOf(q, viewport);
    const PixelBox& reach = f.reach;
    const PixelBox seen = Uncovered(reach, covers);
    if (seen.Empty()) {
      ++g_last.dropped;
      continue;
    }
    // A later opaque quad over its middle: drawn around that, under a box on each side.
    around.assign(1, seen);
    const PixelBox* middle = LargestOver(seen, covers);
    if (middle != nullptr && Overlap(seen, *middle) >= kMinAroundPixels) {
      CutAllAround(&around, *middle);
      ++g_last.around;
    }
    const bool trimmed = reach.Area() - seen.Area() >= kDrawCallPixels;
    if (trimmed) ++g_last.trimmed;
    const bool boxed = trimmed || around.size() != 1;
    q.exact = f.exact;
    bool cleared = false, split = false;
    for (const PixelBox& box : around) {
      if (q.opaque) {
        if (boxed)
          KeepPiece(q, box, true, &pieces, &kept);
        else
          kept.push_back(&q);
      } else if (SplitAtBands(q, f, box, &pieces, &kept, &cleared)) {
        split = true;
      } else {
        cleared = KeepBlended(q, f, box, boxed, &pieces, &kept) || cleared;
      }
    }
    if (split) ++g_last.split;
    if (cleared) ++g_last.cleared;
    if (q.opaque) ++g_last.opaque;
    if (q.exact) ++g_last.exact;
    if (q.plain) ++g_last.plain;
    for (int c = 0; c < f.cover_count; ++c) AddCover(f.covers[static_cast<std::size_t>(c)], &covers);
  }
  std::reverse(kept.begin(), kept.end());

  for (std::size_t first = 0; first < kept.size();) {
    std::size_t last = first + 1;
    while (last < kept.size() && last - first < kMaxQuadsPerCall && SameState(*kept[first], *kept[last])) ++last;
    DrawRun(kept, first, last);
    first = last;
  }
  list.clear();
  // Whatever draws next finds GL as the game left it: blending on, the game's scissor box.
  glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glstate::ApplyScissor(glstate::Scissor());
}

void FlushIfUses(GLuint texture) {
  const std::vector<Quad>& list = List();
  if (std::any_of(list.begin(), list.end(), [&](const Quad& q) { return q.texture == texture; })) Flush();
  Filterings().erase(texture);
}

void NoteFiltering(GLuint texture, bool nearest) {
  if (!nearest) {
    Filterings().erase(texture);  // smooth, as an upload leaves it
    return;
  }
  Filterings()[texture] = Filtering{true, true};
}

std::size_t Pending() { return List().size(); }

const FlushFigures& LastFlush() { return g_last; }

}  // namespace engine::quads
