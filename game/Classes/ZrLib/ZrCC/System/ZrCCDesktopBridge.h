// The platform bridge of a desktop (or any host without a Java VM): the device identifier is
// a random number kept in the writable directory, the exit question goes to the host's dialog
// or script, and store pages open in the user's browser.
#pragma once

#include "ZrLib/ZrCC/System/ZrCCPlatformBridge.h"

// The kept identifier: 16 random bytes as 32 lowercase hex digits, in this file of the
// writable directory. It names this installation only, never the machine or its owner.
constexpr char kZrCCDeviceIDFileName[] = "device_id.dat";
constexpr unsigned kZrCCDeviceIDDigits = 32;

// The store's page addresses; the identifier or publisher name follows directly.
constexpr char kZrCCStoreAppPageAddress[] = "https://play.google.com/store/apps/details?id=";
constexpr char kZrCCStorePublisherPageAddress[] = "https://play.google.com/store/apps/developer?id=";

class ZrCCDesktopBridge final : public ZrCCPlatformBridge {
 public:
  ZrString DeviceID() override;
  bool ExitQuestion_Ask() override;
  void ExitQuestion_Confirmed() override;
  void StorePage_Open(ZrCCStorePage page, const char* text) override;

  // The identifier kept in directory (ending with a separator): read when it is there and
  // well formed, else made anew and saved. An identifier that cannot be saved still serves
  // this run. Empty only when no random source is available.
  static ZrString DeviceID_InDirectory(const char* directory);
  // The page address for a store text, or empty when the text is refused: only letters,
  // digits, '.', '_' and '-' are taken (none of which needs escaping in an address).
  static ZrString StorePage_Address(ZrCCStorePage page, const char* text);

 private:
  ZrString idDirectory_;
  ZrString id_;
};
