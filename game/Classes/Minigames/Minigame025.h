// GAMEID 25, bank: ten times in the round one of the bank's three doors opens on a robber, a
// customer, a customer who turns into a robber, or nobody. A tap shoots into a door: every robber
// must be shot before he fires, and no customer may be shot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kBankVisitors = 10;
constexpr int kBankDoors = 3;

// The doors, in board points: door d's opening is 64 x 115 at (21 + 74 d, 90).
constexpr VemoRect kBankDoorRects[kBankDoors] = {{21, 90, 64, 115}, {95, 90, 64, 115}, {169, 90, 64, 115}};

enum BankVisitorKind {
  BANK_ROBBER = 0,
  BANK_CUSTOMER = 1,
  BANK_DISGUISED = 2,  // a customer for two frames, then a robber
  BANK_NOBODY = 3,     // the door stays shut
};
constexpr int kBankKinds = 4;

enum BankVisitorState {
  BANK_NOT_YET = 0,
  BANK_AT_DOOR = 1,
  BANK_GONE = 2,
  BANK_FIRED = 3,
  BANK_SHOT = 4,
};

enum BankFinished {
  BANK_PLAYING = 0,
  BANK_CUSTOMER_SHOT = 1,
  BANK_ROBBER_FIRED = 2,
};

// One visit, 32 bytes.
struct MINIGAME_025_VISITOR {
  std::int32_t state;  // BankVisitorState
  std::int32_t door;   // 0 to 2
  std::int32_t kind;   // BankVisitorKind
  std::int32_t reserved0;
  double time;  // play time of the arrival; of the shot once a robber is shot
  std::int32_t frame;
  std::int32_t reserved1;
};
static_assert(sizeof(MINIGAME_025_VISITOR) == 32, "visitor layout");
static_assert(offsetof(MINIGAME_025_VISITOR, time) == 16, "visitor layout");
static_assert(offsetof(MINIGAME_025_VISITOR, frame) == 24, "visitor layout");

// The game data, 336 bytes; the visits play inside it, so each player's copy runs on its own.
struct MINIGAME_025_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t finished;  // BankFinished
  MINIGAME_025_VISITOR visitors[kBankVisitors];
  double frameSeconds;  // how long a visitor's frame lasts
};
constexpr int kBankGameDataBytes = 336;
static_assert(sizeof(MINIGAME_025_GAMEDATA) == kBankGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_025_GAMEDATA, visitors) == 8, "game data layout");
static_assert(offsetof(MINIGAME_025_GAMEDATA, frameSeconds) == 328, "game data layout");

struct MINIGAME_025 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level brings: the length of a visitor's frame.
struct MINIGAME_025_LEVEL {
  double frameSeconds;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_025_LEVEL& MINIGAME_025_LEVEL_Get(int level);

// The frames a visitor of the kind stays at the door (0 for an unknown kind).
int MINIGAME_025_StayFrames(int kind);
// The frame in which a visitor of the kind fires, or -1 for one who never does.
int MINIGAME_025_FiringFrame(int kind);
// Whether a visitor of the kind may be shot in the frame: a robber before he fires, a disguised
// robber once he shows himself and before he fires.
bool MINIGAME_025_MayBeShot(int kind, int frame);

// The player's instance, or null.
MINIGAME_025* MINIGAME_025_Get(int index);

// The twelve operations.
int MINIGAME_025_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_025_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_025_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_025_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_025_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_025_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_025_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_025_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_025_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_025_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_025_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_025_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_025_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
