// The application object: the game subclasses it and the engine calls its lifecycle hooks.
#pragma once

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* shared();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Starts the application: calls the launch hook.
  int run();

 private:
  static Application* shared_;
};

}  // namespace engine
