// GAMEID 28, carrot: a knife slides back and forth above a carrot; each tap cuts where it
// stands. The round is won when the carrot lies in exactly the number of pieces shown; one cut
// more takes the win back for good.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kCarrotCutSlots = 20;
constexpr double kCarrotKnifeLeftmost = 37.0;  // the knife slides between these x
constexpr double kCarrotKnifeRightmost = 197.0;
constexpr double kCarrotKnifeY = 117.0;
// A cut is made under the knife's edge, 5 points right of its picture's left side; a tap whose
// 5-point test box from 4 points in meets an earlier cut makes none.
constexpr int kCarrotEdgeOffset = 5;
constexpr int kCarrotTestOffset = 4;
constexpr int kCarrotTestWidth = 5;
constexpr int kCarrotCutWidth = 3;
constexpr int kCarrotCutY = 90;
constexpr int kCarrotCutHeight = 100;
constexpr double kCarrotCutSeconds = 0.15;  // the knife is up this long after a cut

enum CarrotKnifeState {
  CARROT_KNIFE_SLIDING = 0,
  CARROT_KNIFE_CUTTING = 1,
  CARROT_KNIFE_STOPPED = 2,  // one cut too many
};

// The game data, 96 bytes.
struct MINIGAME_028_GAMEDATA {
  std::int32_t level;   // 1 to 5
  std::int32_t target;  // pieces asked for
  MINIGAME_PHYSICS_OBJECT knife;
};
constexpr int kCarrotGameDataBytes = 96;
static_assert(sizeof(MINIGAME_028_GAMEDATA) == kCarrotGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_028_GAMEDATA, target) == 4, "game data layout");
static_assert(offsetof(MINIGAME_028_GAMEDATA, knife) == 8, "game data layout");

struct MINIGAME_028 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t knifeState;  // CarrotKnifeState
  double cutStart;          // play time of the last cut
  std::int32_t pieces;      // 1 at the start, one more per cut
  VemoRect cuts[kCarrotCutSlots];  // the cuts in order, pieces - 1 of them
  MINIGAME_PHYSICS_OBJECT savedKnife;  // the knife as it slid when it cut
};

// What a level asks for: the target is `low` plus a draw of 0 to `spread` pieces.
struct MINIGAME_028_LEVEL {
  int low;
  int spread;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_028_LEVEL& MINIGAME_028_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_028* MINIGAME_028_Get(int index);

// The twelve operations.
int MINIGAME_028_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_028_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_028_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_028_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_028_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_028_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_028_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_028_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_028_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_028_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_028_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 4.0 - (5 - level) x 0.5 s: 2.0 s on level 1 to 4.0 s on level 5.
double* MINIGAME_028_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_028_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
// Draws a non-negative number right-aligned in a field of `width` digit cells at screen point
// (x, y).
void MINIGAME_028_DrawNumber(int x, int y, int number, int width);
