// Drive nail. A nail sticks out of the wall at a random height; the hammer on the right rides
// up and down between y 15 and 197 without stopping. The player has one strike: a tap sends the
// hammer sweeping left at 400 points a second, and the round is won if its head meets the nail,
// which is then driven 50 points into the wall. A miss cannot be retried.
//
// Every time here is a play time (seconds since PLAY began); things are placed in board points
// and drawn through the board's offset.
#include "Minigames/Minigame001.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_001* minigame_001_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kStrikeKey = 0;

// Per level: the hammer's speed (40 x level + 120) and the limit (3.0 - 0.2 x level seconds).
constexpr MINIGAME_001_LEVEL kLevels[] = {
    {160.0, 2.8},  // level 1
    {200.0, 2.6},  // level 2
    {240.0, 2.4},  // level 3
    {280.0, 2.2},  // level 4
    {320.0, 2.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The hammer starts anywhere on its track, the nail anywhere its head can be reached.
constexpr int kHammerStartMin = 15;
constexpr int kHammerStartMax = 197;

enum DriveNailImage {
  DRIVENAIL_IMAGE_BG = 99,
  DRIVENAIL_IMAGE_HAMMER = 100,
  DRIVENAIL_IMAGE_NAIL = 101,
};

enum DriveNailSound {
  DRIVENAIL_SOUND_HAMMER = 15,
};

MINIGAME_001* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_001_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_001_pointer, player);
}

MINIGAME_001_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_001_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void BeginState(MINIGAME_001_GAMEDATA* data, int state) {
  data->hammerState = state;
  data->hammerStartX = data->hammerX;
  data->hammerStartY = data->hammerY;
  data->stateTime = PlayTime();
}

// The stroke: from the moment the hammer's left edge reaches the nail's head, every frame rings
// out and tests the head against the nail until one hits or the stroke ends.
void Strike(MINIGAME_PLAYERINFO* player, MINIGAME_001* instance, MINIGAME_001_GAMEDATA* data, double t) {
  data->hammerX = data->hammerStartX - kDriveNailStrikeSpeed * t;
  if (!instance->nailHit && data->hammerX <= data->nailX + kDriveNailWidth) {
    MINIGAME_BASE_SOUND_Play(DRIVENAIL_SOUND_HAMMER);
    if (VemoMath_CheckRectCrash(static_cast<int>(data->nailX), static_cast<int>(data->nailY), kDriveNailWidth,
                                kDriveNailHeight, static_cast<int>(data->hammerX),
                                static_cast<int>(data->hammerY + kDriveNailHammerBoxTop), kDriveNailHammerBoxWidth,
                                kDriveNailHammerBoxHeight)) {
      instance->nailHit = 1;
      data->nailX -= kDriveNailDrivenIn;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    }
  }
  if (data->hammerX <= kDriveNailStrikeEndX) {
    data->hammerX = kDriveNailStrikeEndX;
    data->hammerState = DRIVENAIL_HAMMER_FINISHED;
  }
}

}  // namespace

const MINIGAME_001_LEVEL& MINIGAME_001_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_001* MINIGAME_001_Get(int index) { return minigame_001_pointer[index]; }

int MINIGAME_001_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_001_pointer, player);
  return 0;
}

int MINIGAME_001_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_001_pointer, player);
  return 0;
}

// Draws the nail's height, the hammer's first direction, then its height. Success is left as
// the round start set it: only a hit wins.
int MINIGAME_001_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_001* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_001_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kDriveNailGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->nailX = kDriveNailX;
  data->nailY = VemoRandom_GetRandom(kDriveNailTopMin, kDriveNailTopMax);
  data->hammerState = VemoRandom_GetRandom(DRIVENAIL_HAMMER_UP, DRIVENAIL_HAMMER_DOWN);
  data->hammerX = data->hammerStartX = kDriveNailHammerStartX;
  data->hammerY = data->hammerStartY = VemoRandom_GetRandom(kHammerStartMin, kHammerStartMax);
  data->hammerSpeed = MINIGAME_001_LEVEL_Get(level).hammerSpeed;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_001_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_001_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_001* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_001_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kDriveNailGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_001_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_001_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_001_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_001_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_001_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_001_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_001_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_001_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The hammer bounces between the top and the bottom of its track until the tap, then strikes.
void MINIGAME_001_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_001* instance = InstanceOf(player);
  MINIGAME_001_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double t = PlayTime() - data->stateTime;
  switch (data->hammerState) {
    case DRIVENAIL_HAMMER_UP:
      data->hammerY = data->hammerStartY - data->hammerSpeed * t;
      if (data->hammerY < kDriveNailHammerTop) {
        data->hammerY = kDriveNailHammerTop;
        BeginState(data, DRIVENAIL_HAMMER_DOWN);
      }
      break;
    case DRIVENAIL_HAMMER_DOWN:
      data->hammerY = data->hammerStartY + data->hammerSpeed * t;
      if (data->hammerY > kDriveNailHammerBottom) {
        data->hammerY = kDriveNailHammerBottom;
        BeginState(data, DRIVENAIL_HAMMER_UP);
      }
      break;
    case DRIVENAIL_HAMMER_STRIKING:
      Strike(player, instance, data, t);
      break;
    default:
      break;  // finished: nothing moves
  }
}

// One strike a round: only a hammer still riding its track can be sent.
void MINIGAME_001_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_001_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->hammerState != DRIVENAIL_HAMMER_UP && data->hammerState != DRIVENAIL_HAMMER_DOWN) return;
  MINIGAME_KEYMANAGER_Update(player->index, kStrikeKey);
  BeginState(data, DRIVENAIL_HAMMER_STRIKING);
}

void MINIGAME_001_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, DRIVENAIL_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_001_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_COMMON_DrawImage(player, DRIVENAIL_IMAGE_NAIL, data->nailX, data->nailY);
  MINIGAME_COMMON_DrawImage(player, DRIVENAIL_IMAGE_HAMMER, data->hammerX, data->hammerY);
}
