// A GL texture made from a decoded image, and the engine's own cache of file textures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gl.h"
#include "engine/image.h"
#include "engine/image_cache.h"
#include "engine/ref.h"

namespace engine {

class GLProgram;

class Texture2D : public Ref {
 public:
  Texture2D() = default;
  ~Texture2D() override;

  // Uploads the image; the texture keeps no copy of the pixels. False for an empty image.
  // `pixels_per_point` is the picture's density: 1 for a picture of the 1x package, 2 for one
  // of the 2x package, whose 120 x 120 pixels are a 60 x 60 picture of the design screen.
  bool initWithImage(const Image& image, unsigned pixels_per_point = 1);
  // The texture of a picture file (a full path): a kept GL texture of that very file when there
  // is one (see KeptTextures), else the file's picture (through the image cache) uploaded. A
  // texture made this way is kept for reuse when it is destroyed. False when the file cannot
  // be read or decoded.
  bool initWithImageFile(const std::string& path, unsigned pixels_per_point);

  GLuint name() const { return name_; }
  unsigned pixelsWide() const { return width_; }
  unsigned pixelsHigh() const { return height_; }
  // The picture's size in design points: what game code draws with, the same for the 1x and
  // the 2x picture of one name (a side of odd pixels rounds up).
  unsigned pointsWide() const { return (width_ + pixels_per_point_ - 1) / pixels_per_point_; }
  unsigned pointsHigh() const { return (height_ + pixels_per_point_ - 1) / pixels_per_point_; }
  unsigned pixelsPerPoint() const { return pixels_per_point_; }
  // The fraction of the GL texture the picture fills (the whole texture here).
  float maxS() const { return max_s_; }
  float maxT() const { return max_t_; }
  // No texel has alpha below 255 (found at upload): drawn with alpha 1 it hides what lies below.
  bool opaque() const { return opaque_; }
  // How the picture's alpha lies (found when it was decoded; see AlphaShape).
  using OpaqueEdges = engine::OpaqueEdges;
  using ClearBands = engine::ClearBands;
  using OpaqueBox = engine::OpaqueBox;
  using ClearBox = engine::ClearBox;
  using AlphaShape = engine::AlphaShape;
  const OpaqueEdges& opaqueEdges() const { return alpha_.edges; }
  const ClearBands& clearBands() const { return alpha_.clear; }
  const OpaqueBox& opaqueBox() const { return alpha_.box; }
  const ClearBox& clearBox() const { return alpha_.hole; }

  void setAntiAliasTexParameters();  // linear filtering
  void setAliasTexParameters();      // nearest filtering

  GLProgram* shaderProgram() const { return program_; }
  void setShaderProgram(GLProgram* program) { program_ = program; }

 private:
  GLuint name_ = 0;
  unsigned width_ = 0;
  unsigned height_ = 0;
  unsigned pixels_per_point_ = 1;
  float max_s_ = 1.0f;
  float max_t_ = 1.0f;
  bool opaque_ = false;
  AlphaShape alpha_;
  GLProgram* program_ = nullptr;
  std::string source_;  // the file it was made of, when made by initWithImageFile
  ImageCache::FileIdentity source_file_;

  friend class KeptTextures;
};

// GL textures of picture files that the game let go of, kept for the next texture of the same
// file. The game releases all its textures at every screen change and round start and makes
// most of them again in the very next frame (the round's frame, hearts and gate, the menu's
// buttons): taking the kept texture back costs neither a decode nor an upload. The file's
// identity and the picture density must still match. Bounded by a budget, the longest unused
// deleted first; the bytes kept count against the image cache's budget, so kept textures and
// decoded pictures together stay within it.
class KeptTextures {
 public:
  // Leaves room in the image cache's budget for the pictures a round start decodes ahead.
  static constexpr std::size_t kDefaultByteBudget = std::size_t{14} * 1024 * 1024;

  static void setByteBudget(std::size_t bytes);
  static std::size_t bytesKept();
  static std::size_t count();
  // Deletes every kept texture: the game goes to the background and gives its textures back.
  static void releaseAll();
  // Deletes every kept texture but those of these files (full paths, as the textures were made
  // of): a screen keeps what it and the screens a tap away draw, and the room the others held
  // goes to the pictures it decodes ahead.
  static void releaseAllBut(const std::vector<std::string>& paths);
  // Forgets them without deleting: the GL context they lived in is gone.
  static void abandonAll();
  // From now on a texture given up is kept only when it is of one of these files (full paths);
  // the others are deleted at once. A screen left for one that draws none of its pictures (a
  // run started from the menus) then does not push the next screen's kept textures out of the
  // budget with its own. keepAny() ends it.
  static void keepOnly(const std::vector<std::string>& paths);
  static void keepAny();
  // Makes the texture of a picture file ahead of its first draw, kept for it: the upload a
  // screen's first frame would make, done in an earlier frame. Only when the file's pixels are
  // decoded in the image cache already (nothing is decoded here), no texture of it is kept,
  // and it fits the room left in the budget (no kept texture is pushed out for it). True when
  // made.
  // A texture made ahead is the last the budget pushes out (after every other kept one) until
  // forgetAhead(): a new wish replaced the one it was made for.
  static bool makeAhead(const std::string& path, unsigned pixels_per_point);
  static void forgetAhead();
  static bool isKept(const std::string& path);
};

// Textures the engine itself loaded by path (the game keeps its own registry on top).
class TextureCache {
 public:
  static TextureCache* shared();
  Texture2D* addImage(const std::string& path);
  // Uploads every known texture again after the GL context was re-created.
  void reloadAllTextures();
  void removeAllTextures();

 private:
  std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
