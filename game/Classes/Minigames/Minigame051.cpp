// Robot factory. Ten bodies, 100 to 150 points apart, ride the belt rightwards from behind the
// left edge at 10 x level + 80 points a second. A button drops a head of its colour from the
// tube at x 96; it falls until its lower edge meets the top of a body, or until it lies on the
// belt at y 89, and only then may the next one drop. The round starts won; a head landing on a
// body of another colour, on a body not yet (or no longer) under the tube, or on a defective
// body spoils it and loses, and so does a sound body reaching x 143 without its head.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame051.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_051* minigame_051_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level
constexpr int kDropKey = 0;

// The first body starts 0 to 100 points behind the left edge, each next one 100 to 150 behind it.
constexpr int kFirstGapMax = 100;
constexpr int kGapMin = 100;
constexpr int kGapMax = 150;

// A head falls until it lies on the belt.
constexpr double kHeadLimitTop = -500.0;
constexpr double kHeadRestY = 89.0;

// Belt 10 x level + 80 points a second; defective below a dice of 3 x level; the belt's
// picture steps every 0.7 - 0.1 x level seconds.
constexpr MINIGAME_051_LEVEL kLevels[] = {
    {90.0, 3, 0.6},   // level 1
    {100.0, 6, 0.5},  // level 2
    {110.0, 9, 0.4},  // level 3
    {120.0, 12, 0.3},  // level 4
    {130.0, 15, 0.2},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr int kButtonColours[kRobotButtonCount] = {ROBOT_COLOUR_RED, ROBOT_COLOUR_GREEN, ROBOT_COLOUR_BLUE};

// Drawing. A body is 55 x 47 at (x, 93): frame 0 waiting, 1 and 2 completed (blinking every
// 0.4 s), 3 defective. A head is 47 x 52: 0 falling, 1 and 2 completed, 3 and 4 spoilt; one on
// a body sits at y 42. The tube, 75 x 36 at (82, 0), squeezes to half its height in the 0.2 s
// after a drop and stretches back as fast.
constexpr double kBeltY = 140.0;
constexpr double kBodyY = 93.0;
constexpr int kBodyHeight = 47;
constexpr double kHeadOnBodyY = 42.0;
constexpr int kHeadHeight = 52;
constexpr double kBlinkPeriod = 0.8;
constexpr double kBlinkFrameSeconds = 0.4;
constexpr int kBodyFrameWaiting = 0;
constexpr int kFrameCompleted = 1;
constexpr int kBodyFrameDefective = 3;
constexpr int kHeadFrameSpoilt = 3;
constexpr int kHeadLastFrame = 4;
constexpr double kTubeX = 82.0;
constexpr double kTubeY = 0.0;
constexpr float kTubeWidth = 75.0f;
constexpr float kTubeHeight = 36.0f;
constexpr double kSqueezeSeconds = 0.2;
constexpr double kSqueezeRate = 2.5;  // of the tube's height per second
constexpr double kSqueezedZoom = 0.5;

enum RobotImage {
  ROBOT_IMAGE_BELT = 445,
  ROBOT_IMAGE_BG = 446,    // 446 + colour: the bodies, 447 to 449
  ROBOT_IMAGE_HEAD = 449,  // 449 + colour: the heads, 450 to 452
  ROBOT_IMAGE_TUBE = 453,
};

enum RobotSound {
  ROBOT_SOUND_DROP = 135,
  ROBOT_SOUND_COMPLETED = 136,
  ROBOT_SOUND_SPOILT = 137,
};

MINIGAME_051* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_051_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_051_pointer, player);
}

MINIGAME_051_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_051_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int ClampedColour(int colour) { return std::clamp(colour, static_cast<int>(ROBOT_COLOUR_BLUE), static_cast<int>(ROBOT_COLOUR_RED)); }

