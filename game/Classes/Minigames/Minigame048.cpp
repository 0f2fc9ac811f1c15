// Fork. The fork hangs at y -30 and sweeps between x 26 and 194 at 320 points a second. A tap
// sends it down at 200 points a second; at y 10 its tines reach the table and it rises again at
// the same speed, taking with it every bean and tomato whose band lies under the tines. A
// bomb under them goes off: the round is lost and everything stops. Picking the last food item
// wins. One item on level 1 (never a bomb), up to five on level 5.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame048.h"

#include <algorithm>
#include <cstdlib>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_048* minigame_048_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The fork: sweeping at y -30 between x 26 and 194, stabbing down to y 10 and back.
constexpr double kSweepSpeed = 320.0;
constexpr double kStabSpeed = 200.0;
constexpr double kForkLeftmost = 26.0;
constexpr double kForkRightmost = 194.0;
constexpr double kForkTop = -30.0;
constexpr double kTable = 10.0;           // the fork's y when its tines reach the table
constexpr double kStabLimitLow = -200.0;  // far above: only the table stops the stab
constexpr double kRiseLimitHigh = 500.0;  // far below: only the top stops the rise
constexpr int kLeftwardsBelow = 50;       // a dice of 0 to 100 below this sweeps leftwards
constexpr int kForkStartLow = 26;
constexpr int kForkStartHigh = 194;
constexpr int kStabKey = 0;

// Items lie between x 50 and 170, kept apart by half their two widths; a layout that cannot
// place an item within ten tries is drawn again from its first item.
constexpr int kItemLeftmost = 50;
constexpr int kItemRightmost = 170;
constexpr int kPlaceTries = 10;
constexpr int kSpacingWidths[] = {18, 27, 27};  // bean, tomato, bomb
constexpr int kStabWidths[] = {17, 27, 27};

// Items per level, the bomb chance 3 x level + 9, and the limit 5.0 - (5 - level) x 0.5 s.
constexpr MINIGAME_048_LEVEL kLevels[] = {
    {1, 12, 3.0},  // level 1
    {2, 15, 3.5},  // level 2
    {3, 18, 4.0},  // level 3
    {4, 21, 4.5},  // level 4
    {5, 24, 5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: items on the table at y 175; a bomb fizzes in two frames a quarter second each, and
// a stabbed one goes off in two more before its smoke stays.
constexpr double kItemY = 175.0;
constexpr int kBombFrameWidth = 28;
constexpr int kBombFrameHeight = 34;
constexpr double kBombFramesPerSecond = 4.0;
constexpr int kBombGoingOffFirstFrame = 2;
constexpr int kBombFizzFrames = 2;
constexpr int kBombLastGoingOffStep = 3;
constexpr double kSmokeOffsetX = -15.0;
constexpr double kSmokeY = 172.0;

enum ForkImage {
  FORK_IMAGE_BEAN = 417,
  FORK_IMAGE_BG = 418,
  FORK_IMAGE_FORK = 419,
  FORK_IMAGE_TOMATO = 420,
  FORK_IMAGE_SMOKE = 421,
  FORK_IMAGE_BOMB = 422,  // strip of 28 x 34: 0 and 1 fizzing, 2 and 3 going off
};

enum ForkSound {
  FORK_SOUND_STAB = 127,
  FORK_SOUND_BOMB = 128,
};

MINIGAME_048* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_048_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_048_pointer, player);
}

