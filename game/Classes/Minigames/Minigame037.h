// GAMEID 37, coin count: a few coins of 5, 10, 50, 100 and 500 lie on a grid of 6 x 3 places;
// four buttons offer four totals, and the player has one tap for the true one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kCoinCountPlaces = 18;
constexpr int kCoinCountColumns = 6;
constexpr int kCoinCountOffers = 4;  // one per button of kMinigameAnswerButtons4
constexpr int kCoinCountKinds = 5;   // 1 to 5; 0 is an empty place

enum CoinCountAnswer {
  COINCOUNT_ANSWER_NONE = 0,
  COINCOUNT_ANSWER_RIGHT = 1,
  COINCOUNT_ANSWER_WRONG = 2,
};

// The game data, 100 bytes.
struct MINIGAME_037_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t coinCount;
  std::int32_t places[kCoinCountPlaces];  // row by row: 0 empty, 1 to 5 a coin's kind
  std::int32_t total;
  std::int32_t offers[kCoinCountOffers];
};
constexpr int kCoinCountGameDataBytes = 100;
static_assert(sizeof(MINIGAME_037_GAMEDATA) == kCoinCountGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_037_GAMEDATA, places) == 8, "game data layout");
static_assert(offsetof(MINIGAME_037_GAMEDATA, total) == 80, "game data layout");
static_assert(offsetof(MINIGAME_037_GAMEDATA, offers) == 84, "game data layout");

struct MINIGAME_037 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t answer;  // CoinCountAnswer
  std::int32_t chosen;  // the button pressed, 0 to 3
};

// The value of a coin kind (1 to 5), 0 for anything else.
int MINIGAME_037_CoinValue(int kind);

// The player's instance, or null.
MINIGAME_037* MINIGAME_037_Get(int index);

// The twelve operations.
int MINIGAME_037_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_037_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_037_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_037_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_037_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_037_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_037_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_037_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_037_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_037_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_037_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// Level x 0.5 + 2.5 s (3.0 s to 5.0 s), from the level of the round's game data.
double* MINIGAME_037_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_037_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);

// A non-negative number right-aligned in a field of `width` digit cells from (x, y) on the board.
void MINIGAME_037_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int number, int width);
