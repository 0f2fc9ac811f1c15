#include "game_link.h"

#include <memory>

#include "App/NativeEntry.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ZrLib/ZrCC/System/ZrCCSystemNative.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobProvider.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/log.h"
#include "options.h"

namespace host {

void StartGame(int width_pixels, int height_pixels, const Options& options) {
  // Runs with the same seed and script are identical.
  if (options.has_seed) ZrRandom::SeedOverride_Set(options.seed);
  if (options.only_game >= 0) TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(options.only_game, options.only_level);
  // Headless runs and benchmarks take their advertising answers from the script; the window
  // shows none unless asked for the sample.
  if (options.headless || !options.benchmark_file.empty())
    ZrAdMobAndroid::Provider_Set(std::make_unique<ZrAdMobScriptProvider>());
  else if (options.ads == "demo")
    ZrAdMobAndroid::Provider_Set(std::make_unique<ZrAdMobDemoProvider>());
  MinigameRenderer_nativeInit(width_pixels, height_pixels);
  GAME_SOUND_DecodeAhead();
}

void ConfirmExit() { Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes(nullptr, nullptr); }

void FinishGame() { ZrCCFileManager::FinishSaves(); }

void DeliverAdCode(int code) { ZrAdMob_NativeCallback(code); }

std::vector<std::string> TakeLog() { return engine::TakeFrameLog(); }

}  // namespace host
