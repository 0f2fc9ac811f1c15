// Dice. Three dice roll at the top of the board for half a second per level; when they stop, a
// number shows below them: the dice's sum about half the time, otherwise a number 1 to 3 away
// from it. The player presses "right" if it is the sum and "wrong" if not; only the first
// answer, given after the dice have stopped, counts. The round lasts 5 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame017.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_017* minigame_017_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// One row per level: the dice roll 0.5 x level seconds.
constexpr MINIGAME_017_LEVEL kLevels[] = {
    {0.5},  // level 1
    {1.0},  // level 2
    {1.5},  // level 3
    {2.0},  // level 4
    {2.5},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The number shown: a draw of 0 to 100 at or above 50 shows the sum; otherwise the sum moved up
// (a draw of 0 to 50 above 24) or down by 1 to 3, drawn again until it lies from 3 to 36.
constexpr int kShowSumFrom = 50;
constexpr int kUpwardsAbove = 24;
constexpr int kFarthestOff = 3;
constexpr int kLowestNumber = 3;
constexpr int kHighestNumber = 36;

// Drawing: dice 82 points apart from (0, 23); a rolling die shows one of five frames, ten a
// second; the number two digits wide at (98, 124); the verdict at (87, 106).
constexpr double kDiceSpacing = 82.0;
constexpr double kDiceY = 23.0;
constexpr int kRollFrames = 5;
constexpr double kRollFrameSeconds = 0.1;
constexpr double kNumberX = 98.0;
constexpr double kNumberY = 124.0;
constexpr int kNumberWidth = 2;
constexpr int kDigitWidth = 22;
constexpr int kDigitHeight = 28;
constexpr double kVerdictX = 87.0;
constexpr double kVerdictY = 106.0;

constexpr int kAnswerKey = 0;
constexpr int kButtonCount = 2;

enum DiceImage {
  DICE_IMAGE_ROLLING = 216,  // frames 216 to 220
  DICE_IMAGE_BG = 221,       // with the two buttons; face v is image 221 + v
  DICE_IMAGE_WRONG = 228,
  DICE_IMAGE_DIGITS = 229,
  DICE_IMAGE_CORRECT = 230,
};

enum DiceSound {
  DICE_SOUND_ROLL = 48,
  DICE_SOUND_CORRECT = 49,
  DICE_SOUND_WRONG = 50,
};

MINIGAME_017* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_017_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_017_pointer, player);
}

MINIGAME_017_GAMEDATA* DataOf(const MINIGAME_017* instance) {
  return instance != nullptr ? static_cast<MINIGAME_017_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int ShownNumber(int sum) {
  if (VemoRandom_GetRandom(0, 100) >= kShowSumFrom) return sum;
  int number = sum;
  do {
    if (VemoRandom_GetRandom(0, 50) > kUpwardsAbove) {
      number = sum + VemoRandom_GetRandom(1, kFarthestOff);
    } else {
      number = sum - VemoRandom_GetRandom(1, kFarthestOff);
    }
  } while (number == sum || number < kLowestNumber || number > kHighestNumber);
  return number;
}

}  // namespace

const MINIGAME_017_LEVEL& MINIGAME_017_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_017* MINIGAME_017_Get(int index) { return minigame_017_pointer[index]; }

int MINIGAME_017_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_017_pointer, player);
  return 0;
}

int MINIGAME_017_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_017_pointer, player);
  return 0;
}

// Each die's value and where its rolling starts, then the number. Success is left as the round
// start set it: only a right answer wins.
int MINIGAME_017_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_017* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_017_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kDiceGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  for (int k = 0; k < kDiceCount; ++k) {
    data->dice[k] = VemoRandom_GetRandom(1, 6);
    data->rollOffsets[k] = VemoRandom_GetRandom(0, 5);
    data->sum += data->dice[k];
  }
  data->number = ShownNumber(data->sum);
  data->rollTime = MINIGAME_017_LEVEL_Get(level).rollTime;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_017_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_017_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_017* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_017_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kDiceGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_017_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_017_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_017_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_017_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_017_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_017_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_017_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The rattle as the roll begins; the dice stop at the rolling time.
void MINIGAME_017_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_017* instance = InstanceOf(player);
  MINIGAME_017_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!instance->rollingSoundPlayed) {
    instance->rollingSoundPlayed = 1;
    MINIGAME_BASE_SOUND_Play(DICE_SOUND_ROLL);
  }
  if (data->phase == DICE_ROLLING && PlayTime() >= data->rollTime) data->phase = DICE_WAITING;
}

// The first answer after the dice have stopped is the verdict.
void MINIGAME_017_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_017_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->phase != DICE_WAITING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  const int button = MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons2);
  if (button < 0) return;
  const bool isSum = data->number == data->sum;
  if ((button == DICE_BUTTON_RIGHT) == isSum) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    data->phase = DICE_CORRECT;
    MINIGAME_BASE_SOUND_Play(DICE_SOUND_CORRECT);
  } else {
    data->phase = DICE_WRONG;
    MINIGAME_BASE_SOUND_Play(DICE_SOUND_WRONG);
  }
}

void MINIGAME_017_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int value, int width) {
  MINIGAME_COMMON_DrawNumber(player, DICE_IMAGE_DIGITS, x, y, value < 0 ? -value : value, width, kDigitWidth,
                             kDigitHeight);
}

void MINIGAME_017_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, DICE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_017_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  if (data->phase == DICE_ROLLING) {
    const int step = static_cast<int>(PlayTime() / kRollFrameSeconds);
    for (int k = 0; k < kDiceCount; ++k) {
      const int frame = ((data->rollOffsets[k] + step) % kRollFrames + kRollFrames) % kRollFrames;
      MINIGAME_COMMON_DrawImage(player, DICE_IMAGE_ROLLING + frame, kDiceSpacing * k, kDiceY);
    }
    return;
  }
  for (int k = 0; k < kDiceCount; ++k) {
    MINIGAME_COMMON_DrawImage(player, DICE_IMAGE_BG + std::clamp(data->dice[k], 1, 6), kDiceSpacing * k, kDiceY);
  }
  MINIGAME_017_DrawNumber(player, kNumberX, kNumberY, data->number, kNumberWidth);
  if (data->phase == DICE_CORRECT) MINIGAME_COMMON_DrawImage(player, DICE_IMAGE_CORRECT, kVerdictX, kVerdictY);
  if (data->phase == DICE_WRONG) MINIGAME_COMMON_DrawImage(player, DICE_IMAGE_WRONG, kVerdictX, kVerdictY);
}
