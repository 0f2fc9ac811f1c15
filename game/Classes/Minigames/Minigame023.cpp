// Parking. The carrier slides the car between x 10 and 206 at 100 to 180 points a second,
// turning at the ends. The first tap launches the car straight up from where it is, at 120 to
// 160 points a second; the second tap brakes: with the car's top at y 80 or higher it stands in
// the row and the round is won, lower down it stopped too early. Driving into a parked car or
// the wall is a crash. Without a launch the car stays on the carrier and the round is lost.
//
// Every time here is a play time (seconds since PLAY began); the lot is laid out in board points
// and drawn through the board's offset.
#include "Minigames/Minigame023.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_023* minigame_023_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 5.0 - 0.4 x level seconds.
constexpr double kGameTimeBase = 5.0;
constexpr double kGameTimePerLevel = 0.4;

// int(level / 2) + 2 parked cars; the carrier slides at 20 x level + 80, the car drives at
// 10 x level + 110 points per second.
constexpr MINIGAME_023_LEVEL kLevels[] = {
    {2, 100.0, 120.0},  // level 1
    {3, 120.0, 130.0},  // level 2
    {3, 140.0, 140.0},  // level 3
    {4, 160.0, 150.0},  // level 4
    {4, 180.0, 160.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The carrier starts anywhere on its run and slides either way by a dice of 0 to 100.
constexpr int kDiceLow = 0;
constexpr int kDiceHigh = 100;
constexpr int kLeftwardBelow = 50;
constexpr double kCarFarthestDown = 500.0;  // the drive's lower limit, never met

// The row: five 24 x 35 spaces from x 25, 41 points apart, their tops at y 70.
constexpr int kSpaces = 5;
constexpr int kFirstSpaceX = 25;
constexpr int kSpacePitch = 41;
constexpr int kSpaceY = 70;

// Drawing: the carrier 10 points left of the car at y 185; the crash 11 points left of and 20
// points above the car.
constexpr double kCarrierOffsetX = -10.0;
constexpr double kCarrierDrawY = 185.0;
constexpr double kCrashOffsetX = -11.0;
constexpr double kCrashOffsetY = -20.0;

constexpr int kDriveKey = 0;

enum ParkingImage {
  PARKING_IMAGE_BG = 256,
  PARKING_IMAGE_CAR = 257,
  PARKING_IMAGE_CRASH = 258,
  PARKING_IMAGE_PARKED = 259,
  PARKING_IMAGE_CARRIER = 260,
};

enum ParkingSound {
  PARKING_SOUND_START = 64,
  PARKING_SOUND_BRAKE = 65,
  PARKING_SOUND_CRASH = 66,
  PARKING_SOUND_WRONG = 67,
};

MINIGAME_023* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_023_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_023_pointer, player);
}

MINIGAME_023_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_023_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

int ParkedCount(const MINIGAME_023_GAMEDATA* data) { return std::clamp(data->parkedCount, 0, kParkingSlots); }

bool SpaceTaken(const MINIGAME_023_GAMEDATA* data, int placed, int x) {
  for (int i = 0; i < placed; ++i) {
    if (data->parked[i].x == x) return true;
  }
  return false;
}

void Crash(MINIGAME_023_GAMEDATA* data) {
  data->state = PARKING_CRASHED;
  MINIGAME_BASE_SOUND_Play(PARKING_SOUND_CRASH);
}

}  // namespace

const MINIGAME_023_LEVEL& MINIGAME_023_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

int MINIGAME_023_ParkedCarTouched(const MINIGAME_023_GAMEDATA* data, double x, double y) {
  MINIGAME_PHYSICS_OBJECT car{};
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&car, x);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&car, y);
  VemoRect box;
  MINIGAME_PHYSICS_OBJECT_SetRect(&box, &car, 0.0, 0.0, kParkingCarWidth, kParkingCarHeight);
  for (int i = 0; i < ParkedCount(data); ++i) {
    const VemoRect& p = data->parked[i];
    if (VemoMath_CheckRectCrash(box.x, box.y, box.width, box.height, p.x, p.y, p.width, p.height)) return i;
  }
  return -1;
}

