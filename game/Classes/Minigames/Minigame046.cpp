// Submarine. The submarine sinks at 50 points per second; a tap shoots it up 30 points, or to
// the surface, and it sinks again. Twenty mines come drifting in from both sides, one after
// another, at depths drawn with the round. A mine touching the hull, or the sea floor, destroys
// the submarine and loses the round; lasting the 5 seconds wins. The round starts won.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame046.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_046* minigame_046_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// Mines come (50 to 70) x (2 - 0.2 x level) points apart at 10 x level + 80 points per second.
constexpr MINIGAME_046_LEVEL kLevels[] = {
    {1.8, 90},   // level 1
    {1.6, 100},  // level 2
    {1.4, 110},  // level 3
    {1.2, 120},  // level 4
    {1.0, 130},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr double kFirstDistance = 160.0;  // from the board's middle, before the first gap
constexpr double kMiddleX = 120.0;
constexpr int kGapLow = 50;
constexpr int kGapHigh = 70;
constexpr int kFromLeftChance = 49;  // a dice at or below this: the mine drifts in from the left
constexpr int kDeepest = 200;        // a mine's y is 0 to 200
constexpr double kSkyLimit = -200.0;

// Drawing: the rising submarine's propeller turns every 0.1 s; the wreck is drawn around it.
constexpr int kSubmarineFrameSize = 53;
constexpr int kSinkingFrame = 0;
constexpr int kRisingFirstFrame = 1;  // 1 and 2 alternate
constexpr int kRisingFrames = 2;
constexpr double kRisingFrameSeconds = 0.1;
constexpr double kWreckX = -7.0;
constexpr double kWreckY = -12.0;
constexpr int kTapKey = 0;

enum SubmarineImage {
  SUBMARINE_IMAGE_BG = 404,
  SUBMARINE_IMAGE_WRECK = 405,
  SUBMARINE_IMAGE_MINE = 406,
  SUBMARINE_IMAGE_SUBMARINE = 407,  // 53 x 53: 0 sinking, 1 and 2 rising
};

enum SubmarineSound {
  SUBMARINE_SOUND_UP = 122,
  SUBMARINE_SOUND_DESTROYED = 123,
};

MINIGAME_046* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_046_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_046_pointer, player);
}

MINIGAME_046_GAMEDATA* DataOf(const MINIGAME_046* instance) {
  return instance != nullptr ? static_cast<MINIGAME_046_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void Destroy(MINIGAME_PLAYERINFO* player, MINIGAME_046* instance, MINIGAME_046_GAMEDATA* data) {
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  instance->destroyed = 1;
  data->state = SUBMARINE_DESTROYED;
  MINIGAME_BASE_SOUND_Play(SUBMARINE_SOUND_DESTROYED);
}

// Sinking to the floor is the end; a rise ends at the surface or 30 points up, and the
// submarine sinks again from there.
void MoveSubmarine(MINIGAME_PLAYERINFO* player, MINIGAME_046* instance, MINIGAME_046_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* sub = &data->submarine;
  if (data->state == SUBMARINE_SINKING) {
    MINIGAME_PHYSICS_OBJECT_Process(sub);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(sub, kSkyLimit, kSubmarineFloor)) Destroy(player, instance, data);
  } else if (data->state == SUBMARINE_RISING) {
    MINIGAME_PHYSICS_OBJECT_Process(sub);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(sub, kSubmarineSurface, kSubmarineFloor) ||
        MINIGAME_PHYSICS_OBJECT_ApplyLimitY(sub, MINIGAME_PHYSICS_OBJECT_GetStartY(sub) - kSubmarineRise,
                                            kSubmarineFloor)) {
      data->state = SUBMARINE_SINKING;
      MINIGAME_PHYSICS_OBJECT_SetSpeedY(sub, kSubmarineSinkSpeed);
      MINIGAME_PHYSICS_OBJECT_Restart(sub);
    }
  }
}

}  // namespace

