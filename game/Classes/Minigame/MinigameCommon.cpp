/*
 * Manages the game-data block behind a minigame's instance header, and places touches and drawing
 * on the player's board. A block comes about in one of two ways: GAMEDATA_Begin, filling by the
 * minigame, then GAMEDATA_End; or GAMEDATA_Copy from an existing block. Both ways end with a block
 * and a backup of the same size, allocated separately and owned by the header. The touch and
 * drawing functions get the board's position from the base's offset calls, so minigames can keep
 * board-relative coordinates whichever side the player has.
 */
#include "Minigame/MinigameCommon.h"

#include <cstring>

#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoTouch.h"

namespace {

// The caller owns the copy and releases it with std::free.
void* CopyOf(const void* source, int size) {
  void* copy = std::malloc(static_cast<std::size_t>(size));
  std::memcpy(copy, source, static_cast<std::size_t>(size));
  return copy;
}

struct BoardRect {
  int x;
  int y;
};

BoardRect BoardCorner(const MINIGAME_PLAYERINFO* player) {
  // Starts from zero because MINIGAME_BASE_GetOffset writes nothing for an unknown hand; the
  // corner is then (0, 0).
  double x = 0.0;
  double y = 0.0;
  MINIGAME_BASE_GetOffset(player, &x, &y);
  return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace

void* MINIGAME_COMMON_GAMEDATA_Begin(MINIGAME_INSTANCE_HEADER* header, int size) {
  std::free(header->gameData);
  std::free(header->backup);
  // Until GAMEDATA_End makes the new copy, the backup reads as null instead of pointing at freed
  // memory, and destroying the instance in between stays harmless.
  header->backup = nullptr;
  MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(header->player->index, 1);
  header->gameData = std::calloc(1, static_cast<std::size_t>(size));
  header->gameDataSize = size;
  return header->gameData;
}

// Call it once per GAMEDATA_Begin, after the block is filled: it copies the bytes as they stand,
// and it overwrites the backup pointer without freeing what was there.
void MINIGAME_COMMON_GAMEDATA_End(MINIGAME_INSTANCE_HEADER* header, int level) {
  header->level = level;
  header->backup = CopyOf(header->gameData, header->gameDataSize);
}

// The source must not be this header's own block or backup, since both are freed before the last
// read of the source. The level is left alone for the caller to set.
void* MINIGAME_COMMON_GAMEDATA_Copy(MINIGAME_INSTANCE_HEADER* header, const void* source, int size) {
  std::free(header->gameData);
  header->gameDataSize = size;
  MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(header->player->index, 1);
  header->gameData = CopyOf(source, size);
  std::free(header->backup);
  header->backup = CopyOf(source, size);
  return header->gameData;
}

void* MINIGAME_COMMON_GetGameData(MINIGAME_INSTANCE_HEADER* header) {
  // A player without an instance has a null header, so this getter and the ones below accept one.
  return header != nullptr ? header->gameData : nullptr;
}

std::int32_t* MINIGAME_COMMON_GetGameDataSize(MINIGAME_INSTANCE_HEADER* header) {
  return header != nullptr ? &header->gameDataSize : nullptr;
}

void* MINIGAME_COMMON_GetGameDataBackup(MINIGAME_INSTANCE_HEADER* header) {
  return header != nullptr ? header->backup : nullptr;
}

std::int32_t* MINIGAME_COMMON_GetGameLevel(MINIGAME_INSTANCE_HEADER* header) {
  return header != nullptr ? &header->level : nullptr;
}

double* MINIGAME_COMMON_SetGameTime(MINIGAME_INSTANCE_HEADER* header, double seconds) {
  if (header == nullptr) return nullptr;
  header->gameTime = seconds;
  // Points at the header's field, not the argument, so the address outlives the call.
  return &header->gameTime;
}

bool MINIGAME_COMMON_TouchJustBegan() {
  // Both tests are needed: the action must be a tap and the touch must be in its first state.
  return VemoTouch_GetAction() == VEMOTOUCH_ACTION_TAP && VemoTouch_GetState() == VEMOTOUCH_STATE_BEGAN;
}

bool MINIGAME_COMMON_TouchOnBoard(const MINIGAME_PLAYERINFO* player) {
  const BoardRect corner = BoardCorner(player);
  int point[2];
  VemoTouch_GetTouchPoint(point);
  return VemoMath_TouchCheckSuccess(corner.x, corner.y, static_cast<int>(kMinigameBoardWidth),
                                    static_cast<int>(kMinigameBoardHeight), point[0], point[1]);
}

// VemoTouch_CheckTouch is given no point, so the buttons are moved to the screen instead. On the
// right board {11, 178, 105, 54} becomes {251, 201, 105, 54}. Buttons past the eighth are left out
// and cannot be hit.
int MINIGAME_COMMON_TouchButton(const MINIGAME_PLAYERINFO* player, int count, const VemoRect* buttons) {
  const BoardRect corner = BoardCorner(player);
  constexpr int kMostButtons = 8;  // the largest answer set has four
  VemoRect placed[kMostButtons];
  const int placedCount = count < kMostButtons ? count : kMostButtons;
  for (int i = 0; i < placedCount; ++i) {
    placed[i] = {buttons[i].x + corner.x, buttons[i].y + corner.y, buttons[i].width, buttons[i].height};
  }
  return VemoTouch_CheckTouch(placedCount, placed);
}

void MINIGAME_COMMON_TouchBoardPoint(const MINIGAME_PLAYERINFO* player, int point[2]) {
  const BoardRect corner = BoardCorner(player);
  VemoTouch_GetTouchPoint(point);
  // On the left board the screen point (50, 100) becomes (50, 77); a touch off the board can give
  // negative values.
  point[0] -= corner.x;
  point[1] -= corner.y;
}

MinigameScreenPoint MINIGAME_COMMON_BoardToScreen(const MINIGAME_PLAYERINFO* player, double x, double y) {
  // x and y are this function's own copies, so converting them in place does not change the
  // caller's values.
  MINIGAME_BASE_TRANSFORM_BoardToAbsolute(player, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void MINIGAME_COMMON_DrawImage(const MINIGAME_PLAYERINFO* player, int id, double x, double y) {
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
  VemoGraphic_DrawImageID(id, at.x, at.y);
}

void MINIGAME_COMMON_DrawImageClip(const MINIGAME_PLAYERINFO* player, int id, double x, double y, float sx, float sy,
                                   float sw, float sh) {
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
  // The board offset moves the destination alone; the source rectangle stays in the picture's own
  // coordinates.
  VemoGraphic_DrawImageIDClip(id, at.x, at.y, sx, sy, sw, sh);
}

void MINIGAME_COMMON_DrawStripFrame(const MINIGAME_PLAYERINFO* player, int id, double x, double y, int frame,
                                    int width, int height) {
  // For example, frame 3 of a strip 40 wide is cut from x 120. The frame number is not checked
  // against the strip's length.
  MINIGAME_COMMON_DrawImageClip(player, id, x, y, static_cast<float>(frame * width), 0.0f, static_cast<float>(width),
                                static_cast<float>(height));
}

void MINIGAME_COMMON_DrawNumber(const MINIGAME_PLAYERINFO* player, int id, double x, double y, int value,
                                int fieldDigits, int digitWidth, int digitHeight) {
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
  // The position is cut to whole points after the board offset is added: x 10.7 on the right board
  // is 250.7 and is passed as 250.
  VemoString_DrawNumberFree(id, digitWidth, digitHeight, static_cast<int>(at.x), static_cast<int>(at.y), value,
                            fieldDigits);
}
