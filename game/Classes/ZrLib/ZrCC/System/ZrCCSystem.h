// The game's questions to the device: screen sizes, the writable directory, the language, the
// device identifier, and the question whether to leave. It also holds the lifecycle handler.
#pragma once

#include <string>

#include "ZrLib/ZrCommon/ZrSharedObject.h"
#include "ZrLib/ZrCommon/ZrString.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

class ZrCCSystemEventHandler;

// Language() values: the Korean pictures, or the default ones for every other language.
constexpr int kZrCCLanguageKorean = 0;
constexpr int kZrCCLanguageOther = 1;

class ZrCCSystem : public ZrProtocolSharedObject<ZrCCSystem> {
 public:
  // The director's window in design points (480 x 320 once the design resolution is set).
  ZrTemplateSize2D<float> WindowSize();
  // The GL view's frame in device pixels.
  ZrTemplateSize2D<float> DeviceSize();
  // The writable directory, asked once and kept; it ends with a path separator.
  ZrString WritablePath();
  // kZrCCLanguageKorean or kZrCCLanguageOther, asked once and kept.
  int Language();
  // The device's identifier from the platform; empty when it has none.
  ZrString DeviceID();
  // Pauses the game and asks the user whether to leave. The answer arrives through the exit
  // entry points (ZrCCSystemNative.h). When the question cannot be asked the game resumes.
  void ExitApplication();

  // The registered lifecycle handler (not owned); null until the launch registers one.
  void SystemEventHandler_Set(ZrCCSystemEventHandler* handler) { systemEventHandler_ = handler; }
  ZrCCSystemEventHandler* SystemEventHandler_Get() const { return systemEventHandler_; }

  // The language value for a two-letter language code.
  static int LanguageFromCode(const std::string& code);

 private:
  ZrCCSystemEventHandler* systemEventHandler_ = nullptr;
};
