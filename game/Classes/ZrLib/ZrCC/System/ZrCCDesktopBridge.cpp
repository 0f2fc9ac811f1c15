/*
 * Makes and keeps a device identifier, relays the exit question and builds store page addresses.
 * DeviceID holds the identifier in memory and turns to DeviceID_InDirectory, which prefers the
 * saved file and falls back to MakeID. A yes to the exit question goes through the exported native
 * entry point, which leads back to ExitQuestion_Confirmed. StorePage_Open hands the host an
 * address only if StorePage_Address accepted the text.
 */
#include "ZrLib/ZrCC/System/ZrCCDesktopBridge.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/System/ZrCCSystemNative.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "engine/director.h"
#include "engine/platform.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned kBitsPerDraw = 32;
// A hex digit carries four bits, so one draw gives 32 / 4 = 8 digits and the 32-digit identifier
// takes four draws.
constexpr unsigned kDigitsPerDraw = kBitsPerDraw / 4;

// Uppercase digits are refused, as MakeID writes only lowercase ones.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The length is compared first, so the loop stays inside the given bytes and the text needs no
// terminator.
bool IsWellFormedID(const char* text, unsigned length) {
  if (length != kZrCCDeviceIDDigits) return false;
  for (unsigned i = 0; i < length; ++i) {
    if (!IsHexDigit(text[i])) return false;
  }
  return true;
}

// A new identifier from the system's random source; empty when there is none.
ZrString MakeID() {
  ZrString id;
  try {
    std::random_device source;
    std::uniform_int_distribution<std::uint32_t> draw;
    for (unsigned done = 0; done < kZrCCDeviceIDDigits; done += kDigitsPerDraw) {
      std::uint32_t bits = draw(source);
      // The lowest four bits come first: a draw of 0x1234abcd appends "dcba4321".
      for (unsigned d = 0; d < kDigitsPerDraw; ++d, bits >>= 4) id.AppendCharacter(kHexDigits[bits & 0xF]);
    }
  } catch (const std::exception& error) {
    ZrCCLog::Log("ZrCCSystem::DeviceID no random source (%s)", error.what());
    // Digits already drawn are dropped, so a caller gets a full identifier or an empty one, never
    // a part.
    return ZrString();
  }
  return id;
}

bool IsStoreCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

struct StorePageSetting {
  ZrCCStorePage page;
  const char* address;
};
constexpr StorePageSetting kStorePages[] = {
    {ZrCCStorePage::App, kZrCCStoreAppPageAddress},
    {ZrCCStorePage::Publisher, kZrCCStorePublisherPageAddress},
};

}  // namespace

ZrString ZrCCDesktopBridge::DeviceID_InDirectory(const char* directory) {
  ZrString path(directory);
  path.Append(kZrCCDeviceIDFileName);
  std::vector<std::uint8_t> kept;
  // One byte more than an identifier is asked for, so that an overlong file shows: a 40-byte file
  // comes back as 33 bytes and fails the length check instead of passing on its first 32.
  switch (ZrCCFileManager::ReadBounded(path.CString(), kZrCCDeviceIDDigits + 1, &kept)) {
    case ZrCCFileRead::kMissing: break;
    case ZrCCFileRead::kUnreadable: {
      // Someone else's file: it is left alone and this run has an identifier of its own.
      ZrCCLog::Log("ZrCCSystem::DeviceID %s cannot be read; the identifier lasts for this run only", path.CString());
      return MakeID();
    }
    case ZrCCFileRead::kNotRegular:
      // Save ends by renaming its temporary file onto this path, which a directory of that name
      // would block, so whatever is there is moved away first.
      ZrCCFileManager::KeepAside(path.CString());
      break;
    case ZrCCFileRead::kRead: {
      // The file's bytes are not a terminated text: take exactly what it holds.
      const unsigned length = static_cast<unsigned>(kept.size());
      const char* text = reinterpret_cast<const char*>(kept.data());
      if (IsWellFormedID(text, length)) return ZrString(std::string(text, length));
      ZrCCLog::Log("ZrCCSystem::DeviceID %s is damaged (%u bytes); making a new identifier", path.CString(), length);
      break;
    }
  }
  ZrString id = MakeID();
  // An empty identifier is not written, so a run without a random source leaves no useless file
  // behind.
  if (id.Length() > 0 && !ZrCCFileManager::Save(path.CString(), id.CString(), static_cast<unsigned>(id.Length()))) {
    ZrCCLog::Log("ZrCCSystem::DeviceID could not keep the identifier; it lasts for this run only");
  }
  return id;
}

ZrString ZrCCDesktopBridge::DeviceID() {
  // Kept for the run, so an identifier that could not be saved still stays the same.
  const ZrString directory = ZrCCSystem::SharedObject()->WritablePath();
  // The directory is part of the key, so another directory brings its own identifier. An empty
  // identifier counts as not held, and the next call tries again.
  if (idDirectory_ != directory || id_.Length() == 0) {
    id_ = DeviceID_InDirectory(directory.CString());
    idDirectory_ = directory;
  }
  return id_;
}

ZrString ZrCCDesktopBridge::StorePage_Address(ZrCCStorePage page, const char* text) {
  if (text == nullptr || text[0] == '\0') return ZrString();
  for (const char* c = text; *c != '\0'; ++c) {
    // One refused character rejects the whole text, nothing is stripped: "a/b" gives an empty
    // address, not "ab".
    if (!IsStoreCharacter(*c)) return ZrString();
  }
  for (const StorePageSetting& setting : kStorePages) {
    if (setting.page == page) {
      ZrString address(setting.address);
      address.Append(text);
      return address;
    }
  }
  return ZrString();
}

bool ZrCCDesktopBridge::ExitQuestion_Ask() {
  // The host's dialog (or the headless script) answers on the frame thread through the same
  // entry points the Java shell calls.
  engine::PlatformServices::shared()->askExitQuestion([](bool leave) {
    // Neither entry point uses its environment or class argument, so null serves for both.
    if (leave) {
      Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes(nullptr, nullptr);
    } else {
      Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo(nullptr, nullptr);
    }
  });
  // True tells ZrCCSystem::ExitApplication to leave the director paused until the answer comes.
  return true;
}

void ZrCCDesktopBridge::ExitQuestion_Confirmed() {
  // The host ends the process after the current frame.
  engine::Director::shared()->end();
}

void ZrCCDesktopBridge::StorePage_Open(ZrCCStorePage page, const char* text) {
  const ZrString address = StorePage_Address(page, text);
  if (address.Length() == 0) {
    ZrCCLog::Log("ZrCCOpenAppStore refused the store text \"%s\": only letters, digits, '.', '_' and '-'",
                 text != nullptr ? text : "");
    return;
  }
  if (!engine::PlatformServices::shared()->openURL(address.CString())) {
    ZrCCLog::Log("ZrCCOpenAppStore could not open %s", address.CString());
  }
}