MINIGAME_023* MINIGAME_023_Get(int index) { return minigame_023_pointer[index]; }

int MINIGAME_023_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_023_pointer, player);
  return 0;
}

int MINIGAME_023_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_023_pointer, player);
  return 0;
}

// The carrier's direction and start, then the parked cars, each in a space of its own. Success is
// left as the round start set it: only parking wins.
int MINIGAME_023_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_023* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_023_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kParkingGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_023_LEVEL& plan = MINIGAME_023_LEVEL_Get(level);
  const int direction = VemoRandom_GetRandom(kDiceLow, kDiceHigh);
  const int startX = VemoRandom_GetRandom(static_cast<int>(kParkingCarrierLeftmost), static_cast<int>(kParkingCarrierRightmost));
  const double speed = direction < kLeftwardBelow ? -plan.carrierSpeed : plan.carrierSpeed;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->car, startX, kParkingCarrierY, speed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->car, 1);  // mirrored at the carrier's ends
  data->parkedCount = plan.parkedCars;
  for (int i = 0; i < plan.parkedCars; ++i) {
    int x = 0;
    do {
      x = kFirstSpaceX + kSpacePitch * VemoRandom_GetRandom(0, kSpaces - 1);
    } while (SpaceTaken(data, i, x));
    VemoRect_Set(&data->parked[i], x, kSpaceY, kParkingCarWidth, kParkingCarHeight);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_023_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_023_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_023* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_023_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kParkingGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_023_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_023_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_023_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_023_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_023_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_023_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimeBase - kGameTimePerLevel * header->level);
}

void MINIGAME_023_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// On the carrier the car slides, turning at the ends; driving, it crashes into the wall or the
// first parked car it touches.
void MINIGAME_023_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_023_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->state == PARKING_ON_CARRIER) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->car);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->car, kParkingCarrierLeftmost, kParkingCarrierRightmost)) {
      MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->car);
    }
  } else if (data->state == PARKING_DRIVING) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->car);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->car, kParkingWallY, kCarFarthestDown)) Crash(data);
    if (MINIGAME_023_ParkedCarTouched(data, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->car),
                                      MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->car)) >= 0) {
      Crash(data);
    }
  }
}

void MINIGAME_023_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_023_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state == PARKING_ON_CARRIER) {
    MINIGAME_KEYMANAGER_Update(player->index, kDriveKey);
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->car, 0.0);
    MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->car, -MINIGAME_023_LEVEL_Get(data->level).driveSpeed);
    MINIGAME_PHYSICS_OBJECT_Restart(&data->car);  // straight up from where the carrier is
    data->state = PARKING_DRIVING;
    MINIGAME_BASE_SOUND_Play(PARKING_SOUND_START);
  } else if (data->state == PARKING_DRIVING) {
    MINIGAME_KEYMANAGER_Update(player->index, kDriveKey);
    MINIGAME_BASE_SOUND_Play(PARKING_SOUND_BRAKE);
    if (MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->car) + kParkingCarHeight - 1 <= kParkingRowBottom) {
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      data->state = PARKING_PARKED;
    } else {
      data->state = PARKING_TOO_EARLY;
      MINIGAME_BASE_SOUND_Play(PARKING_SOUND_WRONG);
    }
  }
}

void MINIGAME_023_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, PARKING_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_023_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->car);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->car);
  MINIGAME_COMMON_DrawImage(player, PARKING_IMAGE_CARRIER, x + kCarrierOffsetX, kCarrierDrawY);
  MINIGAME_COMMON_DrawImage(player, PARKING_IMAGE_CAR, x, y);
  for (int i = 0; i < ParkedCount(data); ++i) {
    MINIGAME_COMMON_DrawImage(player, PARKING_IMAGE_PARKED, data->parked[i].x, data->parked[i].y);
  }
  if (data->state == PARKING_CRASHED) MINIGAME_COMMON_DrawImage(player, PARKING_IMAGE_CRASH, x + kCrashOffsetX, y + kCrashOffsetY);
}
