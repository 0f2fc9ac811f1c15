/*
 * Returns the engine's file paths as ZrString; a null resource name gives an empty path without
 * asking the engine.
 */
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"

#include "engine/file_utils.h"

ZrString ZrCCDirectoryManager::FullPathFromRelativePath(const char* name) {
  if (name == nullptr) return ZrString();
  return ZrString(engine::FileUtils::shared()->fullPathForFilename(name));
}

ZrString ZrCCDirectoryManager::WriteablePath() {
  return ZrString(engine::FileUtils::shared()->getWritablePath());
}
