// Calc. The level chooses the operations (addition and subtraction on the first two levels,
// multiplication too on the next two, multiplication and division on the last) and the size of
// the numbers; a division always comes out even. One of the four buttons, at random, shows the
// answer; the others show numbers near it, never negative, never above four digits, never the
// answer, and possibly the same as each other. The first button tapped answers.
//
// Positions are board points, drawn through the board's offset. The game keeps no time.
#include "Minigames/Minigame004.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Vemo/VemoMath.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"

namespace {

MINIGAME_004* minigame_004_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kAnswerKey = 0;
// The limit: 0.5 x level + 2.0 seconds (2.5 s on level 1 to 4.5 s on level 5).
constexpr double kGameTimePerLevel = 0.5;
constexpr double kGameTimeBase = 2.0;

// Per level: the operations drawn from; for each operation its operands A and B as
// {factor, low, high}; and the spread of the wrong answers, 10 x level.
constexpr MINIGAME_004_LEVEL kLevels[] = {
    // level 1: one-digit sums and differences; small products; halves
    {CALC_ADD, CALC_SUBTRACT,
     {{{1, 1, 9}, {1, 1, 9}}, {{1, 5, 9}, {1, 1, 5}}, {{1, 1, 9}, {1, 1, 9}}, {{2, 5, 50}, {1, 2, 2}}},
     10},
    // level 2: two digits and one
    {CALC_ADD, CALC_SUBTRACT,
     {{{1, 10, 99}, {1, 1, 9}}, {{1, 10, 99}, {1, 1, 9}}, {{10, 1, 9}, {1, 1, 9}}, {{3, 4, 33}, {1, 3, 3}}},
     20},
    // level 3: three digits and one; multiplication joins
    {CALC_ADD, CALC_MULTIPLY,
     {{{1, 100, 999}, {1, 1, 9}}, {{1, 100, 999}, {1, 1, 9}}, {{1, 10, 99}, {10, 1, 9}}, {{4, 3, 25}, {1, 4, 4}}},
     30},
    // level 4: two digits and two
    {CALC_ADD, CALC_MULTIPLY,
     {{{1, 10, 99}, {1, 10, 99}}, {{1, 51, 99}, {1, 10, 50}}, {{11, 1, 9}, {1, 1, 9}}, {{6, 17, 166}, {1, 2, 3}}},
     40},
    // level 5: multiplication and division only
    {CALC_MULTIPLY, CALC_DIVIDE,
     {{{1, 100, 999}, {1, 10, 99}}, {{1, 100, 999}, {1, 10, 99}}, {{1, 10, 99}, {1, 1, 9}}, {{4, 25, 249}, {1, 4, 4}}},
     50},
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: 20 x 23 cells of the number sheet, digits 0 to 9 from x 0, then the four operators
// from x 200; A and B three cells wide either side of the operator, each button's value four
// cells wide; a verdict mark covers the chosen button, 13 left and 14 above its number.
constexpr int kCellWidth = 20;
constexpr int kCellHeight = 23;
constexpr int kOperatorCells = 10;  // the operators follow the ten digits
constexpr double kOperatorX = 86.0;
constexpr double kProblemY = 58.0;
constexpr double kOperandAX = 26.0;
constexpr double kOperandBX = 106.0;
constexpr int kOperandWidth = 3;
constexpr int kButtonWidth = 4;
constexpr double kButtonTextX[kCalcButtons] = {24.0, 138.0, 24.0, 138.0};
constexpr double kButtonTextY[kCalcButtons] = {136.0, 136.0, 192.0, 192.0};
constexpr double kMarkX = -13.0;
constexpr double kMarkY = -14.0;
constexpr const char* kNumberSheet = "mg_005_calculation_number.png";

enum CalcImage {
  CALC_IMAGE_BG = 119,
  CALC_IMAGE_FAIL = 120,
  CALC_IMAGE_NUMBER = 121,
  CALC_IMAGE_SUCCESS = 122,
};

enum CalcSound {
  CALC_SOUND_RIGHT = 20,
  CALC_SOUND_WRONG = 21,
};

MINIGAME_004* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_004_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_004_pointer, player);
}

MINIGAME_004_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_004_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

int DrawOperand(const MINIGAME_004_OPERAND& operand) {
  return operand.factor * VemoRandom_GetRandom(operand.low, operand.high);
}

