/*
 * Keeps a pointer to the most recently constructed application and turns the result of its launch
 * into an exit status.
 */
#include "engine/application.h"

namespace engine {

Application* Application::shared_ = nullptr;

Application::Application() { shared_ = this; }

Application::~Application() {
  if (shared_ == this) shared_ = nullptr;
}

Application* Application::shared() { return shared_; }

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace engine
