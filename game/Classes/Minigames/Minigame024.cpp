// Bacteria. One dish, drawn at random, holds level + 5 bacteria and the other level + 7; each
// bacterium starts apart from the others of its dish and drifts at up to 20 points a second on
// either axis, bouncing off the dish's edges. The first tap on a dish chooses it: the dish with
// more wins, the other loses. The bacteria move on after the choice.
//
// Every time here is a play time (seconds since PLAY began); the dishes are laid out in board
// points and drawn through the board's offset.
#include "Minigames/Minigame024.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_024* minigame_024_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 0.3 x level + 2.0 seconds.
constexpr double kGameTimePerLevel = 0.3;
constexpr double kGameTimeBase = 2.0;

// level + 5 against level + 7 bacteria.
constexpr MINIGAME_024_LEVEL kLevels[] = {
    {6, 8},    // level 1
    {7, 9},    // level 2
    {8, 10},   // level 3
    {9, 11},   // level 4
    {10, 12},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// A bacterium's place keeps one point of the dish free on its far sides; it drifts up to 20
// points a second on each axis.
constexpr int kPlaceMargin = kBacteriumSide + 1;
constexpr int kDriftMax = 20;

// Drawing: two 9 x 9 frames, neighbours a frame apart, turning every 0.2 s; the verdict 10 points
// into the chosen dish and 28 down.
constexpr double kWriggleSeconds = 0.2;
constexpr int kWriggleFrames = 2;
constexpr double kVerdictOffsetX = 10.0;
constexpr double kVerdictOffsetY = 28.0;

constexpr int kChooseKey = 0;

enum BacteriaImage {
  BACTERIA_IMAGE_BACTERIUM = 261,  // strip of two 9 x 9 frames
  BACTERIA_IMAGE_BG = 262,         // the verdict is 262 + result: 263 wrong, 264 right
};

enum BacteriaSound {
  BACTERIA_SOUND_RIGHT = 68,
  BACTERIA_SOUND_WRONG = 69,
};

MINIGAME_024* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_024_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_024_pointer, player);
}

MINIGAME_024_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_024_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

int CountOf(const MINIGAME_024_DISH& dish) { return std::clamp(dish.count, 0, kBacteriaPerDishSlots); }

bool Crowded(const MINIGAME_024_DISH& dish, int placed, int x, int y) {
  for (int i = 0; i < placed; ++i) {
    const MINIGAME_PHYSICS_OBJECT& other = dish.bacteria[i];
    if (VemoMath_CheckRectCrash(x, y, kBacteriumSide, kBacteriumSide, static_cast<int>(other.startX),
                                static_cast<int>(other.startY), kBacteriumSide, kBacteriumSide)) {
      return true;
    }
  }
  return false;
}

// A dish of `count` bacteria, each at a free place drawn again until it is free. A full dish
// holds twelve at most, far fewer than its 78 x 131 points of places can take.
void FillDish(MINIGAME_024_DISH* dish, const VemoRect& rect, int count) {
  dish->count = count;
  for (int i = 0; i < count; ++i) {
    int x = 0;
    int y = 0;
    do {
      x = VemoRandom_GetRandom(rect.x, rect.x + rect.width - kPlaceMargin);
      y = VemoRandom_GetRandom(rect.y, rect.y + rect.height - kPlaceMargin);
    } while (Crowded(*dish, i, x, y));
    const int speedX = VemoRandom_GetRandom(-kDriftMax, kDriftMax);
    const int speedY = VemoRandom_GetRandom(-kDriftMax, kDriftMax);
    MINIGAME_PHYSICS_OBJECT_START_Set(&dish->bacteria[i], x, y, speedX, speedY, 0.0, 0.0, 0.0);
  }
}

}  // namespace

const MINIGAME_024_LEVEL& MINIGAME_024_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_024* MINIGAME_024_Get(int index) { return minigame_024_pointer[index]; }