// The falling head meets the body: it stays on it, completing the robot or spoiling it.
void Land(MINIGAME_PLAYERINFO* player, MINIGAME_051_GAMEDATA* data, MINIGAME_051_BODY* body) {
  const double headX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->head);
  body->hasHead = 1;
  body->headOffset = headX - body->currentX;
  body->headColour = data->headColour;
  MINIGAME_PHYSICS_OBJECT_Stop(&data->head);
  if (body->colour == data->headColour && !body->defective && MINIGAME_051_UnderTube(body->currentX)) {
    body->state = ROBOT_BODY_COMPLETED;
    MINIGAME_BASE_SOUND_Play(ROBOT_SOUND_COMPLETED);
  } else {
    body->state = ROBOT_BODY_SPOILT;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    MINIGAME_BASE_SOUND_Play(ROBOT_SOUND_SPOILT);
  }
}

// The blinking frame of a completed robot: 1 or 2.
int CompletedFrame(double now) {
  return static_cast<int>(std::fmod(now, kBlinkPeriod) / kBlinkFrameSeconds + kFrameCompleted);
}

void DrawBody(const MINIGAME_PLAYERINFO* player, const MINIGAME_051_BODY& body, double now) {
  int frame = kBodyFrameWaiting;
  int headFrame = 0;
  if (body.state == ROBOT_BODY_COMPLETED) {
    frame = headFrame = CompletedFrame(now);
  } else if (body.state == ROBOT_BODY_SPOILT) {
    frame = kFrameCompleted;
    headFrame = std::min(static_cast<int>(std::fmod(now, kBlinkPeriod) / kBlinkFrameSeconds + kHeadFrameSpoilt),
                         kHeadLastFrame);
  } else if (body.defective) {
    frame = kBodyFrameDefective;
  }
  MINIGAME_COMMON_DrawStripFrame(player, ROBOT_IMAGE_BG + ClampedColour(body.colour), body.currentX, kBodyY, frame,
                                 kRobotBodyWidth, kBodyHeight);
  if (body.hasHead) {
    MINIGAME_COMMON_DrawStripFrame(player, ROBOT_IMAGE_HEAD + ClampedColour(body.headColour),
                                   body.currentX + body.headOffset, kHeadOnBodyY, headFrame, kRobotHeadWidth,
                                   kHeadHeight);
  }
}

// The tube's height, as a share of its own, squeezed by a drop and stretching back.
double TubeZoom(const MINIGAME_051_GAMEDATA* data, double now) {
  if (!data->headDropping) return 1.0;
  const double a = now - data->dropTime;
  if (a < kSqueezeSeconds) return 1.0 - kSqueezeRate * a;
  return std::min(kSqueezedZoom + kSqueezeRate * (a - kSqueezeSeconds), 1.0);
}

}  // namespace

int MINIGAME_051_ButtonColour(int button) {
  return button >= 0 && button < kRobotButtonCount ? kButtonColours[button] : 0;
}

bool MINIGAME_051_UnderTube(double x) {
  return std::abs(static_cast<int>(x + kRobotBodyMiddle) - kRobotTubeMiddle) < kRobotUnderTube;
}

const MINIGAME_051_LEVEL& MINIGAME_051_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_051* MINIGAME_051_Get(int index) { return minigame_051_pointer[index]; }

int MINIGAME_051_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_051_pointer, player);
  return 0;
}

int MINIGAME_051_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_051_pointer, player);
  return 0;
}

