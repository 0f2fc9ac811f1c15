#include "engine/texture.h"

#include <algorithm>
#include <list>

#include "engine/file_utils.h"
#include "engine/gl_state.h"
#include "engine/log.h"
#include "engine/perf.h"
#include "engine/quad_batch.h"
#include "engine/shader.h"

namespace engine {
namespace {

constexpr std::int64_t kBytesPerPixel = 4;  // RGBA, as uploaded

// A texture given up by the game, still whole in GL.
struct Kept {
  std::string path;
  ImageCache::FileIdentity file;
  unsigned pixels_per_point = 1;
  GLuint name = 0;
  unsigned width = 0;
  unsigned height = 0;
  bool opaque = false;
  Texture2D::AlphaShape alpha;
  bool ahead = false;  // made ahead of its first draw, and still wanted so
  std::size_t bytes() const { return static_cast<std::size_t>(kBytesPerPixel) * width * height; }
};

// Everything runs on the GL thread.
struct KeptList {
  std::list<Kept> textures;  // the latest given up first
  std::size_t bytes = 0;
  std::size_t budget = KeptTextures::kDefaultByteBudget;
  bool only_listed = false;         // keep only textures of these files
  std::vector<std::string> listed;
  bool Keeps(const std::string& path) const {
    return !only_listed || std::find(listed.begin(), listed.end(), path) != listed.end();
  }
};

KeptList& Keep() {
  static KeptList* list = new KeptList();  // lives as long as the process, as GL does
  return *list;
}

void DeleteGlTexture(GLuint name, std::size_t bytes) {
  perf::AddTextureBytes(-static_cast<std::int64_t>(bytes));
  quads::FlushIfUses(name);  // kept quads still sample it
  glstate::DeleteTexture(name);
}

void NoteKeptBytes() { ImageCache::shared()->setReservedBytes(Keep().bytes); }

void EvictKeptTo(std::size_t budget) {
  KeptList& keep = Keep();
  // The longest unused go first, those made ahead for the next screens last of all.
  for (bool ahead : {false, true}) {
    for (auto it = keep.textures.end(); keep.bytes > budget && it != keep.textures.begin();) {
      --it;
      if (it->ahead != ahead) continue;
      keep.bytes -= it->bytes();
      DeleteGlTexture(it->name, it->bytes());
      ImageCache::shared()->heldAsTexture(it->path, false);
      it = keep.textures.erase(it);
    }
  }
  NoteKeptBytes();
}

}  // namespace

Texture2D::~Texture2D() {
  const std::size_t bytes = static_cast<std::size_t>(kBytesPerPixel) * width_ * height_;
  KeptList& keep = Keep();
  if (name_ != 0 && !source_.empty() && bytes <= keep.budget && keep.Keeps(source_)) {
    // Its bytes stay counted as texture memory, and the image cache still sees it held.
    keep.textures.push_front(Kept{source_, source_file_, pixels_per_point_, name_, width_, height_, opaque_, alpha_});
    keep.bytes += bytes;
    EvictKeptTo(keep.budget);
    return;
  }
  if (!source_.empty()) ImageCache::shared()->heldAsTexture(source_, false);
  perf::AddTextureBytes(-static_cast<std::int64_t>(bytes));
  if (name_ == 0) return;
  quads::FlushIfUses(name_);  // kept quads still sample it
  glstate::DeleteTexture(name_);
}

bool Texture2D::initWithImageFile(const std::string& path, unsigned pixels_per_point) {
  ImageCache::FileIdentity file;
  const bool known = name_ == 0 && source_.empty() && ImageCache::IdentityOf(path, &file);
  if (known) {
    KeptList& keep = Keep();
    for (auto it = keep.textures.begin(); it != keep.textures.end(); ++it) {
      if (it->path != path) continue;
      if (!(it->file == file) || it->pixels_per_point != pixels_per_point) {
        // The file was rebuilt, or the other package is in use now: that texture is stale.
        keep.bytes -= it->bytes();
        DeleteGlTexture(it->name, it->bytes());
        ImageCache::shared()->heldAsTexture(it->path, false);
        keep.textures.erase(it);
        NoteKeptBytes();
        break;
      }
      name_ = it->name;
      width_ = it->width;
      height_ = it->height;
      pixels_per_point_ = it->pixels_per_point;
      max_s_ = max_t_ = 1.0f;
      opaque_ = it->opaque;
      alpha_ = it->alpha;
      program_ = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
      source_ = path;
      source_file_ = file;
      keep.bytes -= it->bytes();
      keep.textures.erase(it);
      NoteKeptBytes();
      perf::AddKeptTextureReuse();
      return true;
    }
    ImageCache::shared()->heldAsTexture(path, true);
  }
  Image image;
  if (image.initWithImageFile(path) && initWithImage(image, pixels_per_point)) {
    if (known) {
      source_ = path;
      source_file_ = file;
    }
    return true;
  }
  if (known) ImageCache::shared()->heldAsTexture(path, false);
  return false;
}

void KeptTextures::setByteBudget(std::size_t bytes) {
  Keep().budget = bytes;
  EvictKeptTo(bytes);
}

std::size_t KeptTextures::bytesKept() { return Keep().bytes; }

std::size_t KeptTextures::count() { return Keep().textures.size(); }

void KeptTextures::releaseAll() { EvictKeptTo(0); }

void KeptTextures::releaseAllBut(const std::vector<std::string>& paths) {
  KeptList& keep = Keep();
  for (auto it = keep.textures.begin(); it != keep.textures.end();) {
    if (std::find(paths.begin(), paths.end(), it->path) != paths.end()) {
      ++it;
      continue;
    }
    keep.bytes -= it->bytes();
    DeleteGlTexture(it->name, it->bytes());
    ImageCache::shared()->heldAsTexture(it->path, false);
    it = keep.textures.erase(it);
  }
  NoteKeptBytes();
}

void KeptTextures::keepOnly(const std::vector<std::string>& paths) {
  Keep().only_listed = true;
  Keep().listed = paths;
}

void KeptTextures::keepAny() {
  Keep().only_listed = false;
  Keep().listed.clear();
}

bool KeptTextures::isKept(const std::string& path) {
  const KeptList& keep = Keep();
  return std::any_of(keep.textures.begin(), keep.textures.end(), [&](const Kept& k) { return k.path == path; });
}

bool KeptTextures::makeAhead(const std::string& path, unsigned pixels_per_point) {
  KeptList& keep = Keep();
  ImageCache* cache = ImageCache::shared();
  ImageCache::FileIdentity file;
  const std::size_t bytes = cache->decodedBytes(path);  // as a texture too: 4 bytes a pixel
  if (bytes == 0 || keep.bytes + bytes > keep.budget || isKept(path) || !keep.Keeps(path) ||
      !ImageCache::IdentityOf(path, &file))
    return false;
  {
    Image image;
    Texture2D texture;
    if (!cache->takeDecoded(path, &image) || !texture.initWithImage(image, pixels_per_point)) return false;
    cache->heldAsTexture(path, true);
    texture.source_ = path;
    texture.source_file_ = file;
  }  // given up at once: kept, the latest (unless GL made no texture of it)
  if (keep.textures.empty() || keep.textures.front().path != path) return false;
  keep.textures.front().ahead = true;
  return true;
}

void KeptTextures::forgetAhead() {
  for (Kept& kept : Keep().textures) kept.ahead = false;
}

void KeptTextures::abandonAll() {
  KeptList& keep = Keep();
  for (const Kept& kept : keep.textures) {
    perf::AddTextureBytes(-static_cast<std::int64_t>(kept.bytes()));
    ImageCache::shared()->heldAsTexture(kept.path, false);
  }
  keep.textures.clear();
  keep.bytes = 0;
  NoteKeptBytes();
}

bool Texture2D::initWithImage(const Image& image, unsigned pixels_per_point) {
  if (image.width() <= 0 || image.height() <= 0 || pixels_per_point == 0) return false;
  if (!source_.empty()) {
    // No longer the file's picture: nothing to keep of it.
    ImageCache::shared()->heldAsTexture(source_, false);
    source_.clear();
  }
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (largest > 0 && (image.width() > largest || image.height() > largest)) return false;
  // A platform's upload says itself whether it worked. The GL error checks are for our own
  // pixels: in a browser each one makes the page wait for the GPU, a millisecond or so a time.
  const bool platform_picture = image.platformPicture() != 0;
  constexpr int kStaleErrorsAtMost = 8;  // GL keeps a few error flags; an earlier call's are not this upload's
  for (int i = 0; !platform_picture && i < kStaleErrorsAtMost && glGetError() != GL_NO_ERROR; ++i) {
  }
  const double start = perf::NowSeconds();
  if (name_ != 0) quads::FlushIfUses(name_);  // kept quads show the old picture
  if (name_ == 0) glGenTextures(1, &name_);
  glstate::BindTexture2D(name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Non-power-of-two pictures are fine in GL ES 2 with clamping and no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (platform_picture) {
    PlatformPictures* platform = PlatformPictures::shared();
    if (platform == nullptr || !platform->upload(image.platformPicture())) return false;
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    if (glGetError() != GL_NO_ERROR) return false;  // out of memory, or a size the driver refuses
  }
  perf::AddTextureBytes(kBytesPerPixel * (std::int64_t{image.width()} * image.height() -
                                          std::int64_t{width_} * height_));
  width_ = static_cast<unsigned>(image.width());
  height_ = static_cast<unsigned>(image.height());
  pixels_per_point_ = pixels_per_point;
  max_s_ = max_t_ = 1.0f;
  // A platform's picture has no pixels here to look at: opaque whole when its file has no alpha
  // at all, else it counts as see-through everywhere (always blended, hiding nothing under it).
  if (platform_picture) {
    alpha_ = AlphaShape();
    if (image.platformPictureOpaque()) {
      alpha_.edges = {image.width(), image.width(), image.height(), image.height()};
      alpha_.box = {0, 0, image.width(), image.height()};
    }
  } else {
    alpha_ = image.alphaShape();
  }
  opaque_ = alpha_.edges.left == image.width();  // every column whole: every texel
  program_ = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
  perf::AddUpload(perf::NowSeconds() - start);
  return true;
}

void Texture2D::setAntiAliasTexParameters() {
  if (name_ == 0) return;
  quads::FlushIfUses(name_);  // kept quads are drawn with the filtering they were given
  glstate::BindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  quads::NoteFiltering(name_, false);
}

void Texture2D::setAliasTexParameters() {
  if (name_ == 0) return;
  quads::FlushIfUses(name_);
  glstate::BindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  quads::NoteFiltering(name_, true);  // the quad list samples it nearest whatever it draws
}

TextureCache* TextureCache::shared() {
  static TextureCache* cache = new TextureCache();  // lives as long as the process
  return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  Image image;
  if (!image.initWithImageFile(FileUtils::shared()->fullPathForFilename(path))) {
    LogFormat("engine: cannot load picture %s", path.c_str());
    return nullptr;
  }
  auto* texture = new Texture2D();
  texture->initWithImage(image, FileUtils::shared()->pixelsPerPoint());
  textures_[path] = texture;
  return texture;
}

void TextureCache::reloadAllTextures() {
  for (auto& entry : textures_) {
    Image image;
    if (image.initWithImageFile(FileUtils::shared()->fullPathForFilename(entry.first)))
      entry.second->initWithImage(image, FileUtils::shared()->pixelsPerPoint());  // the package in use now
  }
}

void TextureCache::removeAllTextures() {
  for (auto& entry : textures_) entry.second->release();
  textures_.clear();
}

}  // namespace engine
