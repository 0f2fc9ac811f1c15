// The director runs one scene: every frame it advances the scheduler and draws the scene.
// A host owns the clock and calls mainLoop() once per frame with the step to advance.
#pragma once

#include "engine/types.h"

namespace engine {

class GLView;
class Scene;

class Director {
 public:
  static Director* shared();

  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);
  void runWithScene(Scene* scene);
  Scene* getRunningScene() const { return scene_; }

  void setAnimationInterval(double seconds) { animation_interval_ = seconds; }
  double getAnimationInterval() const { return animation_interval_; }
  // Stopped: no updates and no drawing (the application is in the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // Paused: drawing goes on, scheduled updates do not.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // The design size in points.
  Size getWinSize() const;

  // One frame: the scheduler advances by dt seconds unless paused, then the scene draws.
  // Does nothing while the animation is stopped. Returns whether a picture was drawn.
  bool mainLoop(double dt);
  // Only the scheduler's step (a host catching up several fixed steps before one draw).
  void update(double dt);
  // Restores the GL defaults the drawing code relies on (blending, no depth test).
  void setGLDefaultValues();

  // Asks the host to end the process after the current frame (a confirmed exit).
  void end() { end_requested_ = true; }
  bool isEndRequested() const { return end_requested_; }

  unsigned frameCount() const { return frames_; }

 private:
  void drawScene();
  GLView* view_ = nullptr;
  Scene* scene_ = nullptr;
  double animation_interval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool paused_ = false;
  bool end_requested_ = false;
  unsigned frames_ = 0;
};

}  // namespace engine
