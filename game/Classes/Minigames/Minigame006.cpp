// Runaway knight. The knight runs on the spot in the middle of the board with a ghost bobbing
// behind him; ten rocks and moles come along the road from the right at 120 points a second.
// A tap starts a half-second jump, during which nothing on the road can touch him. A rock, or
// a mole that is up, caught while he is on the ground stops the run: the ghost drifts onto
// him and the round, won from the start, is lost.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame006.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_006* minigame_006_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTimeSeconds = 5.0;
constexpr int kJumpKey = 0;

// The road: obstacle 0 starts just off the right edge, each next one a drawn gap behind.
constexpr double kFirstObstacleX = 250.0;
// A mole's appearance: a dice of 0 to 100 at or below the level's chance makes one; its times
// are drawn in tenths of a second.
constexpr int kMoleIntervalTenthsMin = 5;
constexpr int kMoleIntervalTenthsMax = 20;
constexpr int kMoleUpTenthsMin = 5;
constexpr int kMoleUpTenthsMax = 9;
constexpr double kTenth = 10.0;
constexpr double kMoleRisingSeconds = 0.15;  // then it shows fully up

// The ghost hovers between about y 120 and 130 at 5 points a second, and once the knight is
// caught drifts right onto him at twice that.
constexpr double kGhostX = 13.0;
constexpr double kGhostY = 120.0;
constexpr double kGhostTop = 120.0;
constexpr double kGhostBottom = 130.0;
constexpr double kGhostSpeed = 5.0;
constexpr double kGhostCatchSpeedFactor = 2.0;

// The knight's frames: three running frames of 0.2 s, then the jump's frames of 0.1 s from 3.
constexpr double kRunFrameSeconds = 0.2;
constexpr int kRunFrames = 3;
constexpr double kJumpFrameSeconds = 0.1;
constexpr int kJumpFrames = 6;
constexpr int kFirstJumpFrame = 3;

// Level by level: mole chance and the gap between obstacles, which is (21 - 3L) / 10 to
// (25 - 3L) / 10 seconds at the road's speed.
constexpr MINIGAME_006_LEVEL kLevels[] = {
    {7, 216, 264},   // level 1
    {10, 180, 228},  // level 2
    {13, 144, 192},  // level 3
    {16, 108, 156},  // level 4
    {19, 72, 120},   // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing.
constexpr double kRoadFrameSeconds = 0.1;
constexpr int kRoadFrames = 3;  // the last shows the background's own road markings
constexpr int kRoadStripFrames = 2;
constexpr double kRoadY = 182.0;
constexpr double kFailX = 77.0;
constexpr double kFailY = 140.0;
constexpr int kKnightFrameWidth = 45;
constexpr int kKnightFrameHeight = 80;
constexpr int kMoleFrameWidth = 27;
constexpr int kMoleFrameHeight = 28;

enum RunawayImage {
  RUNAWAY_IMAGE_BG = 128,
  RUNAWAY_IMAGE_FAIL = 129,
  RUNAWAY_IMAGE_GHOST = 130,
  RUNAWAY_IMAGE_KNIGHT = 131,  // nine 45 x 80 frames
  RUNAWAY_IMAGE_ROAD = 132,    // and 133
  RUNAWAY_IMAGE_ROCK = 134,
  RUNAWAY_IMAGE_MOLE = 135,  // three 27 x 28 frames
};

enum RunawaySound {
  RUNAWAY_SOUND_JUMP = 25,
  RUNAWAY_SOUND_CAUGHT = 26,
};

MINIGAME_006* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_006_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_006_pointer, player);
}

MINIGAME_006_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_006_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
double Since(double t) { return MINIGAME_TIMEMANAGER_GetInterval(t); }

