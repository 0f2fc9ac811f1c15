// The one way the system bridge and the store pages reach the platform. A Java VM that loaded
// the library (the Android shell) is used through JNI; without one the desktop provider
// answers through the engine's platform services.
#pragma once

#include "ZrLib/ZrCommon/ZrString.h"

// The two store pages the menus open.
enum class ZrCCStorePage {
  App,        // one application, by its identifier ("com.trumbelox.fizzabout")
  Publisher,  // every application of a publisher, by its name ("Trumbelox")
};

class ZrCCPlatformBridge {
 public:
  virtual ~ZrCCPlatformBridge() = default;

  // The provider in charge: JNI while a Java VM is held, else the desktop.
  static ZrCCPlatformBridge* Current();

  // The device identifier; empty when there is none.
  virtual ZrString DeviceID() = 0;
  // Puts the exit question to the user; false when it could not be asked (no answer will
  // come).
  virtual bool ExitQuestion_Ask() = 0;
  // After a confirmed exit has been saved: ends the process where that is the game's part.
  virtual void ExitQuestion_Confirmed() = 0;
  // Opens a store page for the identifier or publisher name.
  virtual void StorePage_Open(ZrCCStorePage page, const char* text) = 0;
};
