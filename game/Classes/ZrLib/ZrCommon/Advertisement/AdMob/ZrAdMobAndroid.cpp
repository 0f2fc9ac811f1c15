#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"

#include <utility>

#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

#if defined(ENGINE_HAS_JNI)
#include <jni.h>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "engine/jni_helper.h"
#endif

namespace {

std::unique_ptr<ZrAdMobProvider>& InstalledProvider() {
  static std::unique_ptr<ZrAdMobProvider> provider;
  return provider;
}

// A static method of the Java advertising class.
struct JavaMethod {
  const char* name;
  const char* signature;
};
constexpr JavaMethod kTestModeSet{"TestMode_Set", "()V"};
constexpr JavaMethod kInterstitialLoad{"BannerInterstitial_Load", "(Ljava/lang/String;)V"};
constexpr JavaMethod kInterstitialShow{"BannerInterstitial_Show", "()V"};
constexpr JavaMethod kBannerShow{"BannerAd_Show", "(Ljava/lang/String;)V"};
constexpr JavaMethod kBannerHide{"BannerAd_Hide", "()V"};
constexpr JavaMethod kBannerDestroy{"BannerAd_Destroy", "()V"};

// A Java string argument is never null: a missing unit becomes an empty one.
const char* TextArgument(const char* text) { return text != nullptr ? text : ""; }

// Inside a Java VM: calls the method, with the text as its one Java string argument when
// given, and returns true (also when the method is missing, which is logged with the caller's
// line). Every local reference made here is deleted. False without a Java VM: the caller's
// provider answers instead.
bool ToJava(const JavaMethod& method, const char* text, int line) {
#if defined(ENGINE_HAS_JNI)
  if (engine::JniHelper::getJavaVM() == nullptr) return false;
  engine::JniMethodInfo t;
  if (!engine::JniHelper::getStaticMethodInfo(t, kZrAdMobJavaClass, method.name, method.signature)) {
    ZrCCLog::Log("%s %d: error to get methodInfo", __FILE__, line);
    return true;
  }
  if (text == nullptr) {
    t.env->CallStaticVoidMethod(t.classID, t.methodID);
  } else {
    jstring argument = engine::JniHelper::string2jstring(t.env, text);
    if (argument != nullptr) {
      t.env->CallStaticVoidMethod(t.classID, t.methodID, argument);
      t.env->DeleteLocalRef(argument);
    } else {
      ZrCCLog::Log("%s %d: could not make the Java string for %s", __FILE__, line, method.name);
    }
  }
  engine::JniHelper::clearException(t.env, method.name);
  t.env->DeleteLocalRef(t.classID);
  return true;
#else
  return false;
#endif
}

}  // namespace

bool ZrAdMobAndroid::JavaAvailable() {
#if defined(ENGINE_HAS_JNI)
  return engine::JniHelper::getJavaVM() != nullptr;
#else
  return false;
#endif
}

void ZrAdMobAndroid::TestMode_Set() {
  if (!ToJava(kTestModeSet, nullptr, __LINE__)) Provider()->TestMode();
}

void ZrAdMobAndroid::BannerInterstitial_Load(const char* unit) {
  if (!ToJava(kInterstitialLoad, TextArgument(unit), __LINE__)) Provider()->Load(TextArgument(unit));
}

void ZrAdMobAndroid::BannerInterstitial_Show() {
  if (!ToJava(kInterstitialShow, nullptr, __LINE__)) Provider()->Show();
}

void ZrAdMobAndroid::BannerAd_Show(const char* unit) {
  if (!ToJava(kBannerShow, TextArgument(unit), __LINE__)) Provider()->BannerShow(TextArgument(unit));
}

void ZrAdMobAndroid::BannerAd_Hide() {
  if (!ToJava(kBannerHide, nullptr, __LINE__)) Provider()->BannerHide();
}

void ZrAdMobAndroid::BannerAd_Destroy() {
  if (!ToJava(kBannerDestroy, nullptr, __LINE__)) Provider()->BannerDestroy();
}

void ZrAdMobAndroid::Provider_Set(std::unique_ptr<ZrAdMobProvider> provider) {
  InstalledProvider() = std::move(provider);
}

ZrAdMobProvider* ZrAdMobAndroid::Provider() {
  std::unique_ptr<ZrAdMobProvider>& provider = InstalledProvider();
  if (provider == nullptr) provider = std::make_unique<ZrAdMobDesktopProvider>();
  return provider.get();
}

bool ZrAdMobAndroid::Provider_Process(float dt) { return !JavaAvailable() && Provider()->Process(dt); }

bool ZrAdMobAndroid::Provider_Touch(ZrAdMobTouchPhase phase, ZrTemplatePoint2D<float> point) {
  return !JavaAvailable() && Provider()->Touch(phase, point);
}

bool ZrAdMobAndroid::Provider_Draw() { return !JavaAvailable() && Provider()->Draw(); }

#if defined(ENGINE_HAS_JNI)
// The Java side's report of the interstitial's progress.
extern "C" JNIEXPORT void JNICALL
Java_com_trumbelox_ZrPlatformAndroid_AdMob_ZrPlatformAndroidAdMob_nativeZrPlatformAndroidAdMobDelegator(JNIEnv* env,
                                                                                                       jclass clazz,
                                                                                                       jint code) {
  ZrAdMob_NativeCallback(static_cast<int>(code));
}
#endif
