// Who answers advertising requests when no Java VM is there to take them: a provider reports
// the interstitial's progress through ZrAdMob_NativeCallback with the codes the Java side
// would send (2 loaded, 3 failed, 5 closed after a show), so the game's pacing runs the same
// on every host.
//
// A provider that draws its own advertisement hooks into the game's frame through
// ZrAdMobAndroid's Provider_Process, Provider_Touch and Provider_Draw.
#pragma once

#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

// The phases of a touch as the game layer receives them.
enum class ZrAdMobTouchPhase { Begin, Move, End, Cancel };

class ZrAdMobProvider {
 public:
  virtual ~ZrAdMobProvider() = default;

  // Requests an interstitial of the unit; the answer comes as code 2 or 3.
  virtual void Load(const char* unit) = 0;
  // Shows the loaded interstitial; the front has already set the state to shown (4).
  virtual void Show() = 0;
  // Banners: the game shows none. A provider without banners ignores these.
  virtual void BannerShow(const char* unit) {}
  virtual void BannerHide() {}
  virtual void BannerDestroy() {}
  // Asks for test advertisements; a provider that never shows real ones ignores it.
  virtual void TestMode() {}

  // Once per frame update, dt in seconds. True while the advertisement covers the screen.
  virtual bool Process(float dt) { return false; }
  // A touch in design points (origin bottom left), offered before the game sees it. True when
  // the advertisement took it: the game must then not see it.
  virtual bool Touch(ZrAdMobTouchPhase phase, ZrTemplatePoint2D<float> point) { return false; }
  // After the game's picture is drawn. True when the advertisement drew over it.
  virtual bool Draw() { return false; }
};

// The desktop's default: no advertisement is ever shown. A load is answered at once as failed
// (3), so the pacing backs off as after a real failure and the player is never interrupted.
class ZrAdMobDesktopProvider final : public ZrAdMobProvider {
 public:
  void Load(const char* unit) override;
  void Show() override;
};

// The headless runner's: requests are only logged; the runner's script reports the codes
// (its "ad CODE" lines call ZrAdMob_NativeCallback), so a run is repeatable frame for frame.
class ZrAdMobScriptProvider final : public ZrAdMobProvider {
 public:
  void Load(const char* unit) override;
  void Show() override;
};

// The window's sample advertisement (--ads demo): a load is answered as loaded (2) one second
// of frame time later; a show covers the screen with a clearly marked sample that a tap closes,
// which is reported as closed (5).
class ZrAdMobDemoProvider final : public ZrAdMobProvider {
 public:
  static constexpr float kLoadSeconds = 1.0f;  // frame time from a request to "loaded"

  void Load(const char* unit) override;
  void Show() override;
  bool Process(float dt) override;
  bool Touch(ZrAdMobTouchPhase phase, ZrTemplatePoint2D<float> point) override;
  bool Draw() override;

  bool Loading() const { return loading_; }
  bool Loaded() const { return loaded_; }
  bool Covering() const { return covering_; }

 private:
  bool loading_ = false;
  float loadLeft_ = 0.0f;  // seconds until the pending load is answered
  bool loaded_ = false;    // an interstitial is ready to show
  bool covering_ = false;  // the sample is on screen
  bool tapBegun_ = false;  // a touch began on the sample; its end closes it
};
