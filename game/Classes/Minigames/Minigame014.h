// GAMEID 14, coin: a coin slides to and fro along the top of the board; one tap drops it onto a
// box below, and only a coin that meets the box at its narrow slot drops in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum CoinState {
  COIN_SLIDING = 0,
  COIN_FALLING = 1,
  COIN_IN_SLOT = 2,
  COIN_BOUNCED = 3,  // off the box's rim
};

// The coin is 65 x 29 and slides between x 0 and 175; the box's top and its slot, in board
// points.
constexpr int kCoinWidth = 65;
constexpr int kCoinHeight = 29;
constexpr double kCoinLeftmost = 0.0;
constexpr double kCoinRightmost = 175.0;
constexpr VemoRect kCoinBox = {90, 123, 65, 29};
constexpr VemoRect kCoinSlot = {120, 123, 5, 29};

// The game data, 112 bytes; it carries the live play state too.
struct MINIGAME_014_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t state;  // CoinState
  std::int32_t reserved1;
  MINIGAME_PHYSICS_OBJECT coin;
  double bounceTime;  // play time the coin hit the rim
};
constexpr int kCoinGameDataBytes = 112;
static_assert(sizeof(MINIGAME_014_GAMEDATA) == kCoinGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_014_GAMEDATA, state) == 8, "game data layout");
static_assert(offsetof(MINIGAME_014_GAMEDATA, coin) == 16, "game data layout");
static_assert(offsetof(MINIGAME_014_GAMEDATA, bounceTime) == 104, "game data layout");

struct MINIGAME_014 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t missSoundPlayed;
};

// How a level slides the coin, and how long the round lasts.
struct MINIGAME_014_LEVEL {
  double speed;     // points per second
  double gameTime;  // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_014_LEVEL& MINIGAME_014_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_014* MINIGAME_014_Get(int index);

// The twelve operations.
int MINIGAME_014_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_014_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_014_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_014_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_014_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_014_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_014_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_014_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_014_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_014_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_014_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 3.0 - 0.3 x (5 - level) s, from the level of the round's game data.
double* MINIGAME_014_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_014_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
