// The providers that answer without a Java VM: the desktop default and the headless runner's.
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobProvider.h"

void ZrAdMobDesktopProvider::Load(const char* unit) {
  ZrCCLog::Log("ZrAdMob: no advertisements on this host; the load of %s is answered as failed", unit);
  ZrAdMob_NativeCallback(ZrAdMob::kInterstitialFailed);
}

void ZrAdMobDesktopProvider::Show() {
  // Never loaded, so the front never gets here; say so if something else does.
  ZrCCLog::Log("ZrAdMob: no advertisements on this host; nothing to show");
}

void ZrAdMobScriptProvider::Load(const char* unit) {
  ZrCCLog::Log("ZrAdMob: load of %s requested; a script line 'ad 2' or 'ad 3' answers it", unit);
}

void ZrAdMobScriptProvider::Show() {
  ZrCCLog::Log("ZrAdMob: show requested; a script line 'ad 5' closes it");
}