MINIGAME_048_GAMEDATA* DataOf(const MINIGAME_048* instance) {
  return instance != nullptr ? static_cast<MINIGAME_048_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int Clamped(int kind) { return std::clamp(kind, static_cast<int>(FORK_ITEM_BEAN), static_cast<int>(FORK_ITEM_BOMB)); }

// Whether an item of `kind` at x lies too close to one of the first `placed` items.
bool TooClose(const MINIGAME_048_GAMEDATA* data, int placed, int kind, int x) {
  for (int i = 0; i < placed; ++i) {
    const MINIGAME_048_ITEM& other = data->items[i];
    const int apart = (kSpacingWidths[Clamped(kind)] + kSpacingWidths[Clamped(other.kind)]) / 2;
    if (std::abs(static_cast<int>(other.x) - x) < apart) return true;
  }
  return false;
}

// Lays the level's items; false when an item found no place within its tries.
bool LayItems(MINIGAME_048_GAMEDATA* data, const MINIGAME_048_LEVEL& plan, int* bombs) {
  int food = 0;
  *bombs = 0;
  for (int slot = 0; slot < plan.items; ++slot) {
    int kind = FORK_ITEM_BEAN;
    int x = 0;
    int tries = 0;
    do {
      if (tries++ == kPlaceTries) return false;
      // The dice is thrown only once there is food; a bomb never outnumbers the food.
      const bool bomb = food > 0 && plan.bombChance >= VemoRandom_GetDice100() && *bombs < food;
      kind = bomb ? FORK_ITEM_BOMB : VemoRandom_GetRandom(FORK_ITEM_BEAN, FORK_ITEM_TOMATO);
      x = VemoRandom_GetRandom(kItemLeftmost, kItemRightmost);
    } while (TooClose(data, slot, kind, x));
    MINIGAME_048_ITEM& item = data->items[slot];
    item.state = FORK_ITEM_ON_TABLE;
    item.kind = kind;
    item.x = x;
    if (kind == FORK_ITEM_BOMB) {
      ++*bombs;
    } else {
      ++food;
    }
  }
  return true;
}

void Sweep(MINIGAME_048_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->fork, data->rightwards ? kSweepSpeed : -kSweepSpeed);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->fork, 0.0);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->fork);
}

// The tines at the table: the stab takes every food item under them, and stops at a bomb.
void Stab(MINIGAME_PLAYERINFO* player, MINIGAME_048* instance, MINIGAME_048_GAMEDATA* data, double now) {
  VemoRect tines;
  MINIGAME_PHYSICS_OBJECT_SetRect(&tines, &data->fork, kForkTinesX, kForkTinesY, kForkTinesWidth, kForkTinesHeight);
  const double forkX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->fork);
  for (int i = 0; i < kForkItemSlots; ++i) {
    MINIGAME_048_ITEM& item = data->items[i];
    if (item.state != FORK_ITEM_ON_TABLE) continue;
    if (!VemoMath_CheckRectCrash(static_cast<int>(item.x), kForkItemBoxY, MINIGAME_048_ItemStabWidth(item.kind),
                                 kForkItemBoxHeight, tines.x, tines.y, tines.width, tines.height)) {
      continue;
    }
    data->stabTime = now;
    if (item.kind == FORK_ITEM_BOMB) {
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      data->forkState = FORK_STATE_BLOWN_UP;
      item.state = FORK_ITEM_BLOWN_UP;
      instance->blownUp = 1;
      MINIGAME_BASE_SOUND_Play(FORK_SOUND_BOMB);
      return;
    }
    item.state = FORK_ITEM_ON_FORK;
    item.offset = static_cast<std::int32_t>(item.x - forkX);
    if (data->pickedCount >= 0 && data->pickedCount < kForkItemSlots) data->picked[data->pickedCount] = i;
    ++data->pickedCount;
    if (data->pickedCount == data->toPick) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  }
}

}  // namespace

int MINIGAME_048_ItemStabWidth(int kind) { return kStabWidths[Clamped(kind)]; }

const MINIGAME_048_LEVEL& MINIGAME_048_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_048* MINIGAME_048_Get(int index) { return minigame_048_pointer[index]; }

int MINIGAME_048_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_048_pointer, player);
  return 0;
}

int MINIGAME_048_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_048_pointer, player);
  return 0;
}

