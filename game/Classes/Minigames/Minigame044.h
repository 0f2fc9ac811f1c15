// GAMEID 44, census: little people walk back and forth in four lanes across the board, and
// three buttons offer three numbers. The player has one choice: the number of people.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kCensusLanes = 4;
constexpr int kCensusLanePlaces = 6;  // people a lane holds at most
constexpr int kCensusLooks = 5;
constexpr int kCensusButtons = 3;

// The three answer buttons, 72 x 54 in a row.
constexpr VemoRect kCensusButtonRects[kCensusButtons] = {{7, 181, 72, 54}, {84, 181, 72, 54}, {161, 181, 72, 54}};
// A person's x stays within 0 to 228; two people of a lane start at least 15 points apart.
constexpr double kCensusLeftmost = 0.0;
constexpr double kCensusRightmost = 228.0;
constexpr int kCensusNearest = 15;

enum CensusAnswer {
  CENSUS_ANSWER_NONE = 0,
  CENSUS_ANSWER_RIGHT = 1,
  CENSUS_ANSWER_WRONG = 2,
};

// A walking person, 40 bytes.
struct MINIGAME_044_PERSON {
  std::int32_t look;  // 0 to 4
  std::int32_t reserved;
  double speed;  // points per second, negative leftwards
  double startX;
  double x;
  double startTime;  // play time
};
static_assert(sizeof(MINIGAME_044_PERSON) == 40, "person layout");
static_assert(offsetof(MINIGAME_044_PERSON, speed) == 8, "person layout");
static_assert(offsetof(MINIGAME_044_PERSON, startTime) == 32, "person layout");

// A lane, 248 bytes.
struct MINIGAME_044_LANE {
  std::int32_t count;  // 0 to 6
  std::int32_t reserved;
  MINIGAME_044_PERSON people[kCensusLanePlaces];
};
static_assert(sizeof(MINIGAME_044_LANE) == 248, "lane layout");

// The game data, 1024 bytes; it carries the walking too.
struct MINIGAME_044_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  MINIGAME_044_LANE lanes[kCensusLanes];
  std::int32_t people;       // in all
  std::int32_t rightButton;  // 0 to 2
  std::int32_t offers[kCensusButtons];
  std::int32_t reserved1;
};
constexpr int kCensusGameDataBytes = 1024;
static_assert(sizeof(MINIGAME_044_GAMEDATA) == kCensusGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_044_GAMEDATA, lanes) == 8, "game data layout");
static_assert(offsetof(MINIGAME_044_GAMEDATA, people) == 1000, "game data layout");
static_assert(offsetof(MINIGAME_044_GAMEDATA, rightButton) == 1004, "game data layout");
static_assert(offsetof(MINIGAME_044_GAMEDATA, offers) == 1008, "game data layout");

struct MINIGAME_044 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t answer;  // CensusAnswer
  std::int32_t chosen;  // the button, 0 to 2, once answered
};

// What a level sends: how many people (fewest to most) and the time to count them.
struct MINIGAME_044_LEVEL {
  int fewest;
  int most;
  double seconds;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_044_LEVEL& MINIGAME_044_LEVEL_Get(int level);

// Draws a non-negative number right-aligned in a field of `width` 25 x 32 digit cells, its
// corner at the screen point (x, y).
void MINIGAME_044_DrawNumber(int x, int y, int number, int width);

// The player's instance, or null.
MINIGAME_044* MINIGAME_044_Get(int index);

// The twelve operations.
int MINIGAME_044_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_044_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_044_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_044_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_044_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_044_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_044_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_044_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_044_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_044_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_044_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 5.0 - (5 - level) x 0.5 s, from the level of the round's game data.
double* MINIGAME_044_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_044_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
