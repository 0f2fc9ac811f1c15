/*
 * Decides when to request and show an interstitial, and keeps the play time that paces this in a
 * small file. Event_Update adds up play time, the Pacing methods compare it with their thresholds,
 * and requests go to the platform object. Answers return through ZrAdMob_NativeCallback into the
 * same state variable that the pacing rules test, possibly before the requesting call has
 * returned. State is therefore set before the platform is called, in loads and shows alike.
 */
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

#include <memory>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"
#include "ZrLib/ZrCommon/ZrBinaryStream.h"

#ifndef ZRADMOB_INTERSTITIAL_UNIT
#define ZRADMOB_INTERSTITIAL_UNIT "trumbelox-minigames-interstitial"
#endif
// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this source file.
const char* const kZrAdMobInterstitialUnit = ZRADMOB_INTERSTITIAL_UNIT;

namespace {

constexpr char kNativeCallbackLog[] =
    "Java_com_trumbelox_ZrPlatformAndroid_AdMob_ZrPlatformAndroidAdMob_nativeZrPlatformAndroidAdMobDelegator "
    "called : %d";
constexpr char kShowLog[] = "Admob Show";

// Codes the platform may report: loaded, failed, shown, closed.
constexpr int kFirstReportedCode = ZrAdMob::kInterstitialLoaded;
// The callback's range check relies on the four reported states being consecutive, 2 to 5.
constexpr int kLastReportedCode = ZrAdMob::kInterstitialClosed;

ZrAdMobAndroid* Platform() { return ZrAdMobAndroid::SharedObject(); }

// Play time that cannot be paced on (negative, or NaN from a damaged file) counts as none.
float UsablePlayTime(float seconds) { return seconds >= 0.0f ? seconds : 0.0f; }

}  // namespace

ZrAdMob::~ZrAdMob() { Platform()->BannerAd_Destroy(); }

void ZrAdMob::Event_Update(float dt) {
  // PlayTime_Set stores its value unchecked, so it is cleaned here. A NaN would survive the
  // addition and fail every threshold comparison, and no paced load would ever be requested.
  playTime_ = UsablePlayTime(playTime_);
  playTime_ += dt;
}

void ZrAdMob::BannerInterstitial_Load(const char* unit) {
  // Set first: a platform that answers at once (the desktop) reports over it.
  interstitialState_ = kInterstitialLoadRequested;
  Platform()->BannerInterstitial_Load(unit);
}

void ZrAdMob::BannerInterstitial_Prepare(const char* unit) {
  playTime_ = 0.0f;
  prepared_ = true;
  // This copy is only for UnitID; paced loads name the build's unit instead.
  unitID_.Set(unit != nullptr ? unit : "");
  BannerInterstitial_Load(unit);
}

void ZrAdMob::BannerInterstitial_Show() {
  if (interstitialState_ != kInterstitialLoaded) return;
  // Leaving the loaded state also makes a repeated call return at the check above.
  interstitialState_ = kInterstitialShown;
  Platform()->BannerInterstitial_Show();
}

void ZrAdMob::BannerAd_Show(const char* unit) {
  bannerVisible_ = true;
  Platform()->BannerAd_Show(unit);
}

void ZrAdMob::BannerAd_Hide() {
  Platform()->BannerAd_Hide();
  bannerVisible_ = false;
}

void ZrAdMob::BannerAd_Destroy() {
  Platform()->BannerAd_Destroy();
  bannerVisible_ = false;
}

void ZrAdMob::TestMode_Set() { Platform()->TestMode_Set(); }

ZrString ZrAdMob::StateFilePath() {
  ZrString path = ZrCCDirectoryManager::WriteablePath();
  path.Append(kStateFileName);
  return path;
}

bool ZrAdMob::Save() {
  // Once Load sets this flag, it stays set for the life of the object.
  if (saveHeldBack_) {
    ZrCCLog::Log("ZrAdMob: %s could not be read at the start, so it is not saved over", kStateFileName);
    return false;
  }
  ZrBinaryStream stream;
  // The write order and widths must match Load: 4 bytes of version, 1 of prepared and 4 of play
  // time make the 9 of kStateFileBytes.
  stream.Write(static_cast<int>(kStateFileVersion));
  stream.Write(static_cast<unsigned char>(prepared_ ? 1 : 0));
  stream.Write(playTime_);
  const ZrString path = StateFilePath();
  // The file manager replaces the file through a temporary one: the old state stays readable
  // until the new one is complete, so it is not removed first.
  if (!ZrCCFileManager::Save(path.CString(), stream.BinaryStream(), kStateFileBytes)) {
    ZrCCLog::Log("ZrAdMob: could not save %s; the advertising state stays as it was", path.CString());
    return false;
  }
  return true;
}