int Answer(int operation, int a, int b) {
  switch (operation) {
    case CALC_ADD:
      return a + b;
    case CALC_SUBTRACT:
      return a - b;
    case CALC_MULTIPLY:
      return a * b;
    default:
      return b != 0 ? a / b : 0;
  }
}

// A wrong answer near the right one, drawn again until it can be shown and differs.
int DrawWrongAnswer(int answer, int spread) {
  int value = answer;
  do {
    value = VemoRandom_GetRandom(answer - spread, answer + spread);
  } while (value < 0 || value > kCalcLargestValue || value == answer);
  return value;
}

}  // namespace

const MINIGAME_004_LEVEL& MINIGAME_004_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_004* MINIGAME_004_Get(int index) { return minigame_004_pointer[index]; }

int MINIGAME_004_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_004_pointer, player);
  return 0;
}

int MINIGAME_004_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_004_pointer, player);
  return 0;
}

// Draws the operation, A, B, the right answer's button, then each wrong answer in button order.
// Success is left as the round start set it: only the right answer wins.
int MINIGAME_004_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_004* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_004_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCalcGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  const MINIGAME_004_LEVEL& plan = MINIGAME_004_LEVEL_Get(level);
  data->level = level;
  data->operation = VemoRandom_GetRandom(plan.operationLow, plan.operationHigh);
  data->a = DrawOperand(plan.operands[data->operation][0]);
  data->b = DrawOperand(plan.operands[data->operation][1]);
  const int answer = Answer(data->operation, data->a, data->b);
  const int correct = VemoRandom_GetRandom(0, kCalcButtons - 1);
  data->buttons[correct].value = answer;
  data->buttons[correct].correct = 1;
  for (int i = 0; i < kCalcButtons; ++i) {
    if (i == correct) continue;
    data->buttons[i].correct = 0;
    data->buttons[i].value = DrawWrongAnswer(answer, plan.spread);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_004_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_004_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_004* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_004_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCalcGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_004_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_004_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_004_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_004_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_004_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_004_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimePerLevel * header->level + kGameTimeBase);
}

void MINIGAME_004_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves.
void MINIGAME_004_Process(MINIGAME_PLAYERINFO*, void*) {}

// The first button tapped is the answer; a tap between the buttons chooses nothing.
void MINIGAME_004_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_004* instance = InstanceOf(player);
  const MINIGAME_004_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->answered) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kCalcButtons, kMinigameAnswerButtons4);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  instance->answered = 1;
  instance->chosen = button;
  if (data->buttons[button].correct) {
    MINIGAME_BASE_SOUND_Play(CALC_SOUND_RIGHT);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  } else {
    MINIGAME_BASE_SOUND_Play(CALC_SOUND_WRONG);
  }
}

void MINIGAME_004_DrawNumber(MINIGAME_PLAYERINFO* player, double x, double y, int value, int width) {
  // Every number of the game is whole and not negative.
  MINIGAME_COMMON_DrawNumber(player, CALC_IMAGE_NUMBER, x, y, value, width, kCellWidth, kCellHeight);
}

void MINIGAME_004_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, CALC_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_004* instance = InstanceOf(player);
  const MINIGAME_004_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  // The digits are drawn pixel for pixel: no smoothing of the sheet.
  if (ZrCCTexture2D* sheet = ZrCCTexture2DManager::SharedObject()->Add(kNumberSheet)) {
    sheet->Attribute_AntiAlias_Set(false);
  }
  MINIGAME_COMMON_DrawImageClip(player, CALC_IMAGE_NUMBER, kOperatorX, kProblemY,
                                static_cast<float>((kOperatorCells + data->operation) * kCellWidth), 0.0f, kCellWidth,
                                kCellHeight);
  MINIGAME_004_DrawNumber(player, kOperandAX, kProblemY, data->a, kOperandWidth);
  MINIGAME_004_DrawNumber(player, kOperandBX, kProblemY, data->b, kOperandWidth);
  for (int i = 0; i < kCalcButtons; ++i) {
    MINIGAME_004_DrawNumber(player, kButtonTextX[i], kButtonTextY[i], data->buttons[i].value, kButtonWidth);
  }
  if (instance->answered) {
    const int chosen = instance->chosen;
    const int mark = MINIGAME_BASE_PLAYER_SUCCESS_Get(player->index) ? CALC_IMAGE_SUCCESS : CALC_IMAGE_FAIL;
    MINIGAME_COMMON_DrawImage(player, mark, kButtonTextX[chosen] + kMarkX, kButtonTextY[chosen] + kMarkY);
  }
}
