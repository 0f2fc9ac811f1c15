#include "App/NativeEntry.h"

#include "App/AppDelegate.h"
#include "engine/director.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/notification.h"
#include "engine/primitives.h"
#include "engine/shader.h"
#include "engine/texture.h"

extern "C" void MinigameRenderer_nativeInit(int width, int height) {
  engine::Director* director = engine::Director::shared();
  if (director->getOpenGLView() == nullptr) {
    // First start of the process.
    engine::GLView::shared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    auto* application = new AppDelegate();  // lives as long as the process
    application->run();
    return;
  }
  // The GL context was lost and re-created: the game's own state is untouched.
  engine::glstate::Invalidate();
  engine::KeptTextures::abandonAll();  // their names meant something only to the old context
  engine::ShaderCache::shared()->reloadDefaultShaders();
  engine::primitives::Init();
  engine::TextureCache::shared()->reloadAllTextures();
  engine::NotificationCenter::shared()->postNotification(kEventComeToForeground);
  director->setGLDefaultValues();
}
