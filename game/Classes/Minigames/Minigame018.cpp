// Ufo. A UFO flies left and right across the sky, bouncing at the edges, past a camera finder
// in the middle of the board. One tap takes the one photo of the round: it is good, and the
// round won, when the whole UFO is in the finder's window. From level 3 food crosses the sky
// once as well, and a photo with the food wholly in the window is spoiled.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame018.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_018* minigame_018_pointer[kMinigamePlayers] = {nullptr, nullptr};

// One row per level: (20 x level + 80) x 1.5 points per second; food from level 3;
// 3.0 - 0.3 x (5 - level) s.
constexpr MINIGAME_018_LEVEL kLevels[] = {
    {150.0, false, 1.8},  // level 1
    {180.0, false, 2.1},  // level 2
    {210.0, true, 2.4},   // level 3
    {240.0, true, 2.7},   // level 4
    {270.0, true, 3.0},   // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Both fly along y 122. The food starts up to 191 points beyond either side of the UFO's span
// and crosses the board once.
constexpr double kFlightY = 122.0;
constexpr int kStartLeftmost = 0;
constexpr int kStartRightmost = 191;
constexpr int kFromRightAbove = 24;  // a draw of 0 to 50 above this: the food comes from the right

// Drawing: the finder at (88, 115); after the shot the photo over the board, and a spoiled
// photo's mark at (95, 178).
constexpr double kFinderX = 88.0;
constexpr double kFinderY = 115.0;
constexpr double kBadMarkX = 95.0;
constexpr double kBadMarkY = 178.0;

constexpr int kShutterKey = 0;

enum UfoImage {
  UFO_IMAGE_BG = 231,
  UFO_IMAGE_BAD = 232,
  UFO_IMAGE_FINDER = 233,
  UFO_IMAGE_PHOTO = 234,
  UFO_IMAGE_UFO = 235,
  UFO_IMAGE_FOOD = 236,
};

enum UfoSound {
  UFO_SOUND_SHUTTER = 51,
  UFO_SOUND_GOOD = 52,
  UFO_SOUND_BAD = 53,
};

MINIGAME_018* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_018_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_018_pointer, player);
}

MINIGAME_018_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_018_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

}  // namespace

const MINIGAME_018_LEVEL& MINIGAME_018_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_018_InWindow(const MINIGAME_PHYSICS_OBJECT* flier) {
  VemoRect body;
  MINIGAME_PHYSICS_OBJECT_SetRect(&body, flier, kUfoBodyX, 0.0, kUfoBodyWidth, kUfoBodyHeight);
  return body.x >= kUfoWindowLeft && body.x + body.width <= kUfoWindowRight;
}

MINIGAME_018* MINIGAME_018_Get(int index) { return minigame_018_pointer[index]; }

int MINIGAME_018_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_018_pointer, player);
  return 0;
}

int MINIGAME_018_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_018_pointer, player);
  return 0;
}

// The UFO starts rightwards from a random x; the food, from level 3, from beyond a random side.
// Success is left as the round start set it: only a good photo wins.
int MINIGAME_018_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_018* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_018_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kUfoGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_018_LEVEL& plan = MINIGAME_018_LEVEL_Get(level);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ufo, VemoRandom_GetRandom(kStartLeftmost, kStartRightmost), kFlightY,
                                    plan.speed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->ufo, 1);
  if (plan.food) {
    data->foodPresent = 1;
    double x = 0.0;
    double speed = plan.speed;
    if (VemoRandom_GetRandom(0, 50) > kFromRightAbove) {
      x = VemoRandom_GetRandom(kStartLeftmost, kStartRightmost) + kUfoRightmost;
      speed = -speed;
    } else {
      x = -VemoRandom_GetRandom(kStartLeftmost, kStartRightmost);
    }
    MINIGAME_PHYSICS_OBJECT_START_Set(&data->food, x, kFlightY, speed, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->food, 1);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_018_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_018_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_018* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_018_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kUfoGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_018_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_018_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_018_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_018_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_018_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_018_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_018_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_018_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Everything stands still once the photo is taken.
void MINIGAME_018_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_018_GAMEDATA* data = DataOf(player);
  if (data == nullptr || data->photo != UFO_PHOTO_NONE) return;
  MINIGAME_PHYSICS_OBJECT_Process(&data->ufo);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->ufo, kUfoLeftmost, kUfoRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->ufo);
  }
  if (data->foodPresent) MINIGAME_PHYSICS_OBJECT_Process(&data->food);
}

void MINIGAME_018_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_018_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->photo != UFO_PHOTO_NONE) return;
  MINIGAME_KEYMANAGER_Update(player->index, kShutterKey);
  MINIGAME_BASE_SOUND_Play(UFO_SOUND_SHUTTER);
  const bool spoiled = data->foodPresent && MINIGAME_018_InWindow(&data->food);
  if (!MINIGAME_018_InWindow(&data->ufo) || spoiled) {
    data->photo = UFO_PHOTO_BAD;
    MINIGAME_BASE_SOUND_Play(UFO_SOUND_BAD);
  } else {
    data->photo = UFO_PHOTO_GOOD;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(UFO_SOUND_GOOD);
  }
}

void MINIGAME_018_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_018_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_UFO, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->ufo),
                            MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->ufo));
  if (data->foodPresent) {
    MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_FOOD, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->food),
                              MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->food));
  }
  if (data->photo == UFO_PHOTO_NONE) {
    MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_FINDER, kFinderX, kFinderY);
    return;
  }
  MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_PHOTO, 0.0, 0.0);
  if (data->photo == UFO_PHOTO_BAD) MINIGAME_COMMON_DrawImage(player, UFO_IMAGE_BAD, kBadMarkX, kBadMarkY);
}
