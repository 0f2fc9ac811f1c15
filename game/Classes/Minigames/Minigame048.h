// GAMEID 48, fork: a big fork sweeps from side to side above a table of beans and tomatoes, and
// on higher levels bombs. A tap stabs it straight down; whatever food lies under its tines
// stays on it. Picking every bean and tomato wins; stabbing a bomb loses at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kForkItemSlots = 5;

enum ForkState {
  FORK_STATE_SWEEPING = 0,
  FORK_STATE_STABBING = 1,
  FORK_STATE_RISING = 2,
  FORK_STATE_BLOWN_UP = 3,
};

enum ForkItemState {
  FORK_ITEM_NONE = 0,
  FORK_ITEM_ON_TABLE = 1,
  FORK_ITEM_ON_FORK = 2,
  FORK_ITEM_BLOWN_UP = 3,
};

enum ForkItemKind {
  FORK_ITEM_BEAN = 0,
  FORK_ITEM_TOMATO = 1,
  FORK_ITEM_BOMB = 2,
};

// One item, 24 bytes.
struct MINIGAME_048_ITEM {
  std::int32_t state;  // ForkItemState
  std::int32_t kind;   // ForkItemKind
  double x;            // left edge on the table
  std::int32_t offset;  // x on the fork, from the fork's x
  std::int32_t reserved;
};
static_assert(sizeof(MINIGAME_048_ITEM) == 24, "item layout");
static_assert(offsetof(MINIGAME_048_ITEM, x) == 8, "item layout");
static_assert(offsetof(MINIGAME_048_ITEM, offset) == 16, "item layout");

// The game data, 264 bytes; it carries the live play state too.
struct MINIGAME_048_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t forkState;   // ForkState
  std::int32_t rightwards;  // the sweep's direction: 1 rightwards, 0 leftwards
  MINIGAME_PHYSICS_OBJECT fork;
  std::int32_t picked[kForkItemSlots];  // item indices in the order they were picked
  std::int32_t pickedCount;
  std::int32_t toPick;  // the beans and tomatoes on the table
  std::int32_t reserved1;
  MINIGAME_048_ITEM items[kForkItemSlots];
  double stabTime;  // play time of the last stab that hit something
};
constexpr int kForkGameDataBytes = 264;
static_assert(sizeof(MINIGAME_048_GAMEDATA) == kForkGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, forkState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, rightwards) == 12, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, fork) == 16, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, picked) == 104, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, pickedCount) == 124, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, toPick) == 128, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, items) == 136, "game data layout");
static_assert(offsetof(MINIGAME_048_GAMEDATA, stabTime) == 256, "game data layout");

struct MINIGAME_048 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t blownUp;  // 1 once a bomb was stabbed: everything stops
};

// Where the fork's tines meet the table, from the fork's position, and the band an item
// is stabbed in.
constexpr double kForkTinesX = 2.0;
constexpr double kForkTinesY = 165.0;
constexpr int kForkTinesWidth = 20;
constexpr int kForkTinesHeight = 28;
constexpr int kForkItemBoxY = 125;
constexpr int kForkItemBoxHeight = 80;
// An item's width in the stab test.
int MINIGAME_048_ItemStabWidth(int kind);

// What a level sets: the items on the table, the chance of a bomb (against a dice of 0 to
// 100), the time limit.
struct MINIGAME_048_LEVEL {
  int items;
  int bombChance;
  double gameTime;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_048_LEVEL& MINIGAME_048_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_048* MINIGAME_048_Get(int index);

// The twelve operations.
int MINIGAME_048_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_048_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_048_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_048_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_048_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_048_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_048_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_048_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_048_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_048_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_048_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 5.0 - (5 - level) x 0.5 s, from the level of the round's game data.
double* MINIGAME_048_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_048_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
