/*
 * Chooses the provider afresh on each call, so in a JNI build a Java VM held later takes over.
 */
#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"

#include "ZrLib/ZrCC/System/ZrCCDesktopBridge.h"

#if defined(ENGINE_HAS_JNI)
#include "ZrLib/ZrCC/System/ZrCCJniBridge.h"
#include "engine/jni_helper.h"
#endif

ZrCCPlatformBridge* ZrCCPlatformBridge::Current() {
#if defined(ENGINE_HAS_JNI)
  static ZrCCJniBridge jni;
  if (engine::JniHelper::getJavaVM() != nullptr) return &jni;
#endif
  static ZrCCDesktopBridge desktop;
  return &desktop;
}
