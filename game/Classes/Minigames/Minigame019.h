// GAMEID 19, mole: moles pop up one after another from a 3 x 3 field of holes, each for a short
// moment; every mole must be hit before it goes down, and from level 3 a girl pops up now and
// then who must not be hit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kMoleColumns = 3;
constexpr int kMoleRows = 3;
constexpr int kMoleHoles = kMoleColumns * kMoleRows;
constexpr int kMoleCell = 80;  // points; hole h's cell is at (80 x (h mod 3), 80 x (h div 3))
constexpr int kMoleMostPopups = 10;
// A pop-up is up for this many frame durations.
constexpr int kMoleUpFrames = 8;
// What a pop-up's picture shows at a frame number: none.
constexpr int kMoleNoCell = -1;

enum MoleKind {
  MOLE_KIND_MOLE = 1,
  MOLE_KIND_GIRL = 2,
};

enum MolePopupState {
  MOLE_POPUP_WAITING = 0,
  MOLE_POPUP_UP = 1,
  MOLE_POPUP_HIT = 2,
  MOLE_POPUP_DOWN = 3,  // went down unhit
  MOLE_POPUP_CLEARED = 4,
};

enum MoleFinished {
  MOLE_PLAYING = 0,
  MOLE_ESCAPED = 2,
  MOLE_GIRL_HIT = 3,
};

// One pop-up, 40 bytes.
struct MINIGAME_019_POPUP {
  std::int32_t hole;   // 0 to 8
  std::int32_t kind;   // MoleKind
  std::int32_t state;  // MolePopupState
  std::int32_t reserved0;
  double time;           // play time it comes up; after a hit or going down, of that
  double frameDuration;  // seconds
  std::int32_t frame;    // frame number while up
  std::int32_t reserved1;
};
static_assert(sizeof(MINIGAME_019_POPUP) == 40, "pop-up layout");
static_assert(offsetof(MINIGAME_019_POPUP, time) == 16, "pop-up layout");
static_assert(offsetof(MINIGAME_019_POPUP, frameDuration) == 24, "pop-up layout");
static_assert(offsetof(MINIGAME_019_POPUP, frame) == 32, "pop-up layout");

// The game data, 416 bytes; it carries the live play state too.
struct MINIGAME_019_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t finished;  // MoleFinished
  MINIGAME_019_POPUP popups[kMoleMostPopups];
  std::int32_t count;
  std::int32_t reserved;
};
constexpr int kMoleGameDataBytes = 416;
static_assert(sizeof(MINIGAME_019_GAMEDATA) == kMoleGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_019_GAMEDATA, popups) == 8, "game data layout");
static_assert(offsetof(MINIGAME_019_GAMEDATA, count) == 408, "game data layout");

struct MINIGAME_019 {
  MINIGAME_INSTANCE_HEADER header;
};

// How a level pops up: how many, how fast, and how long the round lasts.
struct MINIGAME_019_LEVEL {
  int popups;
  double frameDuration;  // seconds
  double gameTime;       // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_019_LEVEL& MINIGAME_019_LEVEL_Get(int level);

// The cell of the pop-up's sheet shown while it is up at a frame number: it rises and sinks
// over frames 0 to 6; from frame 7 on, and for any frame outside that, kMoleNoCell.
int MINIGAME_019_UpCell(int frame);

// The player's instance, or null.
MINIGAME_019* MINIGAME_019_Get(int index);

// The twelve operations.
int MINIGAME_019_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_019_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_019_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_019_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_019_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_019_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_019_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_019_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_019_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_019_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_019_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, int(level / 2) + 3 s, from the level of the round's game data.
double* MINIGAME_019_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_019_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