// The first gap, then per body its colour, whether it is defective and the gap behind it. The
// round starts won.
int MINIGAME_051_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_051* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_051_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kRobotGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_051_LEVEL& plan = MINIGAME_051_LEVEL_Get(level);
  data->beltSpeed = plan.beltSpeed;
  int behind = VemoRandom_GetRandom(0, kFirstGapMax);
  for (MINIGAME_051_BODY& body : data->bodies) {
    body.colour = VemoRandom_GetRandom(ROBOT_COLOUR_BLUE, ROBOT_COLOUR_RED);
    body.defective = VemoRandom_GetDice100() < plan.defectiveBelow ? 1 : 0;
    body.startX = body.currentX = -behind;
    behind += VemoRandom_GetRandom(kGapMin, kGapMax);
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_051_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_051* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_051_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kRobotGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_051_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_051_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_051_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_051_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_051_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_051_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The bodies ride on and meet the falling head, then the head falls on.
void MINIGAME_051_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_051_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  VemoRect edge;
  MINIGAME_PHYSICS_OBJECT_SetRect(&edge, &data->head, 0.0, kRobotHeadEdgeY, kRobotHeadWidth, kRobotHeadEdgeHeight);
  for (MINIGAME_051_BODY& body : data->bodies) {
    body.currentX = body.startX + data->beltSpeed * now;
    const bool falling = data->headDropping && MINIGAME_PHYSICS_OBJECT_GetActive(&data->head);
    if (falling && VemoMath_CheckRectCrash(static_cast<int>(body.currentX), kRobotBodyTop, kRobotBodyWidth,
                                           kRobotBodyTopHeight, edge.x, edge.y, edge.width, edge.height)) {
      Land(player, data, &body);
    }
  }
  for (const MINIGAME_051_BODY& body : data->bodies) {
    if (body.currentX >= kRobotPastTube && !body.defective && body.state != ROBOT_BODY_COMPLETED) {
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    }
  }
  MINIGAME_PHYSICS_OBJECT* head = &data->head;
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(head, kHeadLimitTop, kHeadRestY)) MINIGAME_PHYSICS_OBJECT_Stop(head);
  MINIGAME_PHYSICS_OBJECT_Process(head);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(head, kHeadLimitTop, kHeadRestY)) MINIGAME_PHYSICS_OBJECT_Stop(head);
  if (!MINIGAME_PHYSICS_OBJECT_GetActive(head)) data->headDropping = 0;
}

void MINIGAME_051_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_051_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->headDropping) return;  // one head at a time
  const int button = MINIGAME_COMMON_TouchButton(player, kRobotButtonCount, kMinigameAnswerButtons3);
  if (button < 0) return;
  const double now = PlayTime();
  data->headDropping = 1;
  data->headColour = MINIGAME_051_ButtonColour(button);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->head, kRobotHeadX, kRobotHeadStartY, 0.0, kRobotHeadSpeed, 0.0, 0.0, now);
  data->dropTime = now;
  MINIGAME_KEYMANAGER_Update(player->index, kDropKey);
  MINIGAME_BASE_SOUND_Play(ROBOT_SOUND_DROP);
}

void MINIGAME_051_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, ROBOT_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_051_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const double beltFrame = MINIGAME_051_LEVEL_Get(data->level).beltFrameSeconds;
  if (std::fmod(now, 2.0 * beltFrame) < beltFrame) MINIGAME_COMMON_DrawImage(player, ROBOT_IMAGE_BELT, 0.0, kBeltY);
  for (const MINIGAME_051_BODY& body : data->bodies) DrawBody(player, body, now);
  // The head in the air, or lying on the belt where it fell past every body.
  const double headY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->head);
  if (data->headColour != 0 && (data->headDropping || headY >= kHeadRestY)) {
    MINIGAME_COMMON_DrawStripFrame(player, ROBOT_IMAGE_HEAD + ClampedColour(data->headColour),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->head), headY, 0, kRobotHeadWidth,
                                   kHeadHeight);
  }
  const MinigameScreenPoint tube = MINIGAME_COMMON_BoardToScreen(player, kTubeX, kTubeY);
  VemoGraphic_DrawImageIDClipZoom(ROBOT_IMAGE_TUBE, tube.x, tube.y, 0.0f, 0.0f, kTubeWidth, kTubeHeight, 1.0f,
                                  static_cast<float>(TubeZoom(data, now)));
}
