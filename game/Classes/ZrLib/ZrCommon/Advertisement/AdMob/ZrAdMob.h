// The game's side of the full-screen advertisement: the interstitial's progress, a play-time
// accumulator that paces the requests, and the small state file "dsq.dat" that carries the
// play time across runs. Requests go on to ZrAdMobAndroid; the platform reports back through
// ZrAdMob_NativeCallback.
//
// Pacing: play time grows only while minigames run. A load is requested once it passes 180 s
// (the ready-state rule) or, at start, 10 s left from an earlier run (the logo rule); every
// request and every show sets it back to 11 s, and a failed load to 120 s, so the next request
// comes about 170 s of play after a load or show and about 60 s after a failure.
#pragma once

#include <cstdint>

#include "ZrLib/ZrCommon/ZrSharedObject.h"
#include "ZrLib/ZrCommon/ZrString.h"

// The advertising unit every load request names; set by the build (ZRADMOB_INTERSTITIAL_UNIT).
extern const char* const kZrAdMobInterstitialUnit;

class ZrAdMob : public ZrObjectAttributeSharedObject<ZrAdMob> {
 public:
  // The interstitial's states. Loaded, failed, shown and closed arrive from the platform;
  // load requested and shown are also set here.
  static constexpr int kInterstitialIdle = 0;
  static constexpr int kInterstitialLoadRequested = 1;
  static constexpr int kInterstitialLoaded = 2;
  static constexpr int kInterstitialFailed = 3;
  static constexpr int kInterstitialShown = 4;
  static constexpr int kInterstitialClosed = 5;  // the platform's report after a show

  // Pacing, in seconds of minigame play.
  static constexpr float kPacingLogoThreshold = 10.0f;    // the logo requests above this
  static constexpr float kPacingRearmPlayTime = 11.0f;    // after a request or a show
  static constexpr float kPacingRetryPlayTime = 120.0f;   // after a failed load
  static constexpr float kPacingLoadThreshold = 180.0f;   // the ready state requests above this

  // The state file in the writable directory: int32 version (always 1), byte prepared,
  // float32 play time, in the stream's byte order (little-endian on every target).
  static constexpr char kStateFileName[] = "dsq.dat";
  static constexpr std::int32_t kStateFileVersion = 1;
  static constexpr unsigned kStateFileBytes = 9;

  ZrAdMob() = default;
  // Takes down a banner the platform may still show.
  virtual ~ZrAdMob();
  ZrAdMob(const ZrAdMob&) = delete;
  ZrAdMob& operator=(const ZrAdMob&) = delete;

  // Play time += dt (a negative one is first set to 0). Called every frame a minigame runs.
  void Event_Update(float dt);

  // State := load requested, then asks the platform for an interstitial of the unit.
  void BannerInterstitial_Load(const char* unit);
  // Starts over with the unit: play time 0, prepared, the unit kept, then a load.
  void BannerInterstitial_Prepare(const char* unit);
  // Only a loaded interstitial is shown (state := shown); in any other state nothing happens.
  void BannerInterstitial_Show();

  // Banners: the game shows none, but the platform supports them.
  void BannerAd_Show(const char* unit);
  void BannerAd_Hide();
  void BannerAd_Destroy();
  void TestMode_Set();

  // Writes "dsq.dat" whole (the old file stays until the new one is complete); false when it
  // could not be written, which is logged.
  bool Save();
  // Reads "dsq.dat": false and nothing changed when it is missing or shorter than 9 bytes.
  // A negative (or unreadable, NaN) play time loads as 0. The interstitial state is not stored.
  // At most 10 bytes are read: a longer file is set aside as damaged ("dsq.dat.bad") and its
  // first 9 bytes taken; anything but a regular file is set aside and taken as absent. A file this process may not read is left
  // as it is, and Save then never writes over it.
  bool Load();
  // The full path of the state file.
  static ZrString StateFilePath();

  // The pacing rules the screens call.
  // Logo screen, every frame: above 10 s of play left from an earlier run, play time := 11 s
  // and a load is requested, once: not while one is requested, loaded or shown, nor after a
  // failure (the ready-state rule paces the retry).
  void Pacing_Logo();
  // Each time a round gets ready: a failed load becomes idle with play time 120 s; then above
  // 180 s, unless a load is requested, loaded or shown, play time := 11 s and a load is
  // requested.
  void Pacing_ReadyState();
  // Menus and popups, every frame: a loaded interstitial is shown (logging "Admob Show" when
  // log is true) with play time := 11 s. True when it was shown.
  bool Pacing_ShowIfLoaded(bool log);

  int BannerInterstitial_State() const { return interstitialState_; }
  // Set by the platform's callback (and by tests); values outside 0 to 5 are refused.
  void BannerInterstitial_State_Set(int state);
  float PlayTime() const { return playTime_; }
  void PlayTime_Set(float seconds) { playTime_ = seconds; }
  bool Prepared() const { return prepared_; }
  bool BannerVisible() const { return bannerVisible_; }
  const ZrString& UnitID() const { return unitID_; }
  std::int32_t StoredVersion() const { return storedVersion_; }

 private:
  // True in the states where a new request would only duplicate one under way or on screen.
  bool RequestUnderWay() const;
  // Play time := 11 s and a load of the build's unit.
  void RequestPacedLoad();

  std::int32_t storedVersion_ = 0;
  bool saveHeldBack_ = false;  // "dsq.dat" could not be read: it is not saved over
  std::int32_t interstitialState_ = kInterstitialIdle;
  bool prepared_ = false;
  bool bannerVisible_ = false;
  ZrString unitID_;
  float playTime_ = 0.0f;
};

// The platform's report of the interstitial's progress: codes 2 to 5 become the state of the
// advertising front (created if needed); any other code is logged and ignored. The JNI entry
// point and the desktop hosts and providers all come through here.
void ZrAdMob_NativeCallback(int code);
