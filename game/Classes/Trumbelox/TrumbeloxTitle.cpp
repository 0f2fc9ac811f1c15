// The title: the title music and the version caption (the state's entry), a blink of its
// "tap" picture, and any tap leads to the main menu.
#include <cmath>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTime.h"

namespace {

constexpr double kTitleFadeInSeconds = 1.0;  // only when the title follows the logo
constexpr double kTitleBlinkPeriodSeconds = 1.0;
constexpr double kTitleBlinkOnSeconds = 0.7;  // the plain picture; the blink fills the rest

}  // namespace

void TRUMBELOX_STATE_TITLE_Process() {}

void TRUMBELOX_STATE_TITLE_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  GAME_SOUND_Stop(GAME_SOUND_TITLE);
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU);
}

void TRUMBELOX_STATE_TITLE_Draw() {
  const double t = VemoTime_LASTTIME_GetInterval();
  const bool fromLogo = TRUMBELOX_STATE_GetOldState() == TRUMBELOX_STATE_LOGO;
  VemoGraphic_Alpha_Set(fromLogo && t < kTitleFadeInSeconds ? t : 1.0);
  const int blink = static_cast<int>(std::fmod(t, kTitleBlinkPeriodSeconds) / kTitleBlinkOnSeconds);
  VemoGraphic_DrawImageID(TRUMBELOX_IMAGE_TITLE + blink, 0, 0);
  VemoGraphic_Alpha_Reset();
}