int MINIGAME_024_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_024* instance = MINIGAME_COMMON_InstanceCreate(minigame_024_pointer, player);
  for (int d = 0; d < kBacteriaDishes; ++d) instance->dishes[d] = kBacteriaDishRects[d];
  return 0;
}

int MINIGAME_024_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_024_pointer, player);
  return 0;
}

// Which dish holds fewer, then every bacterium dish by dish. Success is left as the round start
// set it: only the right dish wins.
int MINIGAME_024_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_024* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_024_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBacteriaGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_024_LEVEL& plan = MINIGAME_024_LEVEL_Get(level);
  const int fewer = VemoRandom_GetRandom(0, kBacteriaDishes - 1);
  data->more = 1 - fewer;
  for (int d = 0; d < kBacteriaDishes; ++d) {
    FillDish(&data->dishes[d], instance->dishes[d], d == fewer ? plan.fewer : plan.more);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_024_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_024_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_024* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_024_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBacteriaGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_024_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_024_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_024_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_024_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_024_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_024_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimePerLevel * header->level + kGameTimeBase);
}

void MINIGAME_024_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Every bacterium drifts on, held inside its dish and bouncing off the edge it meets.
void MINIGAME_024_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_024* instance = InstanceOf(player);
  MINIGAME_024_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (int d = 0; d < kBacteriaDishes; ++d) {
    const VemoRect& rect = instance->dishes[d];
    MINIGAME_024_DISH& dish = data->dishes[d];
    for (int i = 0; i < CountOf(dish); ++i) {
      MINIGAME_PHYSICS_OBJECT* bacterium = &dish.bacteria[i];
      MINIGAME_PHYSICS_OBJECT_Process(bacterium);
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(bacterium, rect.x, rect.x + rect.width - kPlaceMargin)) {
        MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(bacterium);
      }
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(bacterium, rect.y, rect.y + rect.height - kPlaceMargin)) {
        MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(bacterium);
      }
    }
  }
}

// Any first tap on the board is an input; one on a dish is the choice.
void MINIGAME_024_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_024* instance = InstanceOf(player);
  MINIGAME_024_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->result != BACTERIA_CHOOSING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kChooseKey);
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  for (int d = 0; d < kBacteriaDishes; ++d) {
    const VemoRect& rect = instance->dishes[d];
    if (!VemoMath_TouchCheckSuccess(rect.x, rect.y, rect.width, rect.height, point[0], point[1])) continue;
    data->chosen = d;
    if (d == data->more) {
      data->result = BACTERIA_RIGHT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      MINIGAME_BASE_SOUND_Play(BACTERIA_SOUND_RIGHT);
    } else {
      data->result = BACTERIA_WRONG;
      MINIGAME_BASE_SOUND_Play(BACTERIA_SOUND_WRONG);
    }
    return;
  }
}

void MINIGAME_024_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BACTERIA_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_024* instance = InstanceOf(player);
  const MINIGAME_024_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const int phase = static_cast<int>(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() / kWriggleSeconds);
  for (const MINIGAME_024_DISH& dish : data->dishes) {
    for (int i = 0; i < CountOf(dish); ++i) {
      MINIGAME_COMMON_DrawStripFrame(player, BACTERIA_IMAGE_BACTERIUM, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&dish.bacteria[i]),
                                     MINIGAME_PHYSICS_OBJECT_GetCurrentY(&dish.bacteria[i]), (phase + i) % kWriggleFrames,
                                     kBacteriumSide, kBacteriumSide);
    }
  }
  if (data->result != BACTERIA_CHOOSING && data->chosen >= 0 && data->chosen < kBacteriaDishes) {
    const VemoRect& rect = instance->dishes[data->chosen];
    MINIGAME_COMMON_DrawImage(player, BACTERIA_IMAGE_BG + data->result, rect.x + kVerdictOffsetX, rect.y + kVerdictOffsetY);
  }
}
