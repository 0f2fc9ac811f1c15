// GAMEID 18, ufo: a UFO flies to and fro across the sky past a camera finder; one tap takes the
// photo, which is good with the whole UFO in the finder's window, and spoiled (from level 3) by
// food flying wholly inside it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum UfoPhoto {
  UFO_PHOTO_NONE = 0,
  UFO_PHOTO_GOOD = 1,
  UFO_PHOTO_BAD = 2,
};

// The flying things' bodies are 40 x 31 from x 5 of their pictures; the UFO bounces between
// x 0 and 191. A body is wholly in the window between x 85 and 155.
constexpr int kUfoBodyX = 5;
constexpr int kUfoBodyWidth = 40;
constexpr int kUfoBodyHeight = 31;
constexpr double kUfoLeftmost = 0.0;
constexpr double kUfoRightmost = 191.0;
constexpr int kUfoWindowLeft = 85;
constexpr int kUfoWindowRight = 155;

// The game data, 208 bytes; it carries the live play state too.
struct MINIGAME_018_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::uint8_t reserved0[12];
  std::int32_t photo;  // UfoPhoto
  std::int32_t reserved1;
  MINIGAME_PHYSICS_OBJECT ufo;
  std::uint8_t foodPresent;
  std::uint8_t reserved2[7];
  MINIGAME_PHYSICS_OBJECT food;
};
constexpr int kUfoGameDataBytes = 208;
static_assert(sizeof(MINIGAME_018_GAMEDATA) == kUfoGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_018_GAMEDATA, photo) == 16, "game data layout");
static_assert(offsetof(MINIGAME_018_GAMEDATA, ufo) == 24, "game data layout");
static_assert(offsetof(MINIGAME_018_GAMEDATA, foodPresent) == 112, "game data layout");
static_assert(offsetof(MINIGAME_018_GAMEDATA, food) == 120, "game data layout");

struct MINIGAME_018 {
  MINIGAME_INSTANCE_HEADER header;
};

// How a level flies the UFO, whether food crosses the sky, and how long the round lasts.
struct MINIGAME_018_LEVEL {
  double speed;  // points per second, the UFO's and the food's
  bool food;
  double gameTime;  // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_018_LEVEL& MINIGAME_018_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_018* MINIGAME_018_Get(int index);

// The twelve operations.
int MINIGAME_018_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_018_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_018_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_018_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_018_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_018_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_018_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_018_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_018_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_018_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_018_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 3.0 - 0.3 x (5 - level) s, from the level of the round's game data.
double* MINIGAME_018_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_018_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);

// Whether the body of a flying thing (the UFO or the food) lies wholly inside the window.
bool MINIGAME_018_InWindow(const MINIGAME_PHYSICS_OBJECT* flier);
