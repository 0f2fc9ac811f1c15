// The platform bridge inside the Android application: static methods of the Java shell's
// platform class, called through the engine's JNI helper.
#pragma once

#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"

// The Java shell's platform class.
constexpr char kZrCCJavaPlatformClass[] = "com/trumbelox/ZrPlatformAndroid/ZrPlatformAndroid";

class ZrCCJniBridge final : public ZrCCPlatformBridge {
 public:
  // GetDeviceID "()Ljava/lang/String;"; empty when the method is missing.
  ZrString DeviceID() override;
  // ExitApplication "()V"; false when the method is missing or threw.
  bool ExitQuestion_Ask() override;
  // The Java side ends the process itself.
  void ExitQuestion_Confirmed() override {}
  // OpenAppPage or OpenPublisherPage "(Ljava/lang/String;)V".
  void StorePage_Open(ZrCCStorePage page, const char* text) override;
};
