/*
 * Carries out the lifecycle steps by calling the engine's shared objects and the ad object.
 * Launching prepares the view and runs the first scene; going to the background stops the frames
 * and releases textures, and coming back restarts frames and music. The ad object is loaded on the
 * way in and saved on the way out.
 */
#include "App/MinigameSystemEventHandler.h"

#include "App/GameScene.h"
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "engine/gl_view.h"

void MinigameSystemEventHandler::DidFinishLaunching() {
  ZrAdMob::SharedObject()->Load();
  engine::Director* director = engine::Director::shared();
  engine::GLView* view = engine::GLView::shared();
  // MinigameRenderer_nativeInit takes a director without a view for the first start, so this call
  // also sends later surface creations down its restoring path.
  director->setOpenGLView(view);
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::kExactFit);
  director->setAnimationInterval(kAnimationInterval);
  director->runWithScene(GameScene::scene());
}

void MinigameSystemEventHandler::DidEnterBackground() {
  engine::Director::shared()->stopAnimation();
  engine::AudioEngine::shared()->pauseBackgroundMusic();
  ZrProtocolSharedObject<ZrCCTexture2DManager>::SharedObject()->Remove();
  engine::KeptTextures::releaseAll();  // away from the screen, the game holds no texture at all
  // Saved here as well as in WillBeTerminated, because Android can end a background process
  // without further notice.
  ZrAdMob::SharedObject()->Save();
  ZrCCLog::Log("MinigameSystemEventHandler::DidEnterBackground");
}

void MinigameSystemEventHandler::DidEnterForeground() {
  engine::Director::shared()->startAnimation();
  engine::AudioEngine::shared()->resumeBackgroundMusic();
  ZrAdMob::SharedObject()->Load();
}

void MinigameSystemEventHandler::WillBeTerminated() {
  ZrCCLog::Log("MinigameSystemEventHandler::WillBeTerminated");
  ZrAdMob::SharedObject()->Save();
}
