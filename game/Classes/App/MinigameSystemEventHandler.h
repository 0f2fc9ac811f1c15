// The game's lifecycle decisions: what happens when launching has finished, on the trips to
// the background and back, and when the player has confirmed leaving.
#pragma once

#include "ZrLib/ZrCC/System/ZrCCSystemEventHandler.h"
#include "ZrLib/ZrCommon/ZrSharedObject.h"

class MinigameSystemEventHandler : public ZrCCSystemEventHandler,
                                   public ZrObjectAttributeSharedObject<MinigameSystemEventHandler> {
 public:
  // The design screen, stretched over the whole display.
  static constexpr float kDesignWidth = 480.0f;
  static constexpr float kDesignHeight = 320.0f;
  // Frames per second of the game.
  static constexpr double kAnimationInterval = 1.0 / 60.0;

  void DidFinishLaunching() override;
  void DidEnterBackground() override;
  void DidEnterForeground() override;
  void WillBeTerminated() override;
  virtual ~MinigameSystemEventHandler() = default;
};
