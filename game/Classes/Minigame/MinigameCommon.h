// What every minigame file shares: the members its instance begins with, the handling of the
// instance and of the game-data block, the answer buttons, the board tests and drawing at
// board points.
//
// A minigame keeps a static array of two instance pointers indexed by player index. Its
// Initialize allocates the instance zero-filled, Finalize frees it (and tolerates a missing
// one). Its game data is one flat block without pointers, so that the second player's copy is
// a byte copy that plays exactly like the first. Random numbers are drawn in GenerateGameData,
// in the order the game's rules give, and the level is read there once.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "Minigame/MinigameBase.h"
#include "Vemo/VemoMath.h"

// The members every instance begins with, in this order, followed by the minigame's own.
struct MINIGAME_INSTANCE_HEADER {
  MINIGAME_PLAYERINFO* player;  // the owning player record
  void* gameData;               // the block, owned
  void* backup;                 // a copy made whenever a block is generated or received, owned
  std::int32_t gameDataSize;    // bytes
  std::int32_t level;           // taken from the block
  double gameTime;              // the time limit, last computed by GetGameTime
};

// A new zero-filled instance for the player, stored in its slot (an old one is finalized first).
template <typename Instance>
Instance* MINIGAME_COMMON_InstanceCreate(Instance* (&slots)[kMinigamePlayers], MINIGAME_PLAYERINFO* player);
// The header of the player's instance, or null without one.
template <typename Instance>
MINIGAME_INSTANCE_HEADER* MINIGAME_COMMON_HeaderOf(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player);
// Frees the block, the backup and the instance, and clears the slot; nothing without one.
template <typename Instance>
void MINIGAME_COMMON_InstanceDestroy(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player);
// The player's instance, or null.
template <typename Instance>
Instance* MINIGAME_COMMON_InstanceOf(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player);

// The first steps of GenerateGameData: the old block and backup are freed, the player's
// ready-gamedata flag set, and a zero-filled block of `size` bytes becomes the game data.
// Returns the new block.
void* MINIGAME_COMMON_GAMEDATA_Begin(MINIGAME_INSTANCE_HEADER* header, int size);
// The last steps: the level is kept and the backup copy made.
void MINIGAME_COMMON_GAMEDATA_End(MINIGAME_INSTANCE_HEADER* header, int level);
// SetGameData: the block becomes a copy of `source` (size bytes), with a second copy as the
// backup; the ready-gamedata flag is set. The caller then takes the level from the copy.
void* MINIGAME_COMMON_GAMEDATA_Copy(MINIGAME_INSTANCE_HEADER* header, const void* source, int size);

// Slots 7 to 11 over an instance's header (from MINIGAME_COMMON_HeaderOf): the block, the
// address of its size, the backup, the address of the level; each null without an instance.
void* MINIGAME_COMMON_GetGameData(MINIGAME_INSTANCE_HEADER* header);
std::int32_t* MINIGAME_COMMON_GetGameDataSize(MINIGAME_INSTANCE_HEADER* header);
void* MINIGAME_COMMON_GetGameDataBackup(MINIGAME_INSTANCE_HEADER* header);
std::int32_t* MINIGAME_COMMON_GetGameLevel(MINIGAME_INSTANCE_HEADER* header);
// Stores the time limit and returns its address; null without an instance.
double* MINIGAME_COMMON_SetGameTime(MINIGAME_INSTANCE_HEADER* header, double seconds);

// Answer buttons, relative to the board's top-left corner.
constexpr VemoRect kMinigameAnswerButtons2[2] = {{11, 178, 105, 54}, {124, 178, 105, 54}};
constexpr VemoRect kMinigameAnswerButtons3[3] = {{7, 178, 73, 54}, {83, 178, 73, 54}, {159, 178, 73, 54}};
constexpr VemoRect kMinigameAnswerButtons4[4] = {
    {11, 122, 105, 54}, {124, 122, 105, 54}, {11, 178, 105, 54}, {124, 178, 105, 54}};

// A touch that has just begun (a tap, in its first event).
bool MINIGAME_COMMON_TouchJustBegan();
// Whether the point where the touch began lies on the player's board.
bool MINIGAME_COMMON_TouchOnBoard(const MINIGAME_PLAYERINFO* player);
// The index of the board-relative button holding the point where the touch began, or -1.
int MINIGAME_COMMON_TouchButton(const MINIGAME_PLAYERINFO* player, int count, const VemoRect* buttons);
// The point where the touch began, relative to the player's board.
void MINIGAME_COMMON_TouchBoardPoint(const MINIGAME_PLAYERINFO* player, int point[2]);
// A board point in screen coordinates, as floats for drawing.
struct MinigameScreenPoint {
  float x;
  float y;
};
MinigameScreenPoint MINIGAME_COMMON_BoardToScreen(const MINIGAME_PLAYERINFO* player, double x, double y);

// Drawing at board points: a whole picture, a source rectangle of it, or one frame of a strip of
// equal frames laid side by side from x 0 (frame f's source is (f * width, 0, width, height)).
void MINIGAME_COMMON_DrawImage(const MINIGAME_PLAYERINFO* player, int id, double x, double y);
void MINIGAME_COMMON_DrawImageClip(const MINIGAME_PLAYERINFO* player, int id, double x, double y, float sx, float sy,
                                   float sw, float sh);
// A whole number from a digit strip (digits 0 to 9 side by side, each digitWidth x digitHeight),
// right-aligned in a field of fieldDigits cells from the board point (x, y), without leading
// zeros; 0 or less draws a single 0.
void MINIGAME_COMMON_DrawNumber(const MINIGAME_PLAYERINFO* player, int id, double x, double y, int value,
                                int fieldDigits, int digitWidth, int digitHeight);
void MINIGAME_COMMON_DrawStripFrame(const MINIGAME_PLAYERINFO* player, int id, double x, double y, int frame,
                                    int width, int height);

// Template definitions.
template <typename Instance>
Instance* MINIGAME_COMMON_InstanceOf(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player) {
  return slots[player->index];
}

template <typename Instance>
MINIGAME_INSTANCE_HEADER* MINIGAME_COMMON_HeaderOf(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player) {
  Instance* instance = slots[player->index];
  return instance != nullptr ? &instance->header : nullptr;
}

template <typename Instance>
void MINIGAME_COMMON_InstanceDestroy(Instance* (&slots)[kMinigamePlayers], const MINIGAME_PLAYERINFO* player) {
  Instance*& slot = slots[player->index];
  if (slot == nullptr) return;
  std::free(slot->header.gameData);
  std::free(slot->header.backup);
  std::free(slot);
  slot = nullptr;
}

template <typename Instance>
Instance* MINIGAME_COMMON_InstanceCreate(Instance* (&slots)[kMinigamePlayers], MINIGAME_PLAYERINFO* player) {
  static_assert(std::is_trivially_copyable<Instance>::value, "an instance is a plain zero-filled record");
  static_assert(std::is_standard_layout<Instance>::value, "an instance begins with its header");
  MINIGAME_COMMON_InstanceDestroy(slots, player);
  auto* instance = static_cast<Instance*>(std::calloc(1, sizeof(Instance)));
  instance->header.player = player;
  slots[player->index] = instance;
  return instance;
}