const MINIGAME_046_LEVEL& MINIGAME_046_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_046* MINIGAME_046_Get(int index) { return minigame_046_pointer[index]; }

int MINIGAME_046_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_046_pointer, player);
  return 0;
}

int MINIGAME_046_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_046_pointer, player);
  return 0;
}

// Per mine: the gap to the one before, the side it comes from, its depth.
int MINIGAME_046_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_046* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_046_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSubmarineGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_046_LEVEL& plan = MINIGAME_046_LEVEL_Get(level);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->submarine, kSubmarineStartX, kSubmarineStartY, 0.0, kSubmarineSinkSpeed,
                                    0.0, 0.0, 0.0);
  double distance = kFirstDistance;
  for (MINIGAME_046_MINE& mine : data->mines) {
    distance += VemoRandom_GetRandom(kGapLow, kGapHigh) * plan.gapFactor;
    if (VemoRandom_GetDice100() > kFromLeftChance) {
      mine.startX = kMiddleX + distance;
      mine.speed = -plan.speed;
    } else {
      mine.startX = kMiddleX - distance;
      mine.speed = plan.speed;
    }
    mine.x = mine.startX;
    mine.y = VemoRandom_GetRandom(0, kDeepest);
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_046_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_046* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_046_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSubmarineGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_046_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_046_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_046_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_046_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_046_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_046_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The submarine moves, then each drifting mine is tested against its hull and moved on. Mines
// keep drifting after the submarine is lost.
void MINIGAME_046_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_046* instance = InstanceOf(player);
  MINIGAME_046_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  MoveSubmarine(player, instance, data);
  VemoRect hull;
  MINIGAME_PHYSICS_OBJECT_SetRect(&hull, &data->submarine, 0.0, kSubmarineHullY, kSubmarineHullWidth,
                                  kSubmarineHullHeight);
  for (MINIGAME_046_MINE& mine : data->mines) {
    if (mine.state != SUBMARINE_MINE_DRIFTING) continue;
    if (!instance->destroyed &&
        VemoMath_CheckRectCrash(static_cast<int>(mine.x), static_cast<int>(mine.y), kSubmarineMineSize,
                                kSubmarineMineSize, hull.x, hull.y, hull.width, hull.height)) {
      mine.state = SUBMARINE_MINE_EXPLODED;
      Destroy(player, instance, data);
      continue;
    }
    mine.x = mine.startX + mine.speed * now;
  }
}

void MINIGAME_046_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_046* instance = InstanceOf(player);
  MINIGAME_046_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->destroyed) return;
  const double now = PlayTime();
  MINIGAME_KEYMANAGER_Update(player->index, kTapKey);
  data->state = SUBMARINE_RISING;
  data->riseTime = now;
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->submarine, kSubmarineRiseSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->submarine);  // the 30 points count from here
  MINIGAME_BASE_SOUND_Play(SUBMARINE_SOUND_UP);
}

void MINIGAME_046_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SUBMARINE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_046_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double now = PlayTime();
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->submarine);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->submarine);
  if (data->state == SUBMARINE_DESTROYED) {
    MINIGAME_COMMON_DrawImage(player, SUBMARINE_IMAGE_WRECK, x + kWreckX, y + kWreckY);
  } else {
    const int frame = data->state == SUBMARINE_RISING
                          ? static_cast<int>((now - data->riseTime) / kRisingFrameSeconds) % kRisingFrames +
                                kRisingFirstFrame
                          : kSinkingFrame;
    MINIGAME_COMMON_DrawStripFrame(player, SUBMARINE_IMAGE_SUBMARINE, x, y, frame, kSubmarineFrameSize,
                                   kSubmarineFrameSize);
  }
  for (const MINIGAME_046_MINE& mine : data->mines) {
    if (mine.state == SUBMARINE_MINE_DRIFTING) MINIGAME_COMMON_DrawImage(player, SUBMARINE_IMAGE_MINE, mine.x, mine.y);
  }
}
