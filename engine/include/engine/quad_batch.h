// The frame's textured quads and filled rectangles, kept in a list instead of drawn at once.
// When the list is drawn (Flush: at the end of the scene's draw, and before any other kind of
// draw, a read of the frame, or a change to a texture a kept quad uses):
// - every quad that later opaque quads hide whole is dropped; one they hide but for a band
//   along a side is drawn under a scissor box of that band; one with a later opaque quad over
//   its middle is drawn around it, under up to four boxes (the pixels drawn keep their colour
//   to the byte);
// - opaque quads are drawn with blending off (with alpha exactly 1 the blend gives the source
//   colour, so the picture is the same to the byte), and so are the opaque bands and the opaque
//   box of a picture opaque only there, each under a scissor box of its own, the rest blended
//   under others;
// - the clear columns or rows of a picture (alpha 0, where blending changes no pixel) are left
//   out, the rest drawn under a box on each side of them, and so is its clear box (a frame's
//   middle), the rest drawn around it under up to four boxes;
// - each run of quads of one texture and one state goes to GL as one draw call.
//
// A quad is opaque when its texture has no texel with alpha below 255 (Texture2D::opaque()) and
// its four vertex colours have alpha exactly 1 (a fill: its colour's alpha); at alpha 1 the
// bands of a picture opaque only along its edges (Texture2D::opaqueEdges(), a gate's doors) and
// its largest opaque box (Texture2D::opaqueBox(), a card's face) are opaque too, one texel in
// for the filtering. It hides an earlier quad when it is also axis-aligned on the screen and
// every pixel the earlier quad could touch, within the scissor box and the viewport it was drawn
// under, lies inside it and its own scissor box; the boxes of later opaque quads side by side
// over the same rows (or columns) hide as one box.
//
// Two cheaper ways to the same bytes: a quad whose texels land on the window's pixels one to
// one (axis-aligned, its edges on whole pixels and whole texels, one texel a pixel) is sampled
// nearest, since each pixel centre then falls on a texel centre, where smooth filtering gives
// that texel alone; and a quad of the default program whose four vertex colours are exactly
// white is drawn with the texture alone (ShaderCache::kPositionTexture), white times a texel
// being the texel. Each texture's own filtering is back in GL before any quad that is not one
// to one samples it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/gl.h"
#include "engine/types.h"

namespace engine {

class GLProgram;
class Texture2D;

namespace quads {

constexpr int kCorners = 4;
constexpr int kPositionComponents = 3;  // x, y, z
constexpr int kTexCoordComponents = 2;  // s, t
constexpr int kColorComponents = 4;     // red, green, blue, alpha

// One quad's corners in triangle-strip order: lower left, lower right, upper left, upper right.
struct Corners {
  std::array<GLfloat, kCorners * kPositionComponents> positions;  // model-view space
  std::array<GLfloat, kCorners * kTexCoordComponents> tex_coords;
  std::array<GLfloat, kCorners * kColorComponents> colors;
};

// A quad of `texture` drawn with `program` (position, texture coordinates and colour) under
// the current projection × model-view and scissor box, blended source-alpha over
// one-minus-source-alpha unless opaque.
void Add(const Texture2D& texture, GLProgram* program, const Corners& quad);
// A rectangle filled with `color` in the position-colour program, corners (x, y) in strip order,
// under the current projection × model-view and scissor box; opaque when its alpha is 1.
constexpr int kSolidPositionComponents = 2;
void AddSolid(const std::array<GLfloat, kCorners * kSolidPositionComponents>& xy, const Color4F& color);
// Draws the kept quads and empties the list; GL's blending and scissor box are as before after.
void Flush();
// Flushes only when a kept quad uses the GL texture: before it is deleted, re-uploaded or its
// filtering changes. Whatever filtering the list gave the texture is forgotten: the caller is
// about to set it anew (an upload sets smooth filtering) or delete the texture.
void FlushIfUses(GLuint texture);
// After FlushIfUses: the texture's own filtering as just set in GL, nearest or smooth.
void NoteFiltering(GLuint texture, bool nearest);
std::size_t Pending();

// Every quad drawn at once as a blended strip of its own, with no culling and no batching (the
// way to compare): on when the environment has MINIGAMES_DRAW_EACH_QUAD=1 at the first draw.
bool DrawEachQuad();
void SetDrawEachQuad(bool on);  // flushes first

// What the last flush with quads in it did.
struct FlushFigures {
  int quads = 0;       // in the list
  int dropped = 0;     // hidden whole by later opaque quads, or clipped away
  int trimmed = 0;     // drawn under a smaller scissor box, later opaque quads hiding a side
  int around = 0;      // drawn in up to four boxes around a later opaque quad over its middle
  int opaque = 0;      // drawn with blending off
  int split = 0;       // opaque along bands: the bands drawn with blending off, the rest blended
  int cleared = 0;     // drawn around clear columns or rows of their picture, which change nothing
  int exact = 0;       // texels one to one on the pixels: sampled nearest
  int plain = 0;       // white: drawn with the texture alone
  int draw_calls = 0;
};
const FlushFigures& LastFlush();

}  // namespace quads
}  // namespace engine
