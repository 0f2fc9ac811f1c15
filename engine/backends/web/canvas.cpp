// The page's canvas: its WebGL context, its pixels, and the browser's input and page events
// turned into engine calls.
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/application.h"
#include "engine/finger_ids.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/touch.h"
#include "engine/web/frame_pacing.h"
#include "engine/web/web.h"
#include "js_bridge.h"

namespace engine::web {
namespace {

// The pictures are made for the 480 × 320 design screen: pixels beyond twice the CSS size
// only cost fill rate on a phone's dense screen.
constexpr double kMaxPixelRatio = 2.0;
constexpr unsigned short kMainMouseButton = 0;
// Keys that are the back key: Escape on a keyboard, the back key of remote controls and some
// phones' keyboards.
constexpr const char* kBackKeys[] = {"Escape", "GoBack", "BrowserBack"};

Canvas::Impl* g_canvas = nullptr;  // the page's one canvas while it exists

bool IsBackKey(const char* key) {
  for (const char* back : kBackKeys)
    if (std::strcmp(key, back) == 0) return true;
  return false;
}

}  // namespace

// The back key, from the keyboard or the browser's back navigation: while the question whether
// to leave is open it answers No, as a phone's back key closes its dialog.
void BackKey() {
  if (LeaveQuestionOpen())
    AnswerLeaveQuestion(false);
  else
    KeypadDispatcher::shared()->dispatchBackClicked();
}

struct Canvas::Impl {
  std::string selector;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  int width = 0;   // pixels
  int height = 0;  // pixels
  double css_left = 0, css_top = 0, css_width = 0, css_height = 0;  // CSS pixels
  FingerIds fingers;
  bool mouse_down = false;
  std::map<int, Vec2> held;  // engine touch id -> design point (origin bottom left)
  bool page_hidden = false;
  bool portrait_blocked = false;
  bool context_lost = false;
  bool in_background = false;
  bool app_away = false;  // what the application was last told
  std::function<void()> context_restored;

