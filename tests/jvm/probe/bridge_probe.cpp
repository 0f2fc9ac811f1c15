// Test-only native methods of bridgetest.Probe: they drive the game library's system bridge
// (linked from libminigames.so, never copied in) and report what it did.
#include <jni.h>

#include <string>
#include <thread>

#include "ZrLib/ZrCC/System/ZrCCOpenAppStore.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/System/ZrCCSystemEventHandler.h"
#include "engine/director.h"
#include "engine/jni_helper.h"
#include "engine/log.h"

namespace {

// Keeps the callbacks in the order they arrive, as one comma-separated string: a launch followed
// by a trip to the background reads "DidFinishLaunching,DidEnterBackground".
class RecordingHandler final : public ZrCCSystemEventHandler {
 public:
  void DidFinishLaunching() override { Record("DidFinishLaunching"); }
  void DidEnterBackground() override { Record("DidEnterBackground"); }
  void DidEnterForeground() override { Record("DidEnterForeground"); }
  void WillBeTerminated() override { Record("WillBeTerminated"); }
  std::string calls;

 private:
  void Record(const char* call) {
    if (!calls.empty()) calls += ",";
    calls += call;
  }
};

// Static storage, because installHandler hands out its address and the handler must outlive that
// native call.
RecordingHandler g_handler;

}  // namespace

extern "C" {

// The JVM finds these functions by their exported names, built from package, class and method, so
// renaming one here or in Java breaks the link. extern "C" keeps the names unmangled, and the
// jclass parameter marks a static Java method.
JNIEXPORT jboolean JNICALL Java_bridgetest_Probe_hasJavaVM(JNIEnv*, jclass) {
  return engine::JniHelper::getJavaVM() != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_deviceId(JNIEnv* env, jclass) {
  return engine::JniHelper::string2jstring(env, ZrCCSystem::SharedObject()->DeviceID().StandardString());
}

// A thread started by std::thread is not attached to the JVM, so this asks for the device ID where
// no JNIEnv exists beforehand, unlike deviceId, which runs on the Java caller's thread.
JNIEXPORT jstring JNICALL Java_bridgetest_Probe_deviceIdFromNewThread(JNIEnv* env, jclass) {
  std::string id;
  std::thread worker([&id] { id = ZrCCSystem::SharedObject()->DeviceID().StandardString(); });
  // The worker writes id by reference, so it must finish before id is read. The Java string is
  // then made on the calling thread, since env is valid only there.
  worker.join();
  return engine::JniHelper::string2jstring(env, id);
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_exitApplication(JNIEnv*, jclass) {
  ZrCCSystem::SharedObject()->ExitApplication();
}

JNIEXPORT jboolean JNICALL Java_bridgetest_Probe_directorPaused(JNIEnv*, jclass) {
  return engine::Director::shared()->isPaused() ? JNI_TRUE : JNI_FALSE;
}

// The director is shared between calls, so a pause seen through directorPaused can be lifted here
// before the next check.
JNIEXPORT void JNICALL Java_bridgetest_Probe_resumeDirector(JNIEnv*, jclass) { engine::Director::shared()->resume(); }

JNIEXPORT jboolean JNICALL Java_bridgetest_Probe_endRequested(JNIEnv*, jclass) {
  return engine::Director::shared()->isEndRequested() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_openAppPage(JNIEnv*, jclass, jstring identifier) {
  // The converted string is a temporary that lives until the end of this statement, so its pointer
  // is good only during the call.
  ZrCCOpenAppStore::SharedObject()->OpenAppPage(engine::JniHelper::jstring2string(identifier).c_str());
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_openPublisherPage(JNIEnv*, jclass, jstring name) {
  ZrCCOpenAppStore::SharedObject()->OpenPublisherPage(engine::JniHelper::jstring2string(name).c_str());
}

JNIEXPORT void JNICALL Java_bridgetest_Probe_installHandler(JNIEnv*, jclass) {
  ZrCCSystem::SharedObject()->SystemEventHandler_Set(&g_handler);
}

JNIEXPORT jstring JNICALL Java_bridgetest_Probe_handlerCalls(JNIEnv* env, jclass) {
  std::string calls;
  // Swapping with an empty string hands over the record and clears it in one step, so each call
  // reports only what came since the previous one.
  calls.swap(g_handler.calls);
  return engine::JniHelper::string2jstring(env, calls);
}

// Returns the log lines as one string separated by line feeds, with none at the end; an empty log
// gives an empty string, not null.
JNIEXPORT jstring JNICALL Java_bridgetest_Probe_takeLog(JNIEnv* env, jclass) {
  std::string joined;
  for (const std::string& line : engine::TakeFrameLog()) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return engine::JniHelper::string2jstring(env, joined);
}

}  // extern "C"
