// Roof. Lane i spans x 30 i to 30 i + 30. The roof's offset r rises from -140 at the roof's
// speed and stays at 0; lane i's block is 30 x 156 from y r - 20 (raised floor) - 40 (gap).
// The runner stands at y 123 - 20 (raised floor), its box 26 x 32. A block that reaches the
// runner's box knocks it away and loses the round at once; a runner the roof has come down
// around without touching is safe and wins. The round always lasts 3 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame039.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_039* minigame_039_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level
constexpr int kStepKey = 0;

// Roof speed 15 x level + 45 points per second.
constexpr double kSpeedPerLevel = 15.0;
constexpr double kSpeedBase = 45.0;
constexpr MINIGAME_039_LEVEL kLevels[] = {
    {2, 2},  // level 1: two raised floors, two gaps
    {3, 1},  // level 2
    {4, 1},  // level 3
    {4, 1},  // level 4
    {4, 1},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kFirstStartLane = 3;  // the runner starts in one of the two middle lanes
constexpr int kLastStartLane = 4;
constexpr int kLastLeftLane = 3;    // a runner caught in lanes 0 to 3 is knocked to the right

// The knock: off to the side and up, falling back under 200 points per second squared.
constexpr double kKnockSpeedX = 100.0;
constexpr double kKnockSpeedY = -150.0;
constexpr double kKnockGravity = 200.0;

enum RoofButton {
  ROOF_BUTTON_LEFT = 0,
  ROOF_BUTTON_RIGHT = 1,
};
constexpr int kButtonCount = 2;  // kMinigameAnswerButtons2: left, right

// Drawing.
constexpr double kRaisedFloorY = 136.0;
constexpr int kRunnerFrameWidth = 30;
constexpr int kRunnerFrameHeight = 32;
constexpr int kRunningFrames = 4;
constexpr int kCaughtFrame = 4;
constexpr double kFrameSeconds = 0.2;
constexpr int kMirrorLeftRight = 0;

enum RoofImage {
  ROOF_IMAGE_BG = 363,
  ROOF_IMAGE_RAISED_FLOOR = 364,
  ROOF_IMAGE_BLOCK = 365,
  ROOF_IMAGE_RUNNER = 366,  // 30 x 32 frames: 0 to 3 running, 4 caught
};

enum RoofSound {
  ROOF_SOUND_START = 104,
  ROOF_SOUND_DOWN = 105,
};

MINIGAME_039* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_039_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_039_pointer, player);
}

MINIGAME_039_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_039_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int ClampedLane(int lane) { return std::clamp(lane, 0, kRoofLanes - 1); }

double BlockTop(const MINIGAME_039_GAMEDATA* data, int lane, int gap, double offset) {
  return offset - kRoofRaise * data->lanes[lane].raised - kRoofGapHeight * gap;
}

// Whether a block reaches the runner's box with the roof at `offset`. Each lane's block is
// lifted by its own raised floor and by the gap of the runner's lane.
bool Caught(const MINIGAME_039_GAMEDATA* data, double offset) {
  const int lane = ClampedLane(data->lane);
  const int runnerX = static_cast<int>(kRoofLaneWidth * lane) + kRoofRunnerInset;
  const int runnerY = static_cast<int>(MINIGAME_039_RunnerY(data, lane));
  for (int i = 0; i < kRoofLanes; ++i) {
    const int blockY = static_cast<int>(BlockTop(data, i, data->lanes[lane].gap, offset));
    if (VemoMath_CheckRectCrash(runnerX, runnerY, kRoofRunnerWidth, kRoofRunnerHeight, static_cast<int>(kRoofLaneWidth * i),
                                blockY, static_cast<int>(kRoofLaneWidth), static_cast<int>(kRoofBlockHeight))) {
      return true;
    }
  }
  return false;
}

void KnockAway(MINIGAME_039_GAMEDATA* data, double now) {
  const int lane = ClampedLane(data->lane);
  const double speedX = lane > kLastLeftLane ? -kKnockSpeedX : kKnockSpeedX;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->runner, kRoofLaneWidth * lane, MINIGAME_039_RunnerY(data, lane), speedX,
                                    kKnockSpeedY, 0.0, kKnockGravity, now);
}

}  // namespace

const MINIGAME_039_LEVEL& MINIGAME_039_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

double MINIGAME_039_RoofOffset(const MINIGAME_039_GAMEDATA* data, double playTime) {
  return std::min(playTime * data->roofSpeed + kRoofStartOffset, 0.0);
}

double MINIGAME_039_RunnerY(const MINIGAME_039_GAMEDATA* data, int lane) {
  return kRoofRunnerY - kRoofRaise * data->lanes[ClampedLane(lane)].raised;
}

MINIGAME_039* MINIGAME_039_Get(int index) { return minigame_039_pointer[index]; }

