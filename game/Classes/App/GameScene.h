// The one scene that runs the whole game: a GameScene holding one GameSceneLayer, the place
// where the engine's scene graph meets the game's immediate-mode code. Touches are queued
// under a lock as they arrive (possibly on another thread) and drained once per frame.
#pragma once

#include "ZrLib/ZrCC/ZrCCLayer.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"
#include "ZrLib/ZrCommon/ZrTemplateList.h"
#include "engine/layer.h"
#include "engine/node.h"

namespace engine {
class LabelTTF;
}

class GameScene : public engine::Layer {
 public:
  // A new scene holding one GameScene; the director runs it.
  static engine::Scene* scene();
  // A new, initialised, autoreleased GameScene, or null.
  static GameScene* create();
  bool init() override;
};

class GameSceneLayer : public ZrCCLayer {
 public:
  // One queued touch event, in the engine's coordinates (origin bottom left).
  struct TAG_Event_Touch_Data {
    enum Type : unsigned { kBegin = 0, kMove = 1, kEnd = 2, kCancel = 3 };
    unsigned type;
    ZrTemplatePoint2D<float> point;
  };

  // A drag is only reported once it has left this circle around where the touch began.
  static constexpr float kMoveFilterRadius = 6.0f;
  // The back key shows a ready interstitial with the play time set to this.
  static constexpr float kBackKeyAdPlayTime = 11.0f;
  // The version caption: a band along the bottom of the title screen.
  static constexpr const char* kCaptionFontName = "Archive";
  static constexpr float kCaptionFontSize = 16.0f;
  static constexpr float kCaptionBandHeight = 30.0f;

  GameSceneLayer();
  ~GameSceneLayer() override;

  void ZrEventDraw() override;
  void ZrEventUpdate(float dt) override;
  bool ZrEventTouch_Begin(int id, ZrTemplatePoint2D<float> point) override;
  void ZrEventTouch_Move(int id, ZrTemplatePoint2D<float> point) override;
  void ZrEventTouch_End(int id, ZrTemplatePoint2D<float> point) override;
  void ZrEventTouch_Cancel(int id, ZrTemplatePoint2D<float> point) override;
  void ZrEventHardButton_Back_Clicked() override;

  // The front end's touch handler, called once per drained event; tests watch the drain
  // through it.
  using TouchHandler = void (*)();
  void FrontEndTouch_Set(TouchHandler handler) { frontEndTouch_ = handler; }

  // Shows (true) or removes (false) the version caption.
  void Title_Version_Label_Active(bool show);
  bool Title_Version_Label_Shown() const { return versionLabel_ != nullptr; }

 private:
  void Queue(unsigned type, ZrTemplatePoint2D<float> point);

  TouchHandler frontEndTouch_;
  engine::LabelTTF* versionLabel_ = nullptr;
  ZrTemplateList<TAG_Event_Touch_Data>* touchQueue_ = nullptr;
  ZrTemplatePoint2D<float> lastTouchBegin_;
  // Set once a drag has left the circle around the last begin: from then on every move of it
  // is queued, even one that comes back near the start.
  bool dragLeftCircle_ = false;
};
