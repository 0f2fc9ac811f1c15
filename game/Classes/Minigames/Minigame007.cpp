// Racing. The upper part of the board is a road seen from above, six lanes wide; the player's
// car holds its place near the middle while twenty cars come down at their own speeds, in
// groups of three that take three different lanes. The dashboard's left and right buttons move
// the car half a lane. Contact with any car crashes it: the round, won from the start, is lost
// and the traffic stands still. The engine runs from the first frame until a crash.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame007.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_007* minigame_007_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kSteerKey = 0;

// Each car's speed is drawn from 0.8 to 1.2 times the round's base speed.
constexpr double kSpeedLowFactor = 0.8;
constexpr double kSpeedHighFactor = 1.2;
// Group leaders start 60 points above the board, one car's speed further up per car before
// them, less a drawn 10 to 20; the others of a group follow 10 to 20 points behind the one
// before.
constexpr double kFirstStartY = -60.0;
constexpr int kFollowGapMin = 10;
constexpr int kFollowGapMax = 20;
constexpr int kGroupSize = 3;

// Level by level: the base speed's range, 10 x L + 120 to 20 x L + 120, and the limit,
// int(L / 2) + 3 seconds.
constexpr MINIGAME_007_LEVEL kLevels[] = {
    {130, 140, 3.0},  // level 1
    {140, 160, 4.0},  // level 2
    {150, 180, 4.0},  // level 3
    {160, 200, 5.0},  // level 4
    {170, 220, 5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: the road's upper 173 rows, the dashboard's lower 124, the markings blinking every
// 0.3 s while the car drives, and the crash picture centred on the car.
constexpr float kBoardWidth = 240.0f;
constexpr float kRoadRows = 173.0f;
constexpr float kDashboardRows = 124.0f;
constexpr double kMarkingSeconds = 0.3;
constexpr double kCrashOffsetX = -12.0;
constexpr double kCrashOffsetY = -13.0;

enum RacingImage {
  RACING_IMAGE_BG = 136,  // road above, dashboard below
  RACING_IMAGE_CAR_ENEMY = 137,
  RACING_IMAGE_CAR_FAIL = 138,
  RACING_IMAGE_CAR_PLAYER = 139,
  RACING_IMAGE_ROAD = 140,
};

enum RacingSound {
  RACING_SOUND_ENGINE = 27,
  RACING_SOUND_CRASH = 28,
};

MINIGAME_007* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_007_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_007_pointer, player);
}

MINIGAME_007_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_007_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

double DrawLane() { return kRacingLaneWidth * VemoRandom_GetRandom(0, kRacingLanes - 1) + kRacingLeftmost; }

// A lane other than those given, drawn again until it is.
double DrawOtherLane(double taken0, double taken1) {
  double lane = 0.0;
  do {
    lane = DrawLane();
  } while (lane == taken0 || lane == taken1);
  return lane;
}

void GenerateCar(MINIGAME_007_GAMEDATA* data, int i, int speedLow, int speedHigh) {
  MINIGAME_007_CAR& car = data->cars[i];
  car.active = 1;
  car.speed = VemoRandom_GetRandom(speedLow, speedHigh);
  car.laneX = DrawLane();
  car.startY = kFirstStartY - i * car.speed - VemoRandom_GetRandom(kFollowGapMin, kFollowGapMax);
  const int place = i % kGroupSize;
  if (place > 0) {
    const MINIGAME_007_CAR& before = data->cars[i - 1];
    const double firstLane = data->cars[i - place].laneX;
    car.laneX = DrawOtherLane(before.laneX, firstLane);
    car.startY = before.startY - VemoRandom_GetRandom(kFollowGapMin, kFollowGapMax);
  }
  car.x = car.laneX;
  car.y = car.startY;
}

void Crash(MINIGAME_PLAYERINFO* player, MINIGAME_007_GAMEDATA* data) {
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  data->carState = RACING_CAR_CRASHED;
  MINIGAME_BASE_SOUND_Play(RACING_SOUND_CRASH);
  MINIGAME_BASE_SOUND_Stop(RACING_SOUND_ENGINE);
}

}  // namespace

const MINIGAME_007_LEVEL& MINIGAME_007_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_007* MINIGAME_007_Get(int index) { return minigame_007_pointer[index]; }

