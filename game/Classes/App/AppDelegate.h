// The application object: forwards the engine's lifecycle notifications to the registered
// system event handler, which makes every decision.
#pragma once

#include "engine/application.h"

class AppDelegate : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
