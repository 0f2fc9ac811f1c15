#include "game_link.h"

#include "App/NativeEntry.h"
#include "ZrLib/ZrCocos/System/ZrCCSystemNative.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/log.h"
#include "options.h"

namespace host {

void StartGame(int width_pixels, int height_pixels, const Options& options) {
  // Runs with the same seed and script are identical.
  if (options.has_seed) ZrRandom::SeedOverride_Set(options.seed);
  MinigameRenderer_nativeInit(width_pixels, height_pixels);
}

void ConfirmExit() { Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes(nullptr, nullptr); }

void DeliverAdCode(int code) { ZrAdMob_NativeCallback(code); }

std::vector<std::string> TakeLog() { return engine::TakeFrameLog(); }

}  // namespace host