int MINIGAME_007_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_007_pointer, player);
  return 0;
}

int MINIGAME_007_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_007_pointer, player);
  return 0;
}

// The base speed first, then per car its speed, lane and start; the second and third of a group
// draw their lane again until it is free of the group's, then their gap.
int MINIGAME_007_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_007* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_007_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kRacingGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->carX = data->carStartX = kRacingCarX;
  data->carY = data->carStartY = kRacingCarY;
  data->carState = RACING_CAR_DRIVING;
  const MINIGAME_007_LEVEL& plan = MINIGAME_007_LEVEL_Get(level);
  const int base = VemoRandom_GetRandom(plan.baseSpeedMin, plan.baseSpeedMax);
  const int speedLow = static_cast<int>(kSpeedLowFactor * base);
  const int speedHigh = static_cast<int>(kSpeedHighFactor * base);
  for (int i = 0; i < kRacingCars; ++i) GenerateCar(data, i, speedLow, speedHigh);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless it crashes
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_007_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_007_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_007* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_007_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kRacingGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_007_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_007_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_007_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_007_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_007_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_007_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  // The stored level, not a fresh one: the remix draws its level at random from round 5 on,
  // and a limit drawn anew each frame would wander and cut the round short.
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_007_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_007_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_007_PlayBackground(MINIGAME_PLAYERINFO* player) {
  MINIGAME_007* instance = InstanceOf(player);
  if (instance == nullptr || instance->engineStarted) return;
  instance->engineStarted = 1;
  MINIGAME_BASE_SOUND_Play(RACING_SOUND_ENGINE);
}

// Each car is tested where the last frame left it, then moved; the first contact ends the
// traffic's movement for good.
void MINIGAME_007_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_007_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_007_PlayBackground(player);
  const int carX = static_cast<int>(data->carX);
  const int carY = static_cast<int>(data->carY);
  if (data->carState == RACING_CAR_CRASHED) return;
  for (MINIGAME_007_CAR& car : data->cars) {
    if (VemoMath_CheckRectCrash(carX, carY, kRacingCarWidth, kRacingCarHeight, static_cast<int>(car.x),
                                static_cast<int>(car.y), kRacingCarWidth, kRacingCarHeight)) {
      Crash(player, data);
      return;
    }
    car.y = car.startY + car.speed * MINIGAME_TIMEMANAGER_GetInterval(car.startTime);
  }
}

void MINIGAME_007_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_007_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->carState == RACING_CAR_CRASHED) return;
  const int button = MINIGAME_COMMON_TouchButton(player, 2, kMinigameAnswerButtons2);
  if (button == kRacingButtonLeft) {
    MINIGAME_KEYMANAGER_Update(player->index, kSteerKey);
    data->carX = std::max(data->carX - kRacingStep, kRacingLeftmost);
  } else if (button == kRacingButtonRight) {
    MINIGAME_KEYMANAGER_Update(player->index, kSteerKey);
    data->carX = std::min(data->carX + kRacingStep, kRacingRightmost);
  }
}

void MINIGAME_007_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImageClip(player, RACING_IMAGE_BG, 0.0, 0.0, 0.0f, 0.0f, kBoardWidth, kRoadRows);
  const MINIGAME_007_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const bool crashed = data->carState == RACING_CAR_CRASHED;
  if (!crashed && static_cast<int>(PlayTime() / kMarkingSeconds) % 2 == 1) {
    MINIGAME_COMMON_DrawImage(player, RACING_IMAGE_ROAD, 0.0, 0.0);
  }
  for (const MINIGAME_007_CAR& car : data->cars) MINIGAME_COMMON_DrawImage(player, RACING_IMAGE_CAR_ENEMY, car.x, car.y);
  MINIGAME_COMMON_DrawImage(player, RACING_IMAGE_CAR_PLAYER, data->carX, data->carY);
  if (crashed) {
    MINIGAME_COMMON_DrawImage(player, RACING_IMAGE_CAR_FAIL, data->carX + kCrashOffsetX, data->carY + kCrashOffsetY);
  }
  // Last, so that it covers the cars that have passed below the road.
  MINIGAME_COMMON_DrawImageClip(player, RACING_IMAGE_BG, 0.0, kRoadRows, 0.0f, kRoadRows, kBoardWidth, kDashboardRows);
}
