// Test-only native methods of adtest.AdProbe: they drive the game library's advertising front
// (linked from libminigames.so, never copied in) and report what it did.
#include <jni.h>

#include <memory>
#include <string>

#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"
#include "engine/jni_helper.h"
#include "engine/log.h"

namespace {

// Installed for the whole run: any call reaching it means the Java side was bypassed.
bool g_providerAsked = false;

// The flag is a global because Provider_Set takes ownership of the object. Nothing here clears it,
// so a single stray call stays visible until the process ends.
class WatchingProvider final : public ZrAdMobProvider {
 public:
  void Load(const char*) override { g_providerAsked = true; }
  void Show() override { g_providerAsked = true; }
  void BannerShow(const char*) override { g_providerAsked = true; }
  void BannerHide() override { g_providerAsked = true; }
  void BannerDestroy() override { g_providerAsked = true; }
  void TestMode() override { g_providerAsked = true; }
};

// The first call installs the watcher before handing out the front, so whatever a probe asks of
// the front is already watched. Later calls leave the provider in place.
ZrAdMob* Front() {
  static bool installed = false;
  if (!installed) {
    ZrAdMobAndroid::Provider_Set(std::make_unique<WatchingProvider>());
    installed = true;
  }
  return ZrAdMob::SharedObject();
}

}  // namespace

extern "C" {

// Does not go through Front(), so asking this installs no provider. The exported name must keep
// matching the Java package, class and method, since the JVM finds the function by it.
JNIEXPORT jboolean JNICALL Java_adtest_AdProbe_hasJavaVM(JNIEnv*, jclass) {
  return engine::JniHelper::getJavaVM() != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_adtest_AdProbe_load(JNIEnv*, jclass, jstring unit) {
  // The converted string is a temporary that lives to the end of this statement, so its pointer is
  // valid during the call but not afterwards.
  Front()->BannerInterstitial_Load(engine::JniHelper::jstring2string(unit).c_str());
}

JNIEXPORT void JNICALL Java_adtest_AdProbe_show(JNIEnv*, jclass) { Front()->BannerInterstitial_Show(); }

JNIEXPORT jint JNICALL Java_adtest_AdProbe_state(JNIEnv*, jclass) { return Front()->BannerInterstitial_State(); }

// Sets the state directly, without requesting a load or a show.
JNIEXPORT void JNICALL Java_adtest_AdProbe_setState(JNIEnv*, jclass, jint state) {
  Front()->BannerInterstitial_State_Set(state);
}

JNIEXPORT void JNICALL Java_adtest_AdProbe_bannerShow(JNIEnv*, jclass, jstring unit) {
  Front()->BannerAd_Show(engine::JniHelper::jstring2string(unit).c_str());
}

JNIEXPORT void JNICALL Java_adtest_AdProbe_bannerHide(JNIEnv*, jclass) { Front()->BannerAd_Hide(); }

JNIEXPORT void JNICALL Java_adtest_AdProbe_bannerDestroy(JNIEnv*, jclass) { Front()->BannerAd_Destroy(); }

JNIEXPORT void JNICALL Java_adtest_AdProbe_testMode(JNIEnv*, jclass) { Front()->TestMode_Set(); }

JNIEXPORT jboolean JNICALL Java_adtest_AdProbe_providerAsked(JNIEnv*, jclass) {
  return g_providerAsked ? JNI_TRUE : JNI_FALSE;
}

// Joins the lines with a newline between them and none at the end: "a" and "b" give "a\nb". An
// empty log gives an empty string, not null. Taking the log is meant to consume it, so each call
// should be treated as a fresh reading.
JNIEXPORT jstring JNICALL Java_adtest_AdProbe_takeLog(JNIEnv* env, jclass) {
  std::string joined;
  for (const std::string& line : engine::TakeFrameLog()) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return env->NewStringUTF(joined.c_str());
}

}  // extern "C"
