// The platform end of the advertising front. Inside the Android application (a Java VM loaded
// the library) every request is a static call on the Java class
// com/trumbelox/ZrPlatformAndroid/AdMob/ZrPlatformAndroidAdMob; elsewhere it goes to the
// installed ZrAdMobProvider (the desktop default shows none).
#pragma once

#include <memory>

#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobProvider.h"
#include "ZrLib/ZrCommon/ZrSharedObject.h"

constexpr char kZrAdMobJavaClass[] = "com/trumbelox/ZrPlatformAndroid/AdMob/ZrPlatformAndroidAdMob";

class ZrAdMobAndroid : public ZrObjectAttributeSharedObject<ZrAdMobAndroid> {
 public:
  // Java methods: TestMode_Set "()V", BannerInterstitial_Load "(Ljava/lang/String;)V",
  // BannerInterstitial_Show "()V", BannerAd_Show "(Ljava/lang/String;)V", BannerAd_Hide "()V",
  // BannerAd_Destroy "()V". A missing method is logged and not called.
  void TestMode_Set();
  void BannerInterstitial_Load(const char* unit);
  void BannerInterstitial_Show();
  void BannerAd_Show(const char* unit);
  void BannerAd_Hide();
  void BannerAd_Destroy();

  // Installs the provider that answers without a Java VM; null goes back to the desktop
  // default. Install before the game starts, or at least never from inside a provider's call.
  static void Provider_Set(std::unique_ptr<ZrAdMobProvider> provider);
  // The provider in charge without a Java VM (the desktop default until one is installed).
  static ZrAdMobProvider* Provider();

  // The frame hooks of the game layer, forwarded to the provider; all false inside the Android
  // application, whose advertisements are the Java side's own activity.
  // Each frame update, before the game's: true while an advertisement covers the screen.
  static bool Provider_Process(float dt);
  // Each touch event, before the game's touch handling: true when the advertisement took it.
  static bool Provider_Touch(ZrAdMobTouchPhase phase, ZrTemplatePoint2D<float> point);
  // Each frame, after everything the game draws: true when an advertisement was drawn.
  static bool Provider_Draw();

 private:
  // True when the requests go to the Java side.
  static bool JavaAvailable();
};