  // Gives the canvas as many pixels as it covers (up to the cap) and tells the engine.
  void Resize() {
    double rect[4] = {0, 0, 0, 0};
    engine_web_canvas_rect(selector.c_str(), rect);
    css_left = rect[0];
    css_top = rect[1];
    css_width = rect[2];
    css_height = rect[3];
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    const int w = std::max(1, static_cast<int>(std::lround(css_width * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(css_height * ratio)));
    if (w != width || h != height) {
      width = w;
      height = h;
      emscripten_set_canvas_element_size(selector.c_str(), w, h);
    }
    GLView::shared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    portrait_blocked = engine_web_portrait_blocked() != 0;
    UpdateBackground();
  }

  // A point in CSS pixels of the page (client coordinates) in design points.
  Vec2 DesignPoint(double client_x, double client_y) const {
    const double sx = css_width > 0 ? width / css_width : 1.0;
    const double sy = css_height > 0 ? height / css_height : 1.0;
    return GLView::shared()->pointFromFramePixel(static_cast<float>((client_x - css_left) * sx),
                                                 static_cast<float>((client_y - css_top) * sy));
  }

  // The page is away while it is hidden, while the card asking to turn the phone covers it,
  // and while the GL context is lost: the game then stands still as on a trip to the background.
  // The application hears of each change once; one started while the page was away hears of
  // it when it reports in (ReportPageState).
  void UpdateBackground() {
    const bool away = page_hidden || portrait_blocked || context_lost;
    if (away != in_background) {
      in_background = away;
      engine_web_audio_set_hidden(away ? 1 : 0);
      if (away) CancelHeldTouches();
    }
    Application* app = Application::shared();
    if (app == nullptr || app_away == away) return;
    app_away = away;
    if (away)
      app->applicationDidEnterBackground();
    else
      app->applicationWillEnterForeground();
  }

  // Touches held when the page goes away never see their end: they are cancelled.
  void CancelHeldTouches() {
    const auto held_now = held;
    for (const auto& touch : held_now) TouchDispatcher::shared()->touchCancelled(touch.first, touch.second);
    held.clear();
    fingers = FingerIds();
    mouse_down = false;
  }

  void Began(int id, Vec2 point) {
    held[id] = point;
    TouchDispatcher::shared()->touchBegan(id, point);
  }
  void Moved(int id, Vec2 point) {
    held[id] = point;
    TouchDispatcher::shared()->touchMoved(id, point);
  }
  void Ended(int id, Vec2 point, bool cancelled) {
    held.erase(id);
    if (cancelled)
      TouchDispatcher::shared()->touchCancelled(id, point);
    else
      TouchDispatcher::shared()->touchEnded(id, point);
  }

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& touch = event->touches[i];
      if (!touch.isChanged) continue;
      const Vec2 point = impl.DesignPoint(touch.clientX, touch.clientY);
      switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
          impl.Began(impl.fingers.Begin(touch.identifier), point);
          break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: {
          const int id = impl.fingers.Find(touch.identifier);
          if (id != FingerIds::kNone) impl.Moved(id, point);
          break;
        }
        case EMSCRIPTEN_EVENT_TOUCHEND:
        case EMSCRIPTEN_EVENT_TOUCHCANCEL: {
          const int id = impl.fingers.End(touch.identifier);
          if (id != FingerIds::kNone) impl.Ended(id, point, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
          break;
        }
        default:
          break;
      }
    }
    // Taken: no scrolling, no zoom, no mouse events made up from the touch.
    return EM_TRUE;
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    if (impl.in_background) return EM_FALSE;
    const Vec2 point = impl.DesignPoint(event->clientX, event->clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (event->button != kMainMouseButton || impl.mouse_down) return EM_FALSE;
        impl.mouse_down = true;
        impl.Began(FingerIds::kMouseTouchId, point);
        return EM_TRUE;  // no text selection, no focus change
      case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (impl.mouse_down) impl.Moved(FingerIds::kMouseTouchId, point);
        return EM_FALSE;
      case EMSCRIPTEN_EVENT_MOUSEUP:
        if (event->button != kMainMouseButton || !impl.mouse_down) return EM_FALSE;
        impl.mouse_down = false;
        impl.Ended(FingerIds::kMouseTouchId, point, false);
        return EM_FALSE;
      default:
        return EM_FALSE;
    }
  }

  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    if (!IsBackKey(event->key)) return EM_FALSE;
    if (!event->repeat) BackKey();
    return EM_TRUE;
  }

  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* event, void* data) {
    static_cast<Impl*>(data)->Resize();
    return EM_FALSE;
  }

  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    impl.page_hidden = event->hidden != 0;
    impl.UpdateBackground();
    return EM_FALSE;
  }

  static EM_BOOL OnContextLost(int type, const void* reserved, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    LogFormat("engine: the WebGL context was lost; waiting for it to come back");
    impl.context_lost = true;
    impl.UpdateBackground();
    return EM_TRUE;  // asks the browser to give it back
  }

  static EM_BOOL OnContextRestored(int type, const void* reserved, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    emscripten_webgl_make_context_current(impl.context);
    engine_web_gl_restored();
    LogFormat("engine: the WebGL context is back");
    if (impl.context_restored) impl.context_restored();
    impl.context_lost = false;
    impl.UpdateBackground();
    return EM_TRUE;
  }

  void Listen() {
    const char* target = selector.c_str();
    emscripten_set_touchstart_callback(target, this, EM_FALSE, &Impl::OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_FALSE, &Impl::OnTouch);
    emscripten_set_touchend_callback(target, this, EM_FALSE, &Impl::OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_FALSE, &Impl::OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_FALSE, &Impl::OnMouse);
    // A drag that leaves the canvas still ends where the button comes up.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Impl::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Impl::OnMouse);
    // Bubbling on the window: the page's own elements see a key first.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Impl::OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Impl::OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &Impl::OnVisibility);
    emscripten_set_webglcontextlost_callback(target, this, EM_FALSE,
                                             reinterpret_cast<em_webgl_context_callback>(&Impl::OnContextLost));
    emscripten_set_webglcontextrestored_callback(
        target, this, EM_FALSE, reinterpret_cast<em_webgl_context_callback>(&Impl::OnContextRestored));
    engine_web_history_guard();
  }

  void StopListening() {
    const char* target = selector.c_str();
    for (const char* t : {target, static_cast<const char*>(EMSCRIPTEN_EVENT_TARGET_WINDOW)}) {
      emscripten_set_touchstart_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_touchmove_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_touchend_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_touchcancel_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_mousedown_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_mousemove_callback(t, nullptr, EM_FALSE, nullptr);
      emscripten_set_mouseup_callback(t, nullptr, EM_FALSE, nullptr);
    }
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextlost_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(target, nullptr, EM_FALSE, nullptr);
  }
};

