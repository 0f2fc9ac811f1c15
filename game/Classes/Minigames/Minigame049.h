// GAMEID 49, scissor: rock, scissors, paper against the computer. The opponent's sign stands
// at the top; the player's own hand below keeps changing through the three signs, faster on
// higher levels, and a tap throws the sign it shows. A win wins the round, a loss loses it, a
// draw allows another throw a second later.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

// The signs: sign s beats sign (s + 1) mod 3.
enum ScissorSign {
  SCISSOR_SIGN_ROCK = 0,
  SCISSOR_SIGN_SCISSORS = 1,
  SCISSOR_SIGN_PAPER = 2,
};
constexpr int kScissorSigns = 3;

enum ScissorResult {
  SCISSOR_RESULT_NONE = 0,
  SCISSOR_RESULT_WON = 1,
  SCISSOR_RESULT_DRAW = 2,
  SCISSOR_RESULT_LOST = 3,
};

// The game data, 8 bytes.
struct MINIGAME_049_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t opponent;  // the opponent's sign, 0 to 2
};
constexpr int kScissorGameDataBytes = 8;
static_assert(sizeof(MINIGAME_049_GAMEDATA) == kScissorGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_049_GAMEDATA, opponent) == 4, "game data layout");

struct MINIGAME_049 {
  MINIGAME_INSTANCE_HEADER header;
  double drawTime;           // game-clock time of the last draw
  std::int32_t thrown;       // the sign thrown last
  std::int32_t result;       // ScissorResult
};

// What a level sets: how many times a second the player's hand changes its sign.
struct MINIGAME_049_LEVEL {
  int changesPerSecond;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_049_LEVEL& MINIGAME_049_LEVEL_Get(int level);
// The sign the hand shows at a play time on a level.
int MINIGAME_049_SignAt(int level, double playTime);
// After a draw the player may throw again once this many seconds of game clock have passed.
constexpr double kScissorDrawPause = 1.0;

// The player's instance, or null.
MINIGAME_049* MINIGAME_049_Get(int index);
// The player's sign at the present moment.
int MINIGAME_049_GetCurrentScissorType(const MINIGAME_049* instance);
// The thrown sign against the opponent's: won, draw or lost.
int MINIGAME_049_GetSuccess(const MINIGAME_049* instance);

// The operations of the table (this game needs no InitTimevalue).
int MINIGAME_049_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_049_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_049_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_049_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_049_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_049_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_049_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_049_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_049_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_049_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_049_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_049_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