int MINIGAME_039_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_039_pointer, player);
  return 0;
}

int MINIGAME_039_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_039_pointer, player);
  return 0;
}

// Raised floors and gaps in alternating passes, each pass one lane drawn for each that is still
// to place; then the runner's lane. The round starts lost.
int MINIGAME_039_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_039* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_039_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kRoofGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->roofSpeed = kSpeedPerLevel * level + kSpeedBase;
  const MINIGAME_039_LEVEL& plan = MINIGAME_039_LEVEL_Get(level);
  int raised = plan.raised;
  int gaps = plan.gaps;
  while (raised > 0 || gaps > 0) {
    if (raised > 0) {
      MINIGAME_039_LANE& lane = data->lanes[VemoRandom_GetRandom(0, kRoofLanes - 1)];
      if (!lane.raised) {
        lane.raised = 1;
        --raised;
      }
    }
    if (gaps > 0) {
      MINIGAME_039_LANE& lane = data->lanes[VemoRandom_GetRandom(0, kRoofLanes - 1)];
      if (!lane.gap) {
        lane.gap = 1;
        --gaps;
      }
    }
  }
  data->lane = VemoRandom_GetRandom(kFirstStartLane, kLastStartLane);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->runner, kRoofLaneWidth * data->lane, MINIGAME_039_RunnerY(data, data->lane),
                                    0.0, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_039_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_039* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_039_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kRoofGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_039_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_039_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_039_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_039_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_039_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_039_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The roof is tested against the runner before the runner is called safe: a runner that steps
// out from under its gap in the very frame the roof comes down (or that a slow frame leaves
// under a block) is caught, and is never counted safe as well.
void MINIGAME_039_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_039* instance = InstanceOf(player);
  MINIGAME_039_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (!instance->started) {
    instance->started = 1;
    MINIGAME_BASE_SOUND_Play(ROOF_SOUND_START);
  }
  if (instance->state == ROOF_STATE_RUNNING) {
    const double offset = MINIGAME_039_RoofOffset(data, now);
    if (Caught(data, offset)) {
      instance->state = ROOF_STATE_CAUGHT;
      KnockAway(data, now);
    } else if (offset >= 0.0) {
      instance->state = ROOF_STATE_SAFE;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      MINIGAME_BASE_SOUND_Play(ROOF_SOUND_DOWN);
    }
  } else if (instance->state == ROOF_STATE_CAUGHT) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->runner);
  }
}

void MINIGAME_039_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_039* instance = InstanceOf(player);
  MINIGAME_039_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->state != ROOF_STATE_RUNNING) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons2);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kStepKey);
  if (button == ROOF_BUTTON_LEFT && data->lane > 0) {
    --data->lane;
    data->direction = ROOF_DIRECTION_LEFT;
  } else if (button == ROOF_BUTTON_RIGHT && data->lane < kRoofLanes - 1) {
    ++data->lane;
    data->direction = ROOF_DIRECTION_RIGHT;
  }
}

void MINIGAME_039_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, ROOF_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_039* instance = InstanceOf(player);
  const MINIGAME_039_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const double offset = MINIGAME_039_RoofOffset(data, now);
  for (int i = 0; i < kRoofLanes; ++i) {
    if (data->lanes[i].raised) MINIGAME_COMMON_DrawImage(player, ROOF_IMAGE_RAISED_FLOOR, kRoofLaneWidth * i, kRaisedFloorY);
    MINIGAME_COMMON_DrawImage(player, ROOF_IMAGE_BLOCK, kRoofLaneWidth * i, BlockTop(data, i, data->lanes[i].gap, offset));
  }
  if (instance->state == ROOF_STATE_CAUGHT) {
    MINIGAME_COMMON_DrawStripFrame(player, ROOF_IMAGE_RUNNER, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->runner),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->runner), kCaughtFrame, kRunnerFrameWidth,
                                   kRunnerFrameHeight);
    return;
  }
  const int lane = ClampedLane(data->lane);
  const int frame = static_cast<int>(now / kFrameSeconds) % kRunningFrames;
  const double x = kRoofLaneWidth * lane;
  const double y = MINIGAME_039_RunnerY(data, lane);
  if (data->direction == ROOF_DIRECTION_RIGHT) {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
    VemoGraphic_DrawImageIDClipReversion(ROOF_IMAGE_RUNNER, at.x, at.y, static_cast<float>(frame * kRunnerFrameWidth), 0.0f,
                                         kRunnerFrameWidth, kRunnerFrameHeight, kMirrorLeftRight);
  } else {
    MINIGAME_COMMON_DrawStripFrame(player, ROOF_IMAGE_RUNNER, x, y, frame, kRunnerFrameWidth, kRunnerFrameHeight);
  }
}