std::unique_ptr<Canvas> Canvas::Create(const std::string& selector, std::string* error) {
  if (g_canvas != nullptr) {
    *error = "the page already has its canvas";
    return nullptr;
  }
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;  // the page behind never shows through the game
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.majorVersion = 1;  // WebGL 1 is GL ES 2
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) {
    *error = "this browser cannot draw with WebGL on " + selector;
    return nullptr;
  }
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    emscripten_webgl_destroy_context(context);
    *error = "the WebGL context cannot be made current";
    return nullptr;
  }
  std::unique_ptr<Canvas> canvas(new Canvas());
  canvas->impl_ = std::make_unique<Impl>();
  Impl& impl = *canvas->impl_;
  impl.selector = selector;
  impl.context = context;
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) impl.page_hidden = visibility.hidden != 0;
  impl.Resize();
  impl.Listen();
  g_canvas = &impl;
  return canvas;
}

Canvas::~Canvas() {
  if (!impl_) return;
  impl_->StopListening();
  if (impl_->context > 0) emscripten_webgl_destroy_context(impl_->context);
  if (g_canvas == impl_.get()) g_canvas = nullptr;
}

int Canvas::DrawableWidth() const { return impl_->width; }
int Canvas::DrawableHeight() const { return impl_->height; }
bool Canvas::HasContext() const { return !impl_->context_lost; }
bool Canvas::InBackground() const { return impl_->in_background; }

void Canvas::ReportPageState() { impl_->UpdateBackground(); }

void Canvas::SetContextRestoredHandler(std::function<void()> restored) { impl_->context_restored = std::move(restored); }

std::vector<Canvas::HeldTouch> Canvas::HeldTouches() const {
  std::vector<HeldTouch> touches;
  const float design_height = GLView::shared()->getDesignResolutionSize().height;
  for (const auto& touch : impl_->held) touches.push_back({touch.first, touch.second.x, design_height - touch.second.y});
  return touches;
}

namespace {
std::function<void(double)> g_frame;
bool g_frames_running = false;

EM_BOOL RunOneFrame(double timestamp_ms, void*) {
  if (!g_frames_running) return EM_FALSE;
  if (g_frame) g_frame(timestamp_ms / 1000.0);
  return g_frames_running ? EM_TRUE : EM_FALSE;
}
}  // namespace

void RunFrameLoop(std::function<void(double timestamp_seconds)> frame) {
  g_frame = std::move(frame);
  if (g_frames_running) return;
  g_frames_running = true;
  // The browser's animation frames (requestAnimationFrame), with their own timestamps: the
  // time of the display refresh the frame is drawn for, not the time its code happens to start.
  emscripten_request_animation_frame_loop(&RunOneFrame, nullptr);
}

// The frame may be the caller: it stays in place until the next RunFrameLoop.
void StopFrameLoop() { g_frames_running = false; }

double Seconds() { return emscripten_get_now() / 1000.0; }

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_back_pressed() { engine::web::BackKey(); }
