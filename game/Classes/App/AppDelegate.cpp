/*
 * Passes the engine's launch, background and foreground calls to one shared event handler, which
 * is registered at launch.
 */
#include "App/AppDelegate.h"

#include "App/MinigameSystemEventHandler.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"

bool AppDelegate::applicationDidFinishLaunching() {
  ZrCCSystem* system = ZrProtocolSharedObject<ZrCCSystem>::SharedObject();
  // Must come before the next line, which fetches the handler back from the system object to call
  // it.
  system->SystemEventHandler_Set(MinigameSystemEventHandler::SharedObject());
  system->SystemEventHandler_Get()->DidFinishLaunching();
  return true;
}

// The launch hook always registers the handler before the engine can deliver these.
void AppDelegate::applicationDidEnterBackground() {
  ZrProtocolSharedObject<ZrCCSystem>::SharedObject()->SystemEventHandler_Get()->DidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
  ZrProtocolSharedObject<ZrCCSystem>::SharedObject()->SystemEventHandler_Get()->DidEnterForeground();
}