// The sweep's direction and start, then the items. Success is left as the round start set it:
// only the last food item wins.
int MINIGAME_048_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_048* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_048_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kForkGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_048_LEVEL& plan = MINIGAME_048_LEVEL_Get(level);
  data->rightwards = VemoRandom_GetDice100() < kLeftwardsBelow ? 0 : 1;
  data->forkState = FORK_STATE_SWEEPING;
  const double startX = VemoRandom_GetRandom(kForkStartLow, kForkStartHigh);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->fork, startX, kForkTop, data->rightwards ? kSweepSpeed : -kSweepSpeed, 0.0,
                                    0.0, 0.0, 0.0);
  int bombs = 0;
  while (!LayItems(data, plan, &bombs)) {
    for (MINIGAME_048_ITEM& item : data->items) item = MINIGAME_048_ITEM{};
  }
  data->toPick = plan.items - bombs;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_048_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_048* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_048_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kForkGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_048_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_048_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_048_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_048_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_048_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_048_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_048_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_048_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_048* instance = InstanceOf(player);
  MINIGAME_048_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->blownUp) return;
  MINIGAME_PHYSICS_OBJECT* fork = &data->fork;
  MINIGAME_PHYSICS_OBJECT_Process(fork);
  switch (data->forkState) {
    case FORK_STATE_SWEEPING:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(fork, kForkLeftmost, kForkRightmost)) {
        MINIGAME_PHYSICS_OBJECT_ReverseSpeed(fork);
        data->rightwards = !data->rightwards;
      }
      break;
    case FORK_STATE_STABBING:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(fork, kStabLimitLow, kTable)) {
        MINIGAME_PHYSICS_OBJECT_SetSpeedX(fork, 0.0);
        MINIGAME_PHYSICS_OBJECT_SetSpeedY(fork, -kStabSpeed);
        MINIGAME_PHYSICS_OBJECT_Restart(fork);
        data->forkState = FORK_STATE_RISING;
        Stab(player, instance, data, PlayTime());
      }
      break;
    case FORK_STATE_RISING:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(fork, kForkTop, kRiseLimitHigh)) {
        data->forkState = FORK_STATE_SWEEPING;
        Sweep(data);
      }
      break;
    default:
      break;
  }
}

void MINIGAME_048_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_048* instance = InstanceOf(player);
  MINIGAME_048_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->blownUp || data->forkState != FORK_STATE_SWEEPING) return;  // one stab at a time
  MINIGAME_KEYMANAGER_Update(player->index, kStabKey);
  data->forkState = FORK_STATE_STABBING;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->fork, 0.0);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->fork, kStabSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->fork);
  MINIGAME_BASE_SOUND_Play(FORK_SOUND_STAB);
}

void MINIGAME_048_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, FORK_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_048_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double now = PlayTime();
  const double forkX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->fork);
  const double forkY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->fork);
  MINIGAME_COMMON_DrawImage(player, FORK_IMAGE_FORK, forkX, forkY);
  const int picked = std::clamp(static_cast<int>(data->pickedCount), 0, kForkItemSlots);
  for (int i = 0; i < picked; ++i) {
    const int index = data->picked[i];
    if (index < 0 || index >= kForkItemSlots) continue;
    const MINIGAME_048_ITEM& item = data->items[index];
    MINIGAME_COMMON_DrawImage(player, item.kind == FORK_ITEM_TOMATO ? FORK_IMAGE_TOMATO : FORK_IMAGE_BEAN,
                              forkX + item.offset, forkY + kForkTinesY);
  }
  // The bombs fizz out of step with each other: each takes the frame after the one before.
  int fizz = static_cast<int>(now * kBombFramesPerSecond);
  for (const MINIGAME_048_ITEM& item : data->items) {
    if (item.state != FORK_ITEM_ON_TABLE) continue;
    if (item.kind == FORK_ITEM_BOMB) {
      fizz = (fizz + 1) % kBombFizzFrames;
      MINIGAME_COMMON_DrawStripFrame(player, FORK_IMAGE_BOMB, item.x, kItemY, fizz, kBombFrameWidth, kBombFrameHeight);
    } else {
      MINIGAME_COMMON_DrawImage(player, item.kind == FORK_ITEM_TOMATO ? FORK_IMAGE_TOMATO : FORK_IMAGE_BEAN, item.x,
                                kItemY);
    }
  }
  for (const MINIGAME_048_ITEM& item : data->items) {
    if (item.state != FORK_ITEM_BLOWN_UP) continue;
    const int step = static_cast<int>((now - data->stabTime) * kBombFramesPerSecond);
    if (step > kBombLastGoingOffStep) {
      MINIGAME_COMMON_DrawImage(player, FORK_IMAGE_SMOKE, item.x + kSmokeOffsetX, kSmokeY);
    } else {
      MINIGAME_COMMON_DrawStripFrame(player, FORK_IMAGE_BOMB, item.x, kItemY,
                                     step % kBombFizzFrames + kBombGoingOffFirstFrame, kBombFrameWidth,
                                     kBombFrameHeight);
    }
  }
}
