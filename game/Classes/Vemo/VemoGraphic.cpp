#include "Vemo/VemoGraphic.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "ZrLib/ZrCC/ZrCCGraphicPrimitive.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/image_cache.h"
#include "engine/texture.h"

namespace {

constexpr double kOpaqueAlpha = 1.0;
constexpr float kOpaqueColor = 1.0f;
// A line's end point at screen y lies on the row of points from engine y = H - y - 1 up to
// H - y. It goes through the middle of that row: on the row's lower edge the rasteriser is
// free to light the row below instead.
constexpr float kLineRowOffset = 1.0f;
constexpr float kLineRowMiddle = 0.5f;

// Mirroring of the Reversion forms.
enum VemoGraphicMirror {
  VEMOGRAPHIC_MIRROR_LEFT_RIGHT = 0,
  VEMOGRAPHIC_MIRROR_TOP_BOTTOM = 1,
};

// The first instruction picture (identifiers from here to the end of the table).
constexpr int kVemoGraphicFirstHelpImageId = 471;

// Fades every image draw while below 1.0; the first screen sets it before it draws.
double g_alpha = 0.0;
// Identifiers already reported as outside the table, so each is logged once.
std::set<int> g_reportedIds;

float ScreenHeight() { return ZrCCSystem::SharedObject()->WindowSize().height; }

// Engine y (origin bottom left) of something h high whose top edge is at screen y.
float EngineY(float y, float h) { return ScreenHeight() - y - h; }

// The texture of an identifier, loaded on first use; null for an identifier without a file.
ZrCCTexture2D* Texture(int id) {
  const char* file = VemoGraphic_GetImageFileName(id);
  if (file == nullptr) {
    if (g_reportedIds.insert(id).second)
      ZrCCLog::Log("VemoGraphic no image with identifier %d", id);
    return nullptr;
  }
  return ZrCCTexture2DManager::SharedObject()->Add(file);
}

// One image draw: the source rectangle of the picture into the screen rectangle whose
// top-left corner is (x, y), faded by the current alpha for this draw only.
void DrawSource(ZrCCTexture2D* texture, float x, float y, float w, float h, float sx, float sy,
                float sw, float sh, bool flipX, bool flipY) {
  const bool faded = g_alpha < kOpaqueAlpha;
  if (faded) texture->Set_AlphaColor(static_cast<float>(g_alpha));
  texture->Draw(x, EngineY(y, h), w, h, sx, sy, sw, sh, flipX, flipY);
  if (faded) texture->Set_AlphaColor(kOpaqueColor);
}

void DrawWhole(int id, float x, float y, float zoomX, float zoomY, bool flipX, bool flipY) {
  ZrCCTexture2D* texture = Texture(id);
  if (texture == nullptr) return;
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  DrawSource(texture, x, y, w * zoomX, h * zoomY, 0.0f, 0.0f, w, h, flipX, flipY);
}

void DrawPart(int id, float x, float y, float sx, float sy, float sw, float sh, float zoomX,
              float zoomY, bool flipX, bool flipY) {
  ZrCCTexture2D* texture = Texture(id);
  if (texture == nullptr) return;
  DrawSource(texture, x, y, sw * zoomX, sh * zoomY, sx, sy, sw, sh, flipX, flipY);
}

// The flips of a Reversion mode; false for a mode that draws nothing.
bool MirrorFlips(int mode, bool* flipX, bool* flipY) {
  *flipX = mode == VEMOGRAPHIC_MIRROR_LEFT_RIGHT;
  *flipY = mode == VEMOGRAPHIC_MIRROR_TOP_BOTTOM;
  return *flipX || *flipY;
}

}  // namespace

const char* VemoGraphic_GetImageFileName(int id) {
  if (id < kVemoGraphicFirstImageId || id > kVemoGraphicLastImageId) return nullptr;
  return kVemoGraphicImageTable[id].file;
}

void VemoGraphic_Alpha_Set(double a) { g_alpha = a; }

void VemoGraphic_Alpha_Reset() { g_alpha = kOpaqueAlpha; }

void VemoGraphic_SetScreenClip(float x, float y, float w, float h) {
  engine::GLView* view = engine::Director::shared()->getOpenGLView();
  if (view == nullptr) return;
  view->setScissorInPoints(x, EngineY(y, h), w, h);
}

void VemoGraphic_ResetScreenClip() { engine::glstate::DisableScissor(); }

void VemoGraphic_DrawImageID(int id, float x, float y) { DrawWhole(id, x, y, 1.0f, 1.0f, false, false); }

