#include "engine/texture.h"

#include "engine/file_utils.h"
#include "engine/gl_state.h"
#include "engine/log.h"
#include "engine/perf.h"
#include "engine/shader.h"

namespace engine {

Texture2D::~Texture2D() {
  if (name_ != 0) glstate::DeleteTexture(name_);
}

bool Texture2D::initWithImage(const Image& image) {
  if (image.width() <= 0 || image.height() <= 0) return false;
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
  width_ = static_cast<unsigned>(image.width());
  height_ = static_cast<unsigned>(image.height());
  max_s_ = max_t_ = 1.0f;
  program_ = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
  perf::AddUpload(perf::NowSeconds() - start);
  return true;
}

void Texture2D::setAntiAliasTexParameters() {
  if (name_ == 0) return;
  glstate::BindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
  if (name_ == 0) return;
  glstate::BindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
  texture->initWithImage(image);
  textures_[path] = texture;
  return texture;
}

void TextureCache::reloadAllTextures() {
  for (auto& entry : textures_) {
    Image image;
    if (image.initWithImageFile(FileUtils::shared()->fullPathForFilename(entry.first)))
      entry.second->initWithImage(image);
  }
}

void TextureCache::removeAllTextures() {
  for (auto& entry : textures_) entry.second->release();
  textures_.clear();
}

}  // namespace engine