bool ZrAdMob::Load() {
  const ZrString path = StateFilePath();
  std::vector<std::uint8_t> bytes;
  // One byte beyond the valid size is requested so that a longer file shows itself: a 9-byte file
  // yields 9 bytes, a 500-byte file yields 10.
  switch (ZrCCFileManager::ReadBounded(path.CString(), kStateFileBytes + 1, &bytes)) {
    case ZrCCFileRead::kMissing: return false;
    case ZrCCFileRead::kUnreadable:
      ZrCCLog::Log("ZrAdMob: %s cannot be read; it is left as it is and not saved over", path.CString());
      saveHeldBack_ = true;
      return false;
    case ZrCCFileRead::kNotRegular:
      // Saving is not held back here, so a later Save may write a new file under this name.
      ZrCCFileManager::KeepAside(path.CString());
      return false;
    case ZrCCFileRead::kRead: break;
  }
  if (bytes.size() > kStateFileBytes) {
    // As a damaged save: the file is kept aside and its first bytes are taken.
    ZrCCLog::Log("ZrAdMob: %s holds more than %u bytes; the first %u are taken and the file is set aside",
                 path.CString(), kStateFileBytes, kStateFileBytes);
    ZrCCFileManager::KeepAside(path.CString());
    bytes.resize(kStateFileBytes);
  }
  if (bytes.size() < kStateFileBytes) {
    ZrCCLog::Log("ZrAdMob: %s holds %d bytes, fewer than %u; ignored as if absent", path.CString(),
                 static_cast<int>(bytes.size()), kStateFileBytes);
    return false;
  }
  std::unique_ptr<ZrBinaryStream> stream(new ZrBinaryStream);
  stream->WriteBytes(bytes.data(), static_cast<unsigned>(bytes.size()));
  // Writing left the position at the end, so it goes back to the start before the fields are read.
  stream->Seek(ZrBinaryStream::Seek_Offset_Begin, 0);
  storedVersion_ = stream->ReadInt();
  prepared_ = stream->ReadUnsignedChar() != 0;
  const float stored = stream->ReadFloat();
  playTime_ = UsablePlayTime(stored);
  return true;
}

// Idle, failed and closed give false; the logo rule therefore tests for failed itself.
bool ZrAdMob::RequestUnderWay() const {
  return interstitialState_ == kInterstitialLoadRequested || interstitialState_ == kInterstitialLoaded ||
         interstitialState_ == kInterstitialShown;
}

void ZrAdMob::RequestPacedLoad() {
  // 11 s is still above the logo threshold of 10 s, so on the next logo frame only the
  // interstitial's state prevents another request.
  playTime_ = kPacingRearmPlayTime;
  BannerInterstitial_Load(kZrAdMobInterstitialUnit);
}

void ZrAdMob::Pacing_Logo() {
  if (playTime_ <= kPacingLogoThreshold) return;
  // Every logo frame comes here: one request, and a failure waits for the ready-state pacing
  // rather than asking again on the next frame.
  if (RequestUnderWay() || interstitialState_ == kInterstitialFailed) return;
  RequestPacedLoad();
}

void ZrAdMob::Pacing_ReadyState() {
  // The state must leave failed here, or each later round would put the play time back to 120 s
  // and the retry would never come due. A failure found at 40 s or at 200 s continues from 120 s,
  // so this call requests nothing and more than 60 s of further play is needed.
  if (interstitialState_ == kInterstitialFailed) {
    playTime_ = kPacingRetryPlayTime;
    interstitialState_ = kInterstitialIdle;
  }
  if (playTime_ > kPacingLoadThreshold && !RequestUnderWay()) RequestPacedLoad();
}

bool ZrAdMob::Pacing_ShowIfLoaded(bool log) {
  if (interstitialState_ != kInterstitialLoaded) return false;
  if (log) ZrCCLog::Log("%s", kShowLog);
  playTime_ = kPacingRearmPlayTime;
  // The state becomes shown here, so a menu calling again on the next frame gets false unless
  // another load has been reported.
  BannerInterstitial_Show();
  return true;
}

void ZrAdMob::BannerInterstitial_State_Set(int state) {
  if (state < kInterstitialIdle || state > kInterstitialClosed) {
    ZrCCLog::Log("ZrAdMob: no interstitial state %d; the state stays %d", state, interstitialState_);
    return;
  }
  interstitialState_ = state;
}

void ZrAdMob_NativeCallback(int code) {
  ZrCCLog::Log(kNativeCallbackLog, code);
  // Codes 0 and 1 must be stopped here because BannerInterstitial_State_Set would accept them, and
  // a report could then put the state back to idle or load requested.
  if (code < kFirstReportedCode || code > kLastReportedCode) return;
  ZrAdMob::SharedObject()->BannerInterstitial_State_Set(code);
}