void VemoGraphic_DrawImageIDZoom(int id, float x, float y, float zoomX, float zoomY) {
  DrawWhole(id, x, y, zoomX, zoomY, false, false);
}

void VemoGraphic_DrawImageIDReversion(int id, float x, float y, int mode) {
  bool flipX = false;
  bool flipY = false;
  if (!MirrorFlips(mode, &flipX, &flipY)) return;
  DrawWhole(id, x, y, 1.0f, 1.0f, flipX, flipY);
}

void VemoGraphic_DrawImageIDClip(int id, float x, float y, float sx, float sy, float sw, float sh) {
  DrawPart(id, x, y, sx, sy, sw, sh, 1.0f, 1.0f, false, false);
}

void VemoGraphic_DrawImageIDClipZoom(int id, float x, float y, float sx, float sy, float sw, float sh,
                                     float zoomX, float zoomY) {
  DrawPart(id, x, y, sx, sy, sw, sh, zoomX, zoomY, false, false);
}

void VemoGraphic_DrawImageIDClipReversion(int id, float x, float y, float sx, float sy, float sw,
                                          float sh, int mode) {
  bool flipX = false;
  bool flipY = false;
  if (!MirrorFlips(mode, &flipX, &flipY)) return;
  DrawPart(id, x, y, sx, sy, sw, sh, 1.0f, 1.0f, flipX, flipY);
}

int VemoGraphic_GetImageWidth(int id) {
  ZrCCTexture2D* texture = Texture(id);
  return texture != nullptr ? static_cast<int>(texture->Width()) : 0;
}

int VemoGraphic_GetImageHeight(int id) {
  ZrCCTexture2D* texture = Texture(id);
  return texture != nullptr ? static_cast<int>(texture->Height()) : 0;
}

namespace {

// The how-to-play pages end the table: one in each of two languages for every minigame.
constexpr int kPrefetchMinigames = (kVemoGraphicLastImageId - kVemoGraphicFirstHelpImageId + 1) / 2;

// A minigame's pictures share the prefix of its how-to-play page's name, up to and with the
// underscore before "howtoplay"; empty for an unknown GAMEID.
std::string MinigamePicturePrefix(int gameId) {
  constexpr const char* kHelpSuffix = "_howtoplay.png";
  if (gameId < 0 || gameId >= kPrefetchMinigames) return std::string();
  const std::string page = kVemoGraphicImageTable[kVemoGraphicFirstHelpImageId + gameId].file;
  const std::size_t suffix = page.rfind(kHelpSuffix);
  return suffix == std::string::npos ? std::string() : page.substr(0, suffix + 1);
}

bool HasPrefix(const char* file, const std::string& prefix) {
  return !prefix.empty() && std::strncmp(file, prefix.c_str(), prefix.size()) == 0;
}

// The pictures of the latest wishes, in their order, whose textures are still to be made ahead.
std::vector<std::string>& TexturesAhead() {
  static std::vector<std::string> paths;
  return paths;
}

}  // namespace

void VemoGraphic_PrefetchImages() {
  std::vector<std::string> prefixes;
  for (int gameId = 0; gameId < kPrefetchMinigames; ++gameId) prefixes.push_back(MinigamePicturePrefix(gameId));
  std::vector<std::string> paths;
  for (int id = kVemoGraphicFirstImageId; id < kVemoGraphicFirstHelpImageId; ++id) {
    const char* file = kVemoGraphicImageTable[id].file;
    if (file == nullptr) continue;
    bool minigames = false;
    for (const std::string& prefix : prefixes) minigames = minigames || HasPrefix(file, prefix);
    if (!minigames) paths.push_back(ZrCCDirectoryManager::FullPathFromRelativePath(file).StandardString());
  }
  engine::ImageCache::shared()->prefetch(std::move(paths));
}

void VemoGraphic_PrefetchMinigameImages(int gameId, int helpId) {
  const std::string prefix = MinigamePicturePrefix(gameId);
  if (prefix.empty()) return;
  std::vector<std::string> paths;
  if (helpId >= kVemoGraphicFirstHelpImageId && helpId <= kVemoGraphicLastImageId &&
      kVemoGraphicImageTable[helpId].file != nullptr)
    paths.push_back(ZrCCDirectoryManager::FullPathFromRelativePath(kVemoGraphicImageTable[helpId].file).StandardString());
  for (int id = kVemoGraphicFirstImageId; id < kVemoGraphicFirstHelpImageId; ++id) {
    const char* file = kVemoGraphicImageTable[id].file;
    if (file != nullptr && HasPrefix(file, prefix))
      paths.push_back(ZrCCDirectoryManager::FullPathFromRelativePath(file).StandardString());
  }
  TexturesAhead() = paths;
  engine::KeptTextures::forgetAhead();  // those made for the wish this one replaces
  engine::ImageCache::shared()->prefetchAhead(std::move(paths));
}

