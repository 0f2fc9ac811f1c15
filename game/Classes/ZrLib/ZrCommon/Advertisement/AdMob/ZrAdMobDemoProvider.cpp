// The window's sample advertisement: what a player would see of a real interstitial, clearly
// marked as a sample, so the pacing and the show/close codes can be watched on the desktop.
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobProvider.h"

namespace {

// The cover, in screen points (origin top left) of the 480 x 320 design screen.
constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 320.0f;

struct Colour {
  float r, g, b, a;
};
struct Panel {
  float x, y, w, h;
  Colour colour;
};
// Back to front: the opaque cover, the card's yellow frame and its dark face.
constexpr Panel kPanels[] = {
    {0.0f, 0.0f, kScreenWidth, kScreenHeight, {0.10f, 0.11f, 0.16f, 1.0f}},
    {40.0f, 96.0f, 400.0f, 128.0f, {0.96f, 0.78f, 0.18f, 1.0f}},
    {46.0f, 102.0f, 388.0f, 116.0f, {0.17f, 0.19f, 0.28f, 1.0f}},
};

// "SAMPLE ADVERTISEMENT — tap to close": the bitmap font has no dash that long, so the dash is
// a bar between the two halves.
constexpr char kTitle[] = "SAMPLE ADVERTISEMENT";
constexpr char kHint[] = "tap to close";
constexpr int kTextTop = 152;  // points; the font's glyphs are 18 high
constexpr int kTitleLeft = 64;
constexpr int kHintLeft = 318;
constexpr Panel kDash{284.0f, 161.0f, 24.0f, 2.0f, {0.96f, 0.78f, 0.18f, 1.0f}};

void Fill(const Panel& panel) {
  VemoGraphic_SetColor(panel.colour.r, panel.colour.g, panel.colour.b, panel.colour.a);
  VemoGraphic_FillRect(panel.x, panel.y, panel.w, panel.h);
}

}  // namespace

void ZrAdMobDemoProvider::Load(const char* unit) {
  ZrCCLog::Log("ZrAdMob: sample advertisement of %s loading", unit);
  loading_ = true;
  loadLeft_ = kLoadSeconds;
  loaded_ = false;
}

void ZrAdMobDemoProvider::Show() {
  if (!loaded_) {
    // Nothing to show: report it closed at once, so the front is not left waiting in "shown".
    ZrCCLog::Log("ZrAdMob: no sample advertisement loaded to show");
    ZrAdMob_NativeCallback(ZrAdMob::kInterstitialClosed);
    return;
  }
  loaded_ = false;
  covering_ = true;
  tapBegun_ = false;
}

bool ZrAdMobDemoProvider::Process(float dt) {
  if (loading_) {
    loadLeft_ -= dt;
    if (loadLeft_ <= 0.0f) {
      loading_ = false;
      loaded_ = true;
      ZrAdMob_NativeCallback(ZrAdMob::kInterstitialLoaded);
    }
  }
  return covering_;
}

bool ZrAdMobDemoProvider::Touch(ZrAdMobTouchPhase phase, ZrTemplatePoint2D<float> point) {
  if (!covering_) return false;
  // A whole tap on the sample closes it; the end of a touch begun before it showed does not.
  switch (phase) {
    case ZrAdMobTouchPhase::Begin: tapBegun_ = true; break;
    case ZrAdMobTouchPhase::Move: break;
    case ZrAdMobTouchPhase::Cancel: tapBegun_ = false; break;
    case ZrAdMobTouchPhase::End:
      if (tapBegun_) {
        covering_ = false;
        tapBegun_ = false;
        ZrAdMob_NativeCallback(ZrAdMob::kInterstitialClosed);
      }
      break;
  }
  return true;
}

bool ZrAdMobDemoProvider::Draw() {
  if (!covering_) return false;
  for (const Panel& panel : kPanels) Fill(panel);
  VemoString_DrawString(kTitleLeft, kTextTop, kTitle);
  Fill(kDash);
  VemoString_DrawString(kHintLeft, kTextTop, kHint);
  return true;
}
