/*
 * Maps file names to textures held in one list, whose nodes destroy their textures when they are
 * deleted. Calls that need a picture go through Add, which returns the listed texture or has Load
 * put a new one at the front. Both forms of Remove destroy textures, so a pointer from Get or Add
 * must not be used after its texture is removed.
 */
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"

#include "engine/memory.h"

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "engine/file_utils.h"
#include "engine/image.h"

namespace {
constexpr int kFront = 0;  // the newest texture goes first, so lookups find it first
}  // namespace

ZrCCTexture2DManager::ZrCCTexture2DManager()
    : textures_(std::make_unique<ZrTemplateList<ZrCCTexture2D>>(
          true, ZrTemplateList<ZrCCTexture2D>::kReleaseKind_Delete)) {}

ZrCCTexture2DManager::~ZrCCTexture2DManager() = default;

ZrTemplateList<ZrCCTexture2D>::Node* ZrCCTexture2DManager::Find(const char* name) const {
  if (name == nullptr) return nullptr;
  // First is null for an empty list; otherwise only the check against Last ends a search without a
  // match.
  for (auto* node = textures_->First(); node != nullptr; node = node->next) {
    if (node->data->Equal(name)) return node;
    if (node == textures_->Last()) break;  // the list is a ring
  }
  return nullptr;
}

ZrCCTexture2D* ZrCCTexture2DManager::Get(const char* name) {
  auto* node = Find(name);
  return node != nullptr ? node->data : nullptr;
}

ZrCCTexture2D* ZrCCTexture2DManager::Add(const char* name) {
  if (name == nullptr) return nullptr;
  if (ZrCCTexture2D* texture = Get(name)) return texture;
  return Load(name);
}

ZrCCTexture2D* ZrCCTexture2DManager::Load(const char* name) {
  const ZrString path = ZrCCDirectoryManager::FullPathFromRelativePath(name);
  ZrCCTexture2D* texture = textures_->AddNode(kFront, new ZrCCTexture2D());
  const bool uploaded =
      texture->initWithImageFile(path.StandardString(), engine::FileUtils::shared()->pixelsPerPoint());
  // The name is set before the failure return because Find must match failed entries too.
  texture->FileName_Set(name);
  // The reported names outlive Remove, so a file that fails again after a release is not logged
  // twice.
  if (!uploaded) {
    // The entry stays (it draws nothing), so the file is not looked for again every frame.
    if (reportedFailures_.insert(name).second)
      ZrCCLog::Log("ZrCCTexture2DManager cannot load picture %s", name);
    return texture;
  }
  texture->Attribute_AntiAlias_Set(antiAlias_);
  return texture;
}

void ZrCCTexture2DManager::Remove() {
  textures_->DeleteAllNodes();
  engine::ReleaseFreedMemory();  // every picture went at once: give their memory back
}

void ZrCCTexture2DManager::Remove(const char* name) { textures_->DeleteNode(Find(name)); }

// The colour stays on the texture for later draws until it is set again; a picture reloaded after
// Remove starts opaque white.
void ZrCCTexture2DManager::Set_AlphaColor(const char* name, float a) {
  if (ZrCCTexture2D* texture = Add(name)) texture->Set_AlphaColor(a);
}

void ZrCCTexture2DManager::Set_RGBColor(const char* name, float r, float g, float b) {
  if (ZrCCTexture2D* texture = Add(name)) texture->Set_RGBColor(r, g, b);
}
