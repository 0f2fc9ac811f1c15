// The logo: fades in over the first second, holds, fades out over the third, then the title.
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTime.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace {

constexpr double kLogoFadeInEndSeconds = 1.0;
constexpr double kLogoHoldEndSeconds = 2.0;
constexpr double kLogoSeconds = 3.0;  // the title follows at the first frame from here on

double LogoAlpha(double t) {
  if (t < kLogoFadeInEndSeconds) return t;
  if (t < kLogoHoldEndSeconds) return 1.0;
  const double fading = 1.0 - (t - kLogoHoldEndSeconds);
  return fading < 0.0 ? 0.0 : fading;
}

}  // namespace

void TRUMBELOX_STATE_LOGO_Process() {
  // A player with play time left from an earlier run gets an interstitial requested at start.
  ZrAdMob::SharedObject()->Pacing_Logo();
  if (VemoTime_LASTTIME_GetInterval() >= kLogoSeconds) TRUMBELOX_STATE_Set(TRUMBELOX_STATE_TITLE);
}

void TRUMBELOX_STATE_LOGO_Draw() {
  VemoGraphic_Alpha_Set(LogoAlpha(VemoTime_LASTTIME_GetInterval()));
  VemoGraphic_DrawImageID(TRUMBELOX_IMAGE_LOGO, 0, 0);
  VemoGraphic_Alpha_Reset();
}
