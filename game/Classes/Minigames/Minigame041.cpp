// Shape. A shape sits at the top of the board; the four buttons below show four different
// shapes, each turned by some quarter turns. One is the top shape, never in the same turn; the
// first tap on a button is the player's one answer: that shape wins, any other loses. The time
// allowed shrinks from 3.5 s on level 1 to 1.5 s on level 5.
//
// Shapes come from one sheet of 51 x 51 cells, a row per shape and a column per turn; every
// position is in board points, drawn through the board's offset.
#include "Minigames/Minigame041.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "ZrLib/ZrCC/ZrCCTexture2D.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"

namespace {

MINIGAME_041* minigame_041_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 4.0 - level x 0.5 seconds.
constexpr MINIGAME_041_LEVEL kLevels[] = {
    {3.5},  // level 1
    {3.0},  // level 2
    {2.5},  // level 3
    {2.0},  // level 4
    {1.5},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr int kCellSize = 51;      // one shape in one turn on the sheet
constexpr double kTargetX = 95.0;  // the shape to find, centred at the top
constexpr double kTargetY = 22.0;
constexpr double kOnButtonX = 28.0;  // a button's shape, from the button's corner
constexpr double kOnButtonY = 7.0;
constexpr int kAnswerKey = 0;

enum ShapeImage {
  SHAPE_IMAGE_BG = 375,
  SHAPE_IMAGE_WRONG = 376,  // over the chosen button
  SHAPE_IMAGE_SHEET = 377,  // 51 x 51 cells: column = turn, row = shape
  SHAPE_IMAGE_RIGHT = 378,  // over the chosen button
};

enum ShapeSound {
  SHAPE_SOUND_RIGHT = 109,
  SHAPE_SOUND_WRONG = 110,
};

MINIGAME_041* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_041_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_041_pointer, player);
}

MINIGAME_041_GAMEDATA* DataOf(const MINIGAME_041* instance) {
  return instance != nullptr ? static_cast<MINIGAME_041_GAMEDATA*>(instance->header.gameData) : nullptr;
}

void DrawShape(const MINIGAME_PLAYERINFO* player, int shape, int turn, double x, double y) {
  MINIGAME_COMMON_DrawImageClip(player, SHAPE_IMAGE_SHEET, x, y, static_cast<float>(turn * kCellSize),
                                static_cast<float>(shape * kCellSize), kCellSize, kCellSize);
}

}  // namespace

const MINIGAME_041_LEVEL& MINIGAME_041_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_041* MINIGAME_041_Get(int index) { return minigame_041_pointer[index]; }

int MINIGAME_041_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_041_pointer, player);
  return 0;
}

int MINIGAME_041_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_041_pointer, player);
  return 0;
}

// The target, then the right button and its other turn, then the other buttons in order, each
// a shape that is neither the target nor on an earlier button. Success stays as the round
// start set it: only the right answer wins.
int MINIGAME_041_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_041* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_041_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kShapeGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->targetShape = VemoRandom_GetRandom(0, kShapeShapes - 1);
  data->targetTurn = VemoRandom_GetRandom(0, kShapeTurns - 1);
  const int right = VemoRandom_GetRandom(0, kShapeButtons - 1);
  data->buttons[right].shape = data->targetShape;
  do {
    data->buttons[right].turn = VemoRandom_GetRandom(0, kShapeTurns - 1);
  } while (data->buttons[right].turn == data->targetTurn);
  for (int button = 0; button < kShapeButtons; ++button) {
    if (button == right) continue;
    MINIGAME_041_CHOICE& choice = data->buttons[button];
    bool taken = false;
    do {
      do {
        choice.shape = VemoRandom_GetRandom(0, kShapeShapes - 1);
      } while (choice.shape == data->targetShape);
      taken = false;
      for (int earlier = 0; earlier < button; ++earlier) taken |= data->buttons[earlier].shape == choice.shape;
    } while (taken);
    choice.turn = VemoRandom_GetRandom(0, kShapeTurns - 1);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_041_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_041* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_041_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kShapeGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_041_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_041_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_041_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_041_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_041_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_041_LEVEL_Get(header->level).seconds);
}

void MINIGAME_041_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves: the answer is all there is.
void MINIGAME_041_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_041_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_041* instance = InstanceOf(player);
  MINIGAME_041_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->answer != SHAPE_ANSWER_NONE) return;  // one choice only
  const int button = MINIGAME_COMMON_TouchButton(player, kShapeButtons, kShapeButtonRects);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  instance->chosen = button;
  if (data->buttons[button].shape == data->targetShape) {
    instance->answer = SHAPE_ANSWER_RIGHT;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(SHAPE_SOUND_RIGHT);
  } else {
    instance->answer = SHAPE_ANSWER_WRONG;
    MINIGAME_BASE_SOUND_Play(SHAPE_SOUND_WRONG);
  }
}

void MINIGAME_041_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SHAPE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_041* instance = InstanceOf(player);
  const MINIGAME_041_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  // The sheet's cells sit edge to edge: sampled without smoothing, no cell bleeds into the next.
  ZrCCTexture2D* sheet = ZrCCTexture2DManager::SharedObject()->Add(VemoGraphic_GetImageFileName(SHAPE_IMAGE_SHEET));
  if (sheet != nullptr) sheet->Attribute_AntiAlias_Set(false);
  DrawShape(player, data->targetShape, data->targetTurn, kTargetX, kTargetY);
  for (int button = 0; button < kShapeButtons; ++button) {
    const VemoRect& rect = kShapeButtonRects[button];
    DrawShape(player, data->buttons[button].shape, data->buttons[button].turn, rect.x + kOnButtonX, rect.y + kOnButtonY);
    if (instance->answer != SHAPE_ANSWER_NONE && instance->chosen == button) {
      MINIGAME_COMMON_DrawImage(player, instance->answer == SHAPE_ANSWER_RIGHT ? SHAPE_IMAGE_RIGHT : SHAPE_IMAGE_WRONG,
                                rect.x, rect.y);
    }
  }
}