void GenerateObstacle(MINIGAME_006_GAMEDATA* data, int k, const MINIGAME_006_LEVEL& plan) {
  MINIGAME_006_OBSTACLE& obstacle = data->obstacles[k];
  if (plan.moleChance >= VemoRandom_GetDice100()) {
    obstacle.kind = RUNAWAY_OBSTACLE_MOLE;
    const int interval = VemoRandom_GetRandom(kMoleIntervalTenthsMin, kMoleIntervalTenthsMax);
    const int up = VemoRandom_GetRandom(kMoleUpTenthsMin, kMoleUpTenthsMax);
    obstacle.appearInterval = interval / kTenth;
    obstacle.upSeconds = up / kTenth;
    obstacle.appearTime = interval / kTenth;
  } else {
    obstacle.kind = RUNAWAY_OBSTACLE_ROCK;
  }
  obstacle.startX = k == 0 ? kFirstObstacleX
                           : data->obstacles[k - 1].startX + VemoRandom_GetRandom(plan.gapMin, plan.gapMax);
  obstacle.x = obstacle.startX;
  obstacle.y = kRunawayObstacleY;
  obstacle.speed = kRunawayRoadSpeed;
  obstacle.moveTime = 0.0;
}

bool Solid(const MINIGAME_006_OBSTACLE& obstacle) {
  return obstacle.kind == RUNAWAY_OBSTACLE_ROCK || obstacle.moleUp;
}

void Catch(MINIGAME_PLAYERINFO* player, MINIGAME_006_GAMEDATA* data) {
  MINIGAME_BASE_SOUND_Play(RUNAWAY_SOUND_CAUGHT);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  data->knightState = RUNAWAY_KNIGHT_CAUGHT;
  data->ghostStartX = data->ghostX;
  data->ghostStartY = data->ghostY;
  data->ghostMoveTime = PlayTime();
}

// A mole comes up at its appearance time, shows fully up after a moment, and goes down again
// after its time up, its next appearance one interval after the last.
void MoveMole(MINIGAME_006_OBSTACLE* mole) {
  if (mole->moleUp) {
    const double up = Since(mole->appearTime);
    if (up >= mole->upSeconds) {
      mole->appearTime += mole->appearInterval;
      mole->moleUp = 0;
      mole->moleFrame = RUNAWAY_MOLE_DOWN;
    } else if (up >= kMoleRisingSeconds) {
      mole->moleFrame = RUNAWAY_MOLE_UP;
    }
  } else if (PlayTime() >= mole->appearTime) {
    mole->moleUp = 1;
    mole->moleFrame = RUNAWAY_MOLE_RISING;
  }
}

void MoveRoad(MINIGAME_PLAYERINFO* player, MINIGAME_006_GAMEDATA* data) {
  const int knightX = static_cast<int>(data->knightX + kRunawayKnightBoxLeft);
  const int knightY = static_cast<int>(data->knightY);
  for (MINIGAME_006_OBSTACLE& obstacle : data->obstacles) {
    if (Solid(obstacle) &&
        VemoMath_CheckRectCrash(knightX, knightY, kRunawayKnightBoxWidth, kRunawayKnightBoxHeight,
                                static_cast<int>(obstacle.x + kRunawayObstacleBoxLeft), static_cast<int>(obstacle.y),
                                kRunawayObstacleBoxWidth, kRunawayObstacleBoxHeight) &&
        data->knightFrame <= kRunawayLastRunningFrame) {
      Catch(player, data);
      return;  // the road stands still from here
    }
    if (obstacle.kind == RUNAWAY_OBSTACLE_MOLE) MoveMole(&obstacle);
    obstacle.x = obstacle.startX - obstacle.speed * Since(obstacle.moveTime);
  }
}

void StartGhostMove(MINIGAME_006_GAMEDATA* data, int direction) {
  data->ghostDirection = direction;
  data->ghostStartX = data->ghostX;
  data->ghostStartY = data->ghostY;
  data->ghostMoveTime = PlayTime();
}

void MoveGhost(MINIGAME_006_GAMEDATA* data) {
  if (data->ghostDirection == RUNAWAY_GHOST_RISING) {
    if (data->ghostY < kGhostTop) {
      StartGhostMove(data, RUNAWAY_GHOST_SINKING);
    } else {
      data->ghostY = data->ghostStartY - data->ghostSpeed * Since(data->ghostMoveTime);
    }
  } else if (data->ghostY > kGhostBottom) {
    StartGhostMove(data, RUNAWAY_GHOST_RISING);
  } else {
    data->ghostY = data->ghostStartY + data->ghostSpeed * Since(data->ghostMoveTime);
  }
}

