// The application's lifecycle handler, registered with ZrCCSystem. The application object
// forwards each lifecycle notification here; the game's handler makes every decision.
// The four operations keep this order; the interface adds no destructor of its own.
#pragma once

class ZrCCSystemEventHandler {
 public:
  // Once, when the engine has finished launching the application.
  virtual void DidFinishLaunching() = 0;
  // Each time the application goes to the background.
  virtual void DidEnterBackground() = 0;
  // Each time the application comes back to the foreground.
  virtual void DidEnterForeground() = 0;
  // When the user has confirmed leaving the application in the exit question.
  virtual void WillBeTerminated() = 0;
};
