#include "App/GameScene.h"

#include "App/VersionCaption.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/Trumbelox.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"
#include "ZrLib/ZrCommon/ZrString.h"
#include "engine/label.h"

namespace {

// The queued event types, as an advertisement on screen sees them.
constexpr ZrAdMobTouchPhase kAdTouchPhases[] = {ZrAdMobTouchPhase::Begin, ZrAdMobTouchPhase::Move,
                                                ZrAdMobTouchPhase::End, ZrAdMobTouchPhase::Cancel};

// The caption's red, in 8-bit components.
constexpr engine::Color3B kCaptionColor{200, 0, 0};

}  // namespace

engine::Scene* GameScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  GameScene* layer = GameScene::create();
  if (layer != nullptr) scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create() {
  auto* scene = new GameScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool GameScene::init() {
  if (!engine::Layer::init()) return false;
  auto* layer = new GameSceneLayer();
  addChild(layer);
  layer->release();  // the child list holds it now
  return true;
}

GameSceneLayer::GameSceneLayer() : frontEndTouch_(&TRUMBELOX_Touch) {
  VemoTime_CurrentLayer(this);
  VemoTouch_Ani_Initialize();
  VemoString_Initialize();
  // The title's caption is the one label: its font is read while the logo shows.
  engine::LabelTTF::readFontAhead(kCaptionFontName);
  TRUMBELOX_Initialize(this);
  touchQueue_ = new ZrTemplateList<TAG_Event_Touch_Data>();
}

GameSceneLayer::~GameSceneLayer() {
  VemoTime_ForgetLayer(this);  // the clock must not read a layer that is gone
  delete touchQueue_;  // deletes every queued record and node, and the queue's mutex
  touchQueue_ = nullptr;
}

void GameSceneLayer::Queue(unsigned type, ZrTemplatePoint2D<float> point) {
  touchQueue_->Lock();
  touchQueue_->AddNode(touchQueue_->Count(), new TAG_Event_Touch_Data{type, point});
  touchQueue_->Unlock();
}

bool GameSceneLayer::ZrEventTouch_Begin(int id, ZrTemplatePoint2D<float> point) {
  Queue(TAG_Event_Touch_Data::kBegin, point);
  lastTouchBegin_ = point;
  dragLeftCircle_ = false;
  return true;
}

void GameSceneLayer::ZrEventTouch_Move(int id, ZrTemplatePoint2D<float> point) {
  // A finger that wobbles where it went down is still a tap.
  if (!dragLeftCircle_ && TouchDistance(point, lastTouchBegin_) <= kMoveFilterRadius) return;
  dragLeftCircle_ = true;
  Queue(TAG_Event_Touch_Data::kMove, point);
}

void GameSceneLayer::ZrEventTouch_End(int id, ZrTemplatePoint2D<float> point) {
  Queue(TAG_Event_Touch_Data::kEnd, point);
}

void GameSceneLayer::ZrEventTouch_Cancel(int id, ZrTemplatePoint2D<float> point) {
  Queue(TAG_Event_Touch_Data::kCancel, point);
}

void GameSceneLayer::ZrEventUpdate(float dt) {
  // Every event queued since the last frame is handled now, in arrival order, each seen by
  // the front end right after its own change of the touch state.
  // An advertisement on screen pauses the game under it and takes the touches it covers.
  MINIGAME_STATE_GAMEDATA_TRACE_NewFrame();
  const bool adCovers = ZrAdMobAndroid::Provider_Process(dt);
  touchQueue_->Lock();
  while (touchQueue_->Count() > 0) {
    auto* node = touchQueue_->First();
    const TAG_Event_Touch_Data event = *node->data;
    if (ZrAdMobAndroid::Provider_Touch(kAdTouchPhases[event.type], event.point)) {
      touchQueue_->DeleteNode(node);
      continue;
    }
    switch (event.type) {
      case TAG_Event_Touch_Data::kBegin: VemoTouch_Begin(event.point); break;
      case TAG_Event_Touch_Data::kMove: VemoTouch_Moved(event.point); break;
      case TAG_Event_Touch_Data::kEnd: VemoTouch_Ended(event.point); break;
      case TAG_Event_Touch_Data::kCancel: VemoTouch_Canceled(event.point); break;
    }
    frontEndTouch_();
    touchQueue_->DeleteNode(node);
  }
  touchQueue_->Unlock();
  if (!adCovers) TRUMBELOX_Process(dt);
  VemoTouch_Ani_Process();
}

void GameSceneLayer::ZrEventDraw() {
  TRUMBELOX_Draw();
  VemoTouch_Ani_Draw();
  ZrAdMobAndroid::Provider_Draw();
}

void GameSceneLayer::ZrEventHardButton_Back_Clicked() {
  TRUMBELOX_BackButton();
  ZrAdMob* ads = ZrAdMob::SharedObject();
  if (ads->BannerInterstitial_State() == ZrAdMob::kInterstitialLoaded) {
    ads->PlayTime_Set(kBackKeyAdPlayTime);
    ads->BannerInterstitial_Show();
  }
}

void GameSceneLayer::Title_Version_Label_Active(bool show) {
  if (!show) {
    if (versionLabel_ != nullptr) {
      versionLabel_->removeFromParentAndCleanup(true);
      versionLabel_ = nullptr;
    }
    return;
  }
  if (versionLabel_ != nullptr) return;
  ZrString caption;
  for (std::uint8_t stored : app::kVersionCaptionBytes)
    caption.AppendCharacter(static_cast<char>(static_cast<std::uint8_t>(stored + app::kVersionCaptionKey)));
  const float width = ZrProtocolSharedObject<ZrCCSystem>::SharedObject()->WindowSize().width;
  engine::LabelTTF* label = engine::LabelTTF::create(caption.CString(), kCaptionFontName, kCaptionFontSize,
                                                     {width, kCaptionBandHeight}, engine::TextHAlignment::kCenter);
  label->setAnchorPoint({0.0f, 0.0f});
  label->setColor(kCaptionColor);
  label->setPosition(0.0f, 0.0f);
  label->setHorizontalAlignment(engine::TextHAlignment::kCenter);
  label->setVerticalAlignment(engine::TextVAlignment::kCenter);
  addChild(label);
  versionLabel_ = label;
}