void AnimateKnight(MINIGAME_006_GAMEDATA* data) {
  const double since = Since(data->knightStateTime);
  if (data->knightState == RUNAWAY_KNIGHT_JUMPING) {
    if (since >= kRunawayJumpSeconds) {
      data->knightState = RUNAWAY_KNIGHT_RUNNING;
      data->knightFrame = 0;
      data->knightStateTime = PlayTime();
    } else {
      data->knightFrame = static_cast<int>(since / kJumpFrameSeconds) % kJumpFrames + kFirstJumpFrame;
    }
  } else if (data->knightState == RUNAWAY_KNIGHT_CAUGHT) {
    data->ghostX = data->ghostStartX + kGhostCatchSpeedFactor * data->ghostSpeed * Since(data->ghostMoveTime);
  } else {
    data->knightFrame = static_cast<int>(since / kRunFrameSeconds) % kRunFrames;
  }
}

}  // namespace

const MINIGAME_006_LEVEL& MINIGAME_006_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_006* MINIGAME_006_Get(int index) { return minigame_006_pointer[index]; }

int MINIGAME_006_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_006_pointer, player);
  return 0;
}

int MINIGAME_006_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_006_pointer, player);
  return 0;
}

// Per obstacle, in order: the mole dice, a mole's two times, then the gap behind the one before.
int MINIGAME_006_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_006* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_006_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kRunawayGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->knightX = kRunawayKnightX;
  data->knightY = data->knightGroundY = kRunawayKnightY;
  data->knightState = RUNAWAY_KNIGHT_RUNNING;
  data->ghostX = data->ghostStartX = kGhostX;
  data->ghostY = data->ghostStartY = kGhostY;
  data->ghostDirection = RUNAWAY_GHOST_RISING;
  data->ghostSpeed = kGhostSpeed;
  const MINIGAME_006_LEVEL& plan = MINIGAME_006_LEVEL_Get(level);
  for (int k = 0; k < kRunawayObstacles; ++k) GenerateObstacle(data, k, plan);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless the ghost catches him
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_006_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_006_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_006* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_006_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kRunawayGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_006_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_006_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_006_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_006_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_006_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_006_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTimeSeconds);
}

void MINIGAME_006_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_006_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_006_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->knightState != RUNAWAY_KNIGHT_CAUGHT) MoveRoad(player, data);
  MoveGhost(data);
  AnimateKnight(data);
}

void MINIGAME_006_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_006_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->knightState != RUNAWAY_KNIGHT_RUNNING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kJumpKey);
  data->knightState = RUNAWAY_KNIGHT_JUMPING;
  data->knightStateTime = PlayTime();
  MINIGAME_BASE_SOUND_Play(RUNAWAY_SOUND_JUMP);
}

void MINIGAME_006_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, RUNAWAY_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_006_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const bool caught = data->knightState == RUNAWAY_KNIGHT_CAUGHT;
  if (!caught) {
    const int road = static_cast<int>(PlayTime() / kRoadFrameSeconds) % kRoadFrames;
    if (road < kRoadStripFrames) MINIGAME_COMMON_DrawImage(player, RUNAWAY_IMAGE_ROAD + road, 0.0, kRoadY);
  }
  for (const MINIGAME_006_OBSTACLE& obstacle : data->obstacles) {
    if (obstacle.kind == RUNAWAY_OBSTACLE_MOLE) {
      MINIGAME_COMMON_DrawStripFrame(player, RUNAWAY_IMAGE_MOLE, obstacle.x, obstacle.y, obstacle.moleFrame,
                                     kMoleFrameWidth, kMoleFrameHeight);
    } else {
      MINIGAME_COMMON_DrawImage(player, RUNAWAY_IMAGE_ROCK, obstacle.x, obstacle.y);
    }
  }
  MINIGAME_COMMON_DrawStripFrame(player, RUNAWAY_IMAGE_KNIGHT, data->knightX, data->knightY, data->knightFrame,
                                 kKnightFrameWidth, kKnightFrameHeight);
  if (caught) MINIGAME_COMMON_DrawImage(player, RUNAWAY_IMAGE_FAIL, kFailX, kFailY);
  MINIGAME_COMMON_DrawImage(player, RUNAWAY_IMAGE_GHOST, data->ghostX, data->ghostY);
}
