// Sign. "A ? B = C" stands at the top of the board and the four operator buttons below it;
// the player has one tap. An operator that turns A and B into C wins, any other loses, and no
// later tap counts. The round always lasts 3 s.
//
// The equation is made with one operator, but a few equations hold with two ("4 ? 2 = 2" is
// both 4 - 2 and 4 / 2): every operator whose result is C is taken as right.
#include "Minigames/Minigame033.h"

#include <algorithm>
#include <iterator>

#include "Minigame/MinigamePhysics.h"

#include "Vemo/VemoMath.h"

namespace {

MINIGAME_033* minigame_033_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level
constexpr int kAnswerKey = 0;

// Number ranges per level: left numbers from maxLeft / 10 + 1 to maxLeft, right numbers from
// maxRight / 10 + 1 to maxRight, so a number keeps the digit count of its level.
constexpr MINIGAME_033_LEVEL kLevels[] = {
    {9, 9},      // level 1: one digit and one digit
    {99, 9},     // level 2: two digits and one
    {99, 99},    // level 3: two and two
    {999, 99},   // level 4: three and two
    {999, 999},  // level 5: three and three
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kLowestDivisor = 10;  // a range starts at max / 10 + 1

// The first draw avoids left numbers that make a dull equation (0, 1, and 4, which is 2 + 2
// as well as 2 x 2), and right numbers of 2 or less.
constexpr int kBoringLeft[] = {0, 1, 4};
constexpr int kSmallestRight = 3;
// Minus and division draw both numbers again until they give at least these.
constexpr int kSmallestOperand = 2;
constexpr int kSmallestQuotientProduct = 2;  // B x C
constexpr int kDivisionSpread = 2;           // A at least twice B, so C is at least 2

// Where the numbers stand: digit cells 22 x 28 in the strip of ten digits.
constexpr int kDigitWidth = 22;
constexpr int kDigitHeight = 28;
constexpr double kLeftX = 25.0;
constexpr double kRightX = 152.0;
constexpr double kOperandY = 29.0;
constexpr int kOperandCells = 3;
constexpr double kResultX = 74.0;
constexpr double kResultY = 75.0;
constexpr int kResultCells = 6;

enum SignImage {
  SIGN_IMAGE_BG = 315,  // with the four buttons
  SIGN_IMAGE_FAIL = 316,
  SIGN_IMAGE_NUMBER = 317,  // digits 0 to 9 side by side
  SIGN_IMAGE_SUCCESS = 318,
};

enum SignSound {
  SIGN_SOUND_RIGHT = 89,
  SIGN_SOUND_WRONG = 90,
};

MINIGAME_033* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_033_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_033_pointer, player);
}

MINIGAME_033_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_033_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

int DrawLeft(const MINIGAME_033_LEVEL& range) {
  return VemoRandom_GetRandom(range.maxLeft / kLowestDivisor + 1, range.maxLeft);
}

int DrawRight(const MINIGAME_033_LEVEL& range) {
  return VemoRandom_GetRandom(range.maxRight / kLowestDivisor + 1, range.maxRight);
}

bool BoringLeft(int left) { return std::find(std::begin(kBoringLeft), std::end(kBoringLeft), left) != std::end(kBoringLeft); }

}  // namespace

const MINIGAME_033_LEVEL& MINIGAME_033_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_033_OperatorFits(int op, int left, int right, int result) {
  switch (op) {
    case SIGN_OPERATOR_PLUS: return left + right == result;
    case SIGN_OPERATOR_MINUS: return left - right == result;
    case SIGN_OPERATOR_TIMES: return left * right == result;
    case SIGN_OPERATOR_DIVIDED: return right != 0 && right * result == left;
    default: return false;
  }
}

MINIGAME_033* MINIGAME_033_Get(int index) { return minigame_033_pointer[index]; }

int MINIGAME_033_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_033_pointer, player);
  return 0;
}

int MINIGAME_033_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_033_pointer, player);
  return 0;
}

// The operator, then A and B with their first redraws; minus and division then draw both again
// until the equation suits them. A division keeps B and C and makes A their product, so it is
// always exact.
int MINIGAME_033_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_033* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_033_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSignGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_033_LEVEL& range = MINIGAME_033_LEVEL_Get(level);
  data->op = VemoRandom_GetRandom(SIGN_OPERATOR_PLUS, SIGN_OPERATOR_DIVIDED);
  do {
    data->left = DrawLeft(range);
  } while (BoringLeft(data->left));
  do {
    data->right = DrawRight(range);
  } while (data->right < kSmallestRight);
  switch (data->op) {
    case SIGN_OPERATOR_PLUS:
      data->result = data->left + data->right;
      break;
    case SIGN_OPERATOR_MINUS:
      do {
        data->left = DrawLeft(range);
        data->right = DrawRight(range);
      } while (data->left - data->right < 0 || data->left < kSmallestOperand || data->right < kSmallestOperand);
      data->result = data->left - data->right;
      break;
    case SIGN_OPERATOR_TIMES:
      data->result = data->left * data->right;
      break;
    default:  // divided by
      do {
        data->left = DrawLeft(range);
        data->right = DrawRight(range);
        if (data->right != 1 && data->left != 0) data->result = data->left / data->right;
      } while (data->left < kDivisionSpread * data->right || data->left < kSmallestOperand ||
               data->right < kSmallestOperand || data->right * data->result < kSmallestQuotientProduct);
      data->left = data->right * data->result;
      break;
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_033_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_033* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_033_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSignGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_033_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_033_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_033_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_033_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_033_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_033_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves: the equation waits for its one answer.
void MINIGAME_033_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_033_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_033* instance = InstanceOf(player);
  const MINIGAME_033_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->answer != SIGN_ANSWER_NONE) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kSignOperators, kMinigameAnswerButtons4);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  instance->chosen = button;
  if (MINIGAME_033_OperatorFits(button, data->left, data->right, data->result)) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->answer = SIGN_ANSWER_RIGHT;
    MINIGAME_BASE_SOUND_Play(SIGN_SOUND_RIGHT);
  } else {
    instance->answer = SIGN_ANSWER_WRONG;
    MINIGAME_BASE_SOUND_Play(SIGN_SOUND_WRONG);
  }
}

void MINIGAME_033_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int number, int width) {
  MINIGAME_COMMON_DrawNumber(player, SIGN_IMAGE_NUMBER, x, y, number, width, kDigitWidth, kDigitHeight);
}

void MINIGAME_033_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SIGN_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_033* instance = InstanceOf(player);
  const MINIGAME_033_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_033_DrawNumber(player, kLeftX, kOperandY, data->left, kOperandCells);
  MINIGAME_033_DrawNumber(player, kRightX, kOperandY, data->right, kOperandCells);
  MINIGAME_033_DrawNumber(player, kResultX, kResultY, data->result, kResultCells);
  if (instance->answer == SIGN_ANSWER_NONE) return;
  const VemoRect& button = kMinigameAnswerButtons4[std::clamp(instance->chosen, 0, kSignOperators - 1)];
  MINIGAME_COMMON_DrawImage(player, instance->answer == SIGN_ANSWER_RIGHT ? SIGN_IMAGE_SUCCESS : SIGN_IMAGE_FAIL,
                            button.x, button.y);
}
