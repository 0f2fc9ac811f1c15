// Scissor. The opponent's sign is drawn with the round; the player's hand cycles rock,
// scissors, paper level + 1 times a second from the start of play. A tap throws the sign on
// show: a win sets success, a loss ends the round without it, a draw shows the thrown sign for
// a second before the hand cycles again and another throw is taken. The round lasts 3 s.
//
// The hand's sign follows the play time (seconds since PLAY began); the pause after a draw is
// measured on the game clock. Everything is placed in board points and drawn through the
// board's offset.
#include "Minigames/Minigame049.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTime.h"

namespace {

MINIGAME_049* minigame_049_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level
constexpr int kThrowKey = 0;

// The hand changes level + 1 times a second.
constexpr MINIGAME_049_LEVEL kLevels[] = {
    {2},  // level 1
    {3},  // level 2
    {4},  // level 3
    {5},  // level 4
    {6},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Signs are 82 x 82 frames side by side; the opponent's at the top, the player's below it,
// and the result's mark over the player's hand.
constexpr int kSignSize = 82;
constexpr double kSignX = 80.0;
constexpr double kOpponentY = 6.0;
constexpr double kPlayerY = 132.0;
constexpr double kMarkX = 70.0;
constexpr double kMarkY = 152.0;

enum ScissorImage {
  SCISSOR_IMAGE_FAIL = 316,
  SCISSOR_IMAGE_SUCCESS = 318,
  SCISSOR_IMAGE_BG = 423,
  SCISSOR_IMAGE_OPPONENT = 424,
  SCISSOR_IMAGE_PLAYER = 426,
};

enum ScissorSound {
  SCISSOR_SOUND_WON = 129,
  SCISSOR_SOUND_DRAW = 130,
  SCISSOR_SOUND_LOST = 131,
};

MINIGAME_049* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_049_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_049_pointer, player);
}

const MINIGAME_049_GAMEDATA* DataOf(const MINIGAME_049* instance) {
  return instance != nullptr ? static_cast<const MINIGAME_049_GAMEDATA*>(instance->header.gameData) : nullptr;
}

// Whether the hand cycles (and may be thrown): before any throw, and a second after a draw.
bool HandFree(const MINIGAME_049* instance) {
  if (instance->result == SCISSOR_RESULT_NONE) return true;
  return instance->result == SCISSOR_RESULT_DRAW && VemoTime_GetCurrentTime() - instance->drawTime >= kScissorDrawPause;
}

}  // namespace

const MINIGAME_049_LEVEL& MINIGAME_049_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

int MINIGAME_049_SignAt(int level, double playTime) {
  const double period = 1.0 / MINIGAME_049_LEVEL_Get(level).changesPerSecond;
  return static_cast<int>(playTime / period) % kScissorSigns;
}

MINIGAME_049* MINIGAME_049_Get(int index) { return minigame_049_pointer[index]; }

int MINIGAME_049_GetCurrentScissorType(const MINIGAME_049* instance) {
  return MINIGAME_049_SignAt(instance->header.level, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
}

int MINIGAME_049_GetSuccess(const MINIGAME_049* instance) {
  const MINIGAME_049_GAMEDATA* data = DataOf(instance);
  const int opponent = data != nullptr ? data->opponent : 0;
  if ((instance->thrown + 1) % kScissorSigns == opponent) return SCISSOR_RESULT_WON;
  if (instance->thrown == opponent) return SCISSOR_RESULT_DRAW;
  return SCISSOR_RESULT_LOST;
}

int MINIGAME_049_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_049_pointer, player);
  return 0;
}

int MINIGAME_049_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_049_pointer, player);
  return 0;
}

int MINIGAME_049_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_049* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_049_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kScissorGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->opponent = VemoRandom_GetRandom(SCISSOR_SIGN_ROCK, SCISSOR_SIGN_PAPER);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_049_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_049* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_049_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kScissorGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_049_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_049_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_049_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_049_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_049_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

// Nothing moves but the hand, whose sign follows the clock.
void MINIGAME_049_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_049_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_049* instance = InstanceOf(player);
  if (DataOf(instance) == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (!HandFree(instance)) return;
  instance->thrown = MINIGAME_049_GetCurrentScissorType(instance);
  MINIGAME_KEYMANAGER_Update(player->index, kThrowKey);
  instance->result = MINIGAME_049_GetSuccess(instance);
  switch (instance->result) {
    case SCISSOR_RESULT_WON:
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      MINIGAME_BASE_SOUND_Play(SCISSOR_SOUND_WON);
      break;
    case SCISSOR_RESULT_DRAW:
      instance->drawTime = VemoTime_GetCurrentTime();
      MINIGAME_BASE_SOUND_Play(SCISSOR_SOUND_DRAW);
      break;
    default:
      MINIGAME_BASE_SOUND_Play(SCISSOR_SOUND_LOST);
      break;
  }
}

void MINIGAME_049_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SCISSOR_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_049* instance = InstanceOf(player);
  const MINIGAME_049_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  MINIGAME_COMMON_DrawStripFrame(player, SCISSOR_IMAGE_OPPONENT, kSignX, kOpponentY, data->opponent, kSignSize, kSignSize);
  const int shown = HandFree(instance) ? MINIGAME_049_GetCurrentScissorType(instance) : instance->thrown;
  MINIGAME_COMMON_DrawStripFrame(player, SCISSOR_IMAGE_PLAYER, kSignX, kPlayerY, shown, kSignSize, kSignSize);
  if (instance->result == SCISSOR_RESULT_WON) MINIGAME_COMMON_DrawImage(player, SCISSOR_IMAGE_SUCCESS, kMarkX, kMarkY);
  if (instance->result == SCISSOR_RESULT_LOST) MINIGAME_COMMON_DrawImage(player, SCISSOR_IMAGE_FAIL, kMarkX, kMarkY);
}
