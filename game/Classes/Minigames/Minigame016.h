// GAMEID 16, daruma: a tower of red, yellow and blue blocks; each press of the lowest block's
// colour knocks it out sideways and the tower drops by one. The whole tower wins; the first
// wrong colour loses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum DarumaColour {
  DARUMA_RED = 0,
  DARUMA_YELLOW = 1,
  DARUMA_BLUE = 2,
};
constexpr int kDarumaColours = 3;  // one button each, kMinigameAnswerButtons3 in this order
constexpr int kDarumaMostBlocks = 10;

enum DarumaFinished {
  DARUMA_PLAYING = 0,
  DARUMA_CLEARED = 1,
  DARUMA_WRONG = 2,
};

// A knocked-out block flying off, 16 bytes.
struct MINIGAME_016_FLYING {
  std::uint8_t active;
  std::uint8_t reserved[3];
  std::int32_t colour;
  float startTime;          // play time
  std::int32_t rightwards;  // 1 to the right, 0 to the left
};
static_assert(sizeof(MINIGAME_016_FLYING) == 16, "flying layout");
static_assert(offsetof(MINIGAME_016_FLYING, colour) == 4, "flying layout");
static_assert(offsetof(MINIGAME_016_FLYING, startTime) == 8, "flying layout");
static_assert(offsetof(MINIGAME_016_FLYING, rightwards) == 12, "flying layout");

// The game data, 216 bytes; it carries the live play state too.
struct MINIGAME_016_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t finished;  // DarumaFinished
  std::int32_t colours[kDarumaMostBlocks];  // lowest first
  std::int32_t count;
  std::int32_t knocked;  // blocks knocked out, from the bottom
  MINIGAME_016_FLYING flying[kDarumaMostBlocks];
};
constexpr int kDarumaGameDataBytes = 216;
static_assert(sizeof(MINIGAME_016_GAMEDATA) == kDarumaGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_016_GAMEDATA, colours) == 8, "game data layout");
static_assert(offsetof(MINIGAME_016_GAMEDATA, count) == 48, "game data layout");
static_assert(offsetof(MINIGAME_016_GAMEDATA, knocked) == 52, "game data layout");
static_assert(offsetof(MINIGAME_016_GAMEDATA, flying) == 56, "game data layout");

struct MINIGAME_016 {
  MINIGAME_INSTANCE_HEADER header;
};

// How tall a level's tower is, and how long the round lasts.
struct MINIGAME_016_LEVEL {
  int blocks;
  double gameTime;  // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_016_LEVEL& MINIGAME_016_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_016* MINIGAME_016_Get(int index);

// The twelve operations.
int MINIGAME_016_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_016_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_016_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_016_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_016_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_016_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_016_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_016_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_016_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_016_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_016_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 0.5 x level + 2.0 s, from the level of the round's game data.
double* MINIGAME_016_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_016_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
