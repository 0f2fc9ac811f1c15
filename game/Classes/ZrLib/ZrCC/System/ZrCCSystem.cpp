/*
 * Answers questions about the device from the engine's director, GL view and platform services,
 * and leaves the identifier and the exit question to the current platform bridge. The writable
 * path and the language are filled in on first use and shared from then on.
 */
#include "ZrLib/ZrCC/System/ZrCCSystem.h"

#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/platform.h"

namespace {

constexpr char kKoreanLanguageCode[] = "ko";
constexpr int kLanguageNotAsked = -1;

// Asked once per process: the writable directory and the language do not change while the
// game runs.
ZrString g_writablePath;
int g_language = kLanguageNotAsked;

}  // namespace

ZrTemplateSize2D<float> ZrCCSystem::WindowSize() {
  const engine::Size size = engine::Director::shared()->getWinSize();
  return ZrTemplateSize2D<float>(size.width, size.height);
}

ZrTemplateSize2D<float> ZrCCSystem::DeviceSize() {
  engine::GLView* view = engine::Director::shared()->getOpenGLView();
  if (view == nullptr) view = engine::GLView::shared();
  const engine::Size size = view->getFrameSize();
  return ZrTemplateSize2D<float>(size.width, size.height);
}

ZrString ZrCCSystem::WritablePath() {
  // Empty means not asked yet, so an empty answer is asked for again on the next call.
  if (g_writablePath.Length() == 0) g_writablePath = ZrCCDirectoryManager::WriteablePath();
  return g_writablePath;
}

int ZrCCSystem::LanguageFromCode(const std::string& code) {
  // The match is exact: "ko" is Korean, while "KO" or "ko-KR" counts as other.
  return code == kKoreanLanguageCode ? kZrCCLanguageKorean : kZrCCLanguageOther;
}

int ZrCCSystem::Language() {
  if (g_language == kLanguageNotAsked) g_language = LanguageFromCode(engine::PlatformServices::shared()->language());
  return g_language;
}

ZrString ZrCCSystem::DeviceID() { return ZrCCPlatformBridge::Current()->DeviceID(); }

void ZrCCSystem::ExitApplication() {
  // Pausing comes first: if a "no" arrived inside ExitQuestion_Ask, a later pause would undo its
  // resume and freeze the game.
  engine::Director::shared()->pause();
  // Without a question no answer comes; a paused game would then stay frozen.
  if (!ZrCCPlatformBridge::Current()->ExitQuestion_Ask()) engine::Director::shared()->resume();
}