namespace {

std::vector<std::string> PathsOf(const std::vector<int>& ids) {
  std::vector<std::string> paths;
  for (int id : ids) {
    if (id < kVemoGraphicFirstImageId || id > kVemoGraphicLastImageId || kVemoGraphicImageTable[id].file == nullptr)
      continue;
    paths.push_back(ZrCCDirectoryManager::FullPathFromRelativePath(kVemoGraphicImageTable[id].file).StandardString());
  }
  return paths;
}

}  // namespace

void VemoGraphic_PrefetchImageIDs(const std::vector<int>& ids) {
  std::vector<std::string> paths = PathsOf(ids);
  TexturesAhead() = paths;
  engine::KeptTextures::forgetAhead();  // those made for the wish this one replaces
  engine::ImageCache::shared()->prefetchAhead(std::move(paths));
}

void VemoGraphic_PrefetchImageIDsAfterPending(const std::vector<int>& ids) {
  std::vector<std::string> paths = PathsOf(ids);
  TexturesAhead().insert(TexturesAhead().end(), paths.begin(), paths.end());
  engine::ImageCache::shared()->prefetchAheadAfter(std::move(paths));
}

void VemoGraphic_MakeTexturesAhead() {
  std::vector<std::string>& ahead = TexturesAhead();
  const unsigned density = engine::FileUtils::shared()->pixelsPerPoint();
  for (auto it = ahead.begin(); it != ahead.end(); ++it) {
    if (!engine::KeptTextures::makeAhead(*it, density)) continue;  // not decoded yet, drawn, or no room
    ahead.erase(it);
    return;
  }
}

void VemoGraphic_ReleaseKeptImagesBut(const std::vector<int>& ids) { engine::KeptTextures::releaseAllBut(PathsOf(ids)); }

void VemoGraphic_KeepOnlyImages(const std::vector<int>& ids) { engine::KeptTextures::keepOnly(PathsOf(ids)); }

void VemoGraphic_KeepAnyImages() { engine::KeptTextures::keepAny(); }

void VemoGraphic_FreeImageIDs(const std::vector<int>& ids, bool keep) {
  ZrCCTexture2DManager* textures = ZrCCTexture2DManager::SharedObject();
  if (!keep) engine::KeptTextures::keepOnly({});
  for (int id : ids) textures->Remove(VemoGraphic_GetImageFileName(id));  // one texture a name at most
  if (!keep) engine::KeptTextures::keepAny();
}

void VemoGraphic_FreeMinigameImages(int gameId, bool keep) {
  const std::string prefix = MinigamePicturePrefix(gameId);
  std::vector<int> ids;
  for (int id = kVemoGraphicFirstImageId; id < kVemoGraphicFirstHelpImageId; ++id) {
    const char* file = kVemoGraphicImageTable[id].file;
    if (file != nullptr && HasPrefix(file, prefix)) ids.push_back(id);
  }
  VemoGraphic_FreeImageIDs(ids, keep);
}

void VemoGraphic_FreeAllImgFromResourceStock() { ZrCCTexture2DManager::SharedObject()->Remove(); }

void VemoGraphic_FreeResourceStock() { ZrCCTexture2DManager::SharedObject()->Remove(); }

void VemoGraphic_SetColor(float r, float g, float b, float a) {
  ZrCCGraphicPrimitive::SharedObject()->color.Set(r, g, b, a);
}

void VemoGraphic_FillRect(float x, float y, float w, float h) {
  ZrCCGraphicPrimitive::SharedObject()->FillRect(x, EngineY(y, h), w, h);
}

void VemoGraphic_DrawLine(float x1, float y1, float x2, float y2) {
  const float height = ScreenHeight();
  ZrCCGraphicPrimitive::SharedObject()->DrawLine(
      ZrTemplatePoint2D<float>(x1, height - y1 - kLineRowOffset + kLineRowMiddle),
      ZrTemplatePoint2D<float>(x2, height - y2 - kLineRowOffset + kLineRowMiddle));
}
