/*
 * Carries out the answer to the question put by ZrCCSystem::ExitApplication, which left the
 * director paused. Yes runs the registered lifecycle handler and then confirms the exit to the
 * platform bridge; no resumes the director.
 */
#include "ZrLib/ZrCC/System/ZrCCSystemNative.h"

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/System/ZrCCSystemEventHandler.h"
#include "engine/director.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes(
    JNIEnv* env, jclass clazz) {
  ZrCCLog::Log("Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes called");
  ZrCCSystemEventHandler* handler = ZrCCSystem::SharedObject()->SystemEventHandler_Get();
  // A missing handler does not stop the exit; it is only logged.
  if (handler != nullptr) {
    handler->WillBeTerminated();
  } else {
    ZrCCLog::Log("ZrCCSystem has no system event handler; nothing saved before leaving");
  }
  // Must follow WillBeTerminated, because on the desktop this call ends the director.
  ZrCCPlatformBridge::Current()->ExitQuestion_Confirmed();
}

JNIEXPORT void JNICALL Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo(
    JNIEnv* env, jclass clazz) {
  ZrCCLog::Log("Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo called");
  engine::Director::shared()->resume();
}

}  // extern "C"
