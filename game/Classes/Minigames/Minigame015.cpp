// Hamburger. On the left stands the order: two to six fillings under a bun. The player rebuilds
// it on the right, bottom first, with the three ingredient buttons (meat, lettuce, tomato). Each
// right ingredient flies from its button onto the stack; the last one completes the hamburger
// and wins the round; the first wrong one lands on the stack too and loses it.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame015.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_015* minigame_015_pointer[kMinigamePlayers] = {nullptr, nullptr};

// One row per level: level + 1 fillings; 0.3 x int(level / 2) + 2.5 s.
constexpr MINIGAME_015_LEVEL kLevels[] = {
    {2, 2.5},  // level 1
    {3, 2.8},  // level 2
    {4, 2.8},  // level 3
    {5, 3.1},  // level 4
    {6, 3.1},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing the stacks: filling i at y 95 - 8 i, the bun 7 points above the top filling's place.
constexpr double kOrderX = 32.0;
constexpr double kStackX = 151.0;
constexpr double kStackBottomY = 95.0;
constexpr double kLayerStep = 8.0;
constexpr double kBunRaise = 7.0;
constexpr double kVerdictX = 149.0;
constexpr double kVerdictY = 32.0;
// A filling flies for 0.2 s from its button to the top of the player's stack, fading to half.
constexpr double kFlightSeconds = 0.2;
constexpr double kFlightEndX = 152.0;
constexpr double kFlightEndY = 103.0;
constexpr double kFlightStartX[kHamburgerIngredients] = {12.0, 87.0, 166.0};
constexpr double kFlightStartY = 200.0;
constexpr double kFlightFade = 0.5;

constexpr int kButtonKey = 0;

enum HamburgerImage {
  HAMBURGER_IMAGE_BG = 204,  // with the three buttons
  HAMBURGER_IMAGE_BUN = 205,
  HAMBURGER_IMAGE_WRONG = 206,
  HAMBURGER_IMAGE_INGREDIENT = 207,  // ingredient k is image 207 + k
  HAMBURGER_IMAGE_BUILT = 210,
};

enum HamburgerSound {
  HAMBURGER_SOUND_BUTTON = 43,
  HAMBURGER_SOUND_BUILT = 44,
  HAMBURGER_SOUND_WRONG = 45,
};

MINIGAME_015* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_015_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_015_pointer, player);
}

MINIGAME_015_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_015_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void Launch(MINIGAME_015_GAMEDATA* data, int ingredient) {
  for (MINIGAME_015_FLYING& flying : data->flying) {
    if (flying.active) continue;
    flying.active = 1;
    flying.ingredient = ingredient;
    flying.startTime = static_cast<float>(PlayTime());
    return;
  }
}

// Fillings bottom first, then the bun; the bun only once there is a filling under it.
void DrawStack(const MINIGAME_PLAYERINFO* player, double x, const std::int32_t* layers, int count) {
  for (int i = 0; i < count; ++i) {
    MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_INGREDIENT + layers[i], x, kStackBottomY - kLayerStep * i);
  }
  if (count > 0) MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_BUN, x, kStackBottomY - kLayerStep * count - kBunRaise);
}

void DrawFlying(const MINIGAME_PLAYERINFO* player, const MINIGAME_015_FLYING& flying, double now) {
  if (!flying.active || flying.ingredient < 0 || flying.ingredient >= kHamburgerIngredients) return;
  const double p = std::min(now - flying.startTime, kFlightSeconds) / kFlightSeconds;
  const double sx = kFlightStartX[flying.ingredient];
  const int x = static_cast<int>(sx + (kFlightEndX - sx) * p);
  const int y = static_cast<int>(kFlightStartY + (kFlightEndY - kFlightStartY) * p);
  VemoGraphic_Alpha_Set(kFlightFade + kFlightFade * (1.0 - p));
  MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_INGREDIENT + flying.ingredient, x, y);
  VemoGraphic_Alpha_Reset();
}

}  // namespace

const MINIGAME_015_LEVEL& MINIGAME_015_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_015* MINIGAME_015_Get(int index) { return minigame_015_pointer[index]; }

int MINIGAME_015_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_015_pointer, player);
  return 0;
}

int MINIGAME_015_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_015_pointer, player);
  return 0;
}

// The order, bottom first, never the same filling twice in a row. Success is left as the round
// start set it: only the whole stack wins.
int MINIGAME_015_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_015* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_015_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kHamburgerGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->orderCount = MINIGAME_015_LEVEL_Get(level).layers;
  for (int i = 0; i < data->orderCount; ++i) {
    do {
      data->order[i] = VemoRandom_GetRandom(0, kHamburgerIngredients - 1);
    } while (i > 0 && data->order[i] == data->order[i - 1]);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_015_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_015_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_015* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_015_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kHamburgerGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_015_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_015_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_015_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_015_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_015_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_015_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_015_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_015_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// A flying filling has landed after its 0.2 s.
void MINIGAME_015_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_015_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_015_FLYING& flying : data->flying) {
    if (flying.active && now - flying.startTime >= kFlightSeconds) flying.active = 0;
  }
}

// Each accepted button puts its filling on the player's stack.
void MINIGAME_015_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_015_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->finished != HAMBURGER_PLAYING) return;
  if (data->stackCount < 0 || data->stackCount >= kHamburgerMostLayers) return;
  const int ingredient = MINIGAME_COMMON_TouchButton(player, kHamburgerIngredients, kMinigameAnswerButtons3);
  if (ingredient < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kButtonKey);
  MINIGAME_BASE_SOUND_Play(HAMBURGER_SOUND_BUTTON);
  data->stack[data->stackCount] = ingredient;
  if (ingredient != data->order[data->stackCount]) {
    ++data->stackCount;
    data->finished = HAMBURGER_WRONG;
    MINIGAME_BASE_SOUND_Play(HAMBURGER_SOUND_WRONG);
    return;
  }
  Launch(data, ingredient);
  ++data->stackCount;
  if (data->stackCount >= data->orderCount) {
    data->finished = HAMBURGER_BUILT;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(HAMBURGER_SOUND_BUILT);
  }
}

void MINIGAME_015_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_015_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const int orderCount = std::clamp(data->orderCount, 0, kHamburgerMostLayers);
  const int stackCount = std::clamp(data->stackCount, 0, kHamburgerMostLayers);
  DrawStack(player, kOrderX, data->order, orderCount);
  DrawStack(player, kStackX, data->stack, stackCount);
  if (data->finished == HAMBURGER_BUILT) MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_BUILT, kVerdictX, kVerdictY);
  if (data->finished == HAMBURGER_WRONG) MINIGAME_COMMON_DrawImage(player, HAMBURGER_IMAGE_WRONG, kVerdictX, kVerdictY);
  const double now = PlayTime();
  for (const MINIGAME_015_FLYING& flying : data->flying) DrawFlying(player, flying, now);
}
