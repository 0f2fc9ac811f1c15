/*
 * Drives the frame: mainLoop() advances the schedules, draws the scene and then drains the
 * autorelease pool, so an object autoreleased during the update is still held while the scene is
 * drawn. A view has to be set first, as setOpenGLView() loads the shaders and sets the GL state
 * that drawing relies on.
 */
#include "engine/director.h"

#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/matrix.h"
#include "engine/node.h"
#include "engine/primitives.h"
#include "engine/quad_batch.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/shader.h"

namespace engine {

Director* Director::shared() {
  static Director* director = new Director();  // lives as long as the process
  return director;
}

void Director::setOpenGLView(GLView* view) {
  view_ = view;
  if (view_ == nullptr) return;
  ShaderCache::shared()->loadDefaultShaders();
  primitives::Init();
  setGLDefaultValues();
}

void Director::runWithScene(Scene* scene) {
  // The first scene stays: later calls are ignored and retain nothing.
  if (scene == nullptr || scene_ != nullptr) return;
  scene->retain();
  scene_ = scene;
}

Size Director::getWinSize() const {
  return view_ != nullptr ? view_->getDesignResolutionSize() : Size{480.0f, 320.0f};
}

void Director::setGLDefaultValues() {
  // Quads still waiting are drawn under the state they were added with.
  quads::Flush();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The calls above bypass the state cache, so it must forget what it knew before BlendFunc()
  // compares against it.
  glstate::Invalidate();
  glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void Director::update(double dt) {
  // Pausing stops only the schedules; mainLoop() still draws.
  if (animating_ && !paused_) Scheduler::shared()->update(dt);
}

bool Director::mainLoop(double dt) {
  if (!animating_) return false;
  update(dt);
  drawScene();
  DrainAutoreleasePool();
  ++frames_;
  return true;
}

void Director::drawScene() {
  if (view_ == nullptr) return;
  view_->applyViewport();
  glClear(GL_COLOR_BUFFER_BIT);
  const Size design = view_->getDesignResolutionSize();
  matrix::SetProjection(matrix::Ortho(0.0f, design.width, 0.0f, design.height, -1024.0f, 1024.0f));
  matrix::LoadModelViewIdentity();
  if (scene_ != nullptr) scene_->visit();
  quads::Flush();  // the frame's quads, what later pictures hide left out
}

}  // namespace engine
