#include "engine/sdl/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/application.h"
#include "engine/finger_ids.h"
#include "engine/gl.h"
#include "engine/gl_view.h"
#include "engine/touch.h"

namespace engine::sdl {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool headless = false;
  bool mouse_down = false;
  bool in_background = false;
  // The mouse is touch 0; fingers get their own ids from 1 up while they are down.
  FingerIds fingers;
  Uint64 start_counter = 0;

  void UpdateFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w > 0 && h > 0) GLView::shared()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
  }

  void EnterBackground() {
    if (in_background) return;
    in_background = true;
    if (Application::shared() != nullptr) Application::shared()->applicationDidEnterBackground();
  }

  void EnterForeground() {
    if (!in_background) return;
    in_background = false;
    if (Application::shared() != nullptr) Application::shared()->applicationWillEnterForeground();
  }

  Vec2 MousePoint(int x, int y) const {
    // Mouse positions are in window coordinates; the frame may have more pixels (high density).
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
    return GLView::shared()->pointFromFramePixel(x * sx, y * sy);
  }

  Vec2 FingerPoint(float nx, float ny) const {
    const Size frame = GLView::shared()->getFrameSize();
    return GLView::shared()->pointFromFramePixel(nx * frame.width, ny * frame.height);
  }
};

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string* error) {
  if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches stay touches; the mouse is handled on its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = SDL_GetError();
    return nullptr;
  }
  // With no display SDL falls back to a driver that shows nothing; a window nobody can see is
  // no window, unless that driver was asked for by name.
  if (!config.headless) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      *error = kNoDisplayError;
      return nullptr;
    }
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable && !config.headless) flags |= SDL_WINDOW_RESIZABLE;
  if (config.headless) flags |= SDL_WINDOW_HIDDEN;
  std::unique_ptr<Window> window(new Window());
  window->impl_ = std::make_unique<Impl>();
  Impl& impl = *window->impl_;
  impl.headless = config.headless;
  impl.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 config.width, config.height, flags);
  if (impl.window == nullptr) {
    *error = SDL_GetError();
    return nullptr;
  }
  impl.context = SDL_GL_CreateContext(impl.window);
  if (impl.context == nullptr) {
    *error = std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl.window, impl.context);
  // One more hold on the GL library than the window's own, so that destroying the window
  // leaves the driver loaded until the process ends.
  SDL_GL_LoadLibrary(nullptr);
  window->vsync_ = config.vsync && !config.headless && SDL_GL_SetSwapInterval(1) == 0;
  if (config.headless || !config.vsync) SDL_GL_SetSwapInterval(0);
  impl.UpdateFrameSize();
  impl.start_counter = SDL_GetPerformanceCounter();
  return window;
}

Window::~Window() {
  if (!impl_) return;
  if (impl_->context != nullptr) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
  // SDL's video stays up, and with it the GL driver, until the process ends: unloading the
  // driver at exit gains nothing and drops the driver's own bookkeeping from under it.
}

PumpResult Window::PumpEvents() {
  PumpResult result;
  Impl& impl = *impl_;
  TouchDispatcher* touches = TouchDispatcher::shared();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (input_ignored_ && event.type != SDL_QUIT &&
        !(event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      continue;
    switch (event.type) {
      case SDL_QUIT:
        result.quit = true;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            impl.UpdateFrameSize();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            impl.EnterBackground();
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            impl.EnterForeground();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          KeypadDispatcher::shared()->dispatchBackClicked();
        } else if (event.key.keysym.sym == SDLK_F11) {
          const bool full = (SDL_GetWindowFlags(impl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(impl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          impl.UpdateFrameSize();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        impl.mouse_down = true;
        touches->touchBegan(FingerIds::kMouseTouchId, impl.MousePoint(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !impl.mouse_down) break;
        touches->touchMoved(FingerIds::kMouseTouchId, impl.MousePoint(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (!impl.mouse_down) break;
        impl.mouse_down = false;
        touches->touchEnded(FingerIds::kMouseTouchId, impl.MousePoint(event.button.x, event.button.y));
        break;
      case SDL_FINGERDOWN:
        touches->touchBegan(impl.fingers.Begin(event.tfinger.fingerId),
                            impl.FingerPoint(event.tfinger.x, event.tfinger.y));
        break;
      case SDL_FINGERMOTION: {
        const int id = impl.fingers.Find(event.tfinger.fingerId);
        if (id != FingerIds::kNone) touches->touchMoved(id, impl.FingerPoint(event.tfinger.x, event.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        const int id = impl.fingers.End(event.tfinger.fingerId);
        if (id != FingerIds::kNone) touches->touchEnded(id, impl.FingerPoint(event.tfinger.x, event.tfinger.y));
        break;
      }
      default:
        break;
    }
  }
  return result;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(impl_->window);
  // The offscreen driver's surface is a pixel buffer, whose swap neither draws nor flushes:
  // unflushed, the GL driver would keep every frame's commands, and the released textures they
  // name, until something reads the pixels back.
  if (impl_->headless) glFlush();
}

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

bool Window::AskToLeave(const std::string& title, const std::string& message) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = impl_->window;
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = SDL_arraysize(buttons);
  box.buttons = buttons;
  int chosen = 0;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return false;
  return chosen == 1;
}

double Window::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start_counter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::SleepSeconds(double seconds) const {
  // To the microsecond, not SDL_Delay's whole milliseconds: a wait shorter than one would
  // return at once and leave the frame loop spinning until its step fell due.
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine::sdl
