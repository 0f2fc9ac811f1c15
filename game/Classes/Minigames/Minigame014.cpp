// Coin. A coin slides left and right along the top of the board, bouncing at the ends; a tap
// drops it straight down at 300 points per second onto a box with a narrow slot. Meeting the
// box at the slot, it drops in and the round is won; meeting the box beside the slot, it
// bounces off the rim; missing the box, it falls to the floor. Faster coins get longer rounds.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame014.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_014* minigame_014_pointer[kMinigamePlayers] = {nullptr, nullptr};

// One row per level: the slide 90 x level + 135 points per second, the limit
// 3.0 - 0.3 x (5 - level) s.
constexpr MINIGAME_014_LEVEL kLevels[] = {
    {225.0, 1.8},  // level 1
    {315.0, 2.1},  // level 2
    {405.0, 2.4},  // level 3
    {495.0, 2.7},  // level 4
    {585.0, 3.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr double kSlideY = 40.0;
constexpr int kStartLeftmost = 0;
constexpr int kStartRightmost = 175;
constexpr double kFallSpeed = 300.0;
constexpr double kInSlotY = 119.0;   // the coin half sunk in the slot
constexpr double kFloorY = 225.0;    // a coin that misses the box lies here
constexpr double kBounceFirstSeconds = 0.2;  // the bounce's first picture, then its second

constexpr int kDropKey = 0;

enum CoinImage {
  COIN_IMAGE_BG = 200,  // with the box
  COIN_IMAGE_COIN = 201,
  COIN_IMAGE_BOUNCE_1 = 202,  // over the board, the first 0.2 s
  COIN_IMAGE_BOUNCE_2 = 203,
};

enum CoinSound {
  COIN_SOUND_IN_SLOT = 40,
  COIN_SOUND_FLOOR = 41,
  COIN_SOUND_RIM = 42,
};

MINIGAME_014* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_014_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_014_pointer, player);
}

MINIGAME_014_GAMEDATA* DataOf(const MINIGAME_014* instance) {
  return instance != nullptr ? static_cast<MINIGAME_014_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

bool Overlaps(const VemoRect& a, const VemoRect& b) {
  return VemoMath_CheckRectCrash(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

void Slide(MINIGAME_014_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_Process(&data->coin);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->coin, kCoinLeftmost, kCoinRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->coin);
  }
}

// The coin is judged in the first frame it touches the box's top: in at the slot, off the rim
// beside it. A coin that never touches it falls on to the floor.
void Fall(MINIGAME_PLAYERINFO* player, MINIGAME_014* instance, MINIGAME_014_GAMEDATA* data) {
  VemoRect coin;
  MINIGAME_PHYSICS_OBJECT_SetRect(&coin, &data->coin, 0.0, 0.0, kCoinWidth, kCoinHeight);
  if (Overlaps(coin, kCoinBox)) {
    if (Overlaps(coin, kCoinSlot)) {
      data->state = COIN_IN_SLOT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      MINIGAME_PHYSICS_OBJECT_SetCurrentY(&data->coin, kInSlotY);
      MINIGAME_BASE_SOUND_Play(COIN_SOUND_IN_SLOT);
    } else {
      data->state = COIN_BOUNCED;
      data->bounceTime = PlayTime();
      MINIGAME_BASE_SOUND_Play(COIN_SOUND_RIM);
    }
    return;
  }
  MINIGAME_PHYSICS_OBJECT_Process(&data->coin);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->coin, 0.0, kFloorY) && !instance->missSoundPlayed) {
    instance->missSoundPlayed = 1;
    MINIGAME_BASE_SOUND_Play(COIN_SOUND_FLOOR);
  }
}

}  // namespace

const MINIGAME_014_LEVEL& MINIGAME_014_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_014* MINIGAME_014_Get(int index) { return minigame_014_pointer[index]; }

int MINIGAME_014_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_014_pointer, player);
  return 0;
}

int MINIGAME_014_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_014_pointer, player);
  return 0;
}

// The coin starts sliding rightwards from a random x. Success is left as the round start set
// it: only the slot wins.
int MINIGAME_014_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_014* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_014_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCoinGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const double x = VemoRandom_GetRandom(kStartLeftmost, kStartRightmost);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->coin, x, kSlideY, MINIGAME_014_LEVEL_Get(level).speed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->coin, 1);  // mirrored at the ends
  data->state = COIN_SLIDING;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_014_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_014_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_014* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_014_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCoinGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_014_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_014_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_014_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_014_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_014_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_014_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_014_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_014_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_014_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_014* instance = InstanceOf(player);
  MINIGAME_014_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (data->state == COIN_SLIDING) {
    Slide(data);
  } else if (data->state == COIN_FALLING) {
    Fall(player, instance, data);
  }
}

// A tap drops the sliding coin straight down from where it is.
void MINIGAME_014_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_014_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state != COIN_SLIDING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kDropKey);
  data->state = COIN_FALLING;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->coin, 0.0);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->coin, kFallSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->coin);
}

void MINIGAME_014_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, COIN_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_014_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  if (data->state == COIN_BOUNCED) {
    const bool first = MINIGAME_TIMEMANAGER_GetInterval(data->bounceTime) < kBounceFirstSeconds;
    MINIGAME_COMMON_DrawImage(player, first ? COIN_IMAGE_BOUNCE_1 : COIN_IMAGE_BOUNCE_2, 0.0, 0.0);
    return;
  }
  MINIGAME_COMMON_DrawImage(player, COIN_IMAGE_COIN, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->coin),
                            MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->coin));
}
