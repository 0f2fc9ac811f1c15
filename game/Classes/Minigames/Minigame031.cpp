// Bubble wrap. The sheet's 14 bubbles start burst; the round marks a few of them: the first
// whole, each later one whole or holding a tack. Tapping a whole bubble pops it, and popping the
// last one wins the round; tapping a tack loses it at once and ends all input. Burst bubbles
// and the gaps between bubbles do nothing.
//
// Everything is placed in board points and drawn through the board's offset.
#include "Minigames/Minigame031.h"

#include <algorithm>
#include <iterator>

#include "Minigame/MinigamePhysics.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_031* minigame_031_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 3.5 - (5 - level) x 0.2 seconds.
constexpr double kGameTimeTop = 3.5;
constexpr int kGameTimeTopLevel = 5;
constexpr double kGameTimePerLevel = 0.2;

// Per level: 2 x L + 2 or 2 x L + 3 marked bubbles; a later one is a tack when a dice is at
// most 3 x L + 9.
constexpr MINIGAME_031_LEVEL kLevels[] = {
    {4, 12},   // level 1
    {6, 15},   // level 2
    {8, 18},   // level 3
    {10, 21},  // level 4
    {12, 24},  // level 5: up to 13 of the 14 bubbles
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kNoBubble = -1;

// A bubble's picture is drawn 7 points up and left of its touch box.
constexpr int kPictureInset = 7;

constexpr int kPopKey = 0;

enum BubbleImage {
  BUBBLE_IMAGE_BG = 302,  // the sheet with every bubble whole
  BUBBLE_IMAGE_BURST = 303,
  BUBBLE_IMAGE_TACK = 304,
  BUBBLE_IMAGE_TACK_TOUCHED = 305,
};

enum BubbleSound {
  BUBBLE_SOUND_POP = 84,
  BUBBLE_SOUND_TACK = 85,
};

MINIGAME_031* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_031_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_031_pointer, player);
}

MINIGAME_031_GAMEDATA* DataOf(const MINIGAME_031* instance) {
  return instance != nullptr ? static_cast<MINIGAME_031_GAMEDATA*>(instance->header.gameData) : nullptr;
}

// The first bubble whose box holds the board point, or kNoBubble.
int BubbleAt(const MINIGAME_031* instance, const int point[2]) {
  for (int i = 0; i < kBubbleCount; ++i) {
    if (VemoMath_TouchCheckSuccessP(&instance->boxes[i], point)) return i;
  }
  return kNoBubble;
}

}  // namespace

const MINIGAME_031_LEVEL& MINIGAME_031_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_031* MINIGAME_031_Get(int index) { return minigame_031_pointer[index]; }

int MINIGAME_031_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_031* instance = MINIGAME_COMMON_InstanceCreate(minigame_031_pointer, player);
  std::copy(std::begin(kBubbleBoxes), std::end(kBubbleBoxes), instance->boxes);
  instance->lastTouched = kNoBubble;
  return 0;
}

int MINIGAME_031_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_031_pointer, player);
  return 0;
}

// Draws, in order: how many bubbles are marked; then for each, whether it holds a tack (not
// for the first, always whole) and its place, drawn again while that bubble is marked already.
int MINIGAME_031_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_031* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_031_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBubbleGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_031_LEVEL& plan = MINIGAME_031_LEVEL_Get(level);
  const int marked = VemoRandom_GetRandom(plan.low, plan.low + 1);
  for (int m = 0; m < marked; ++m) {
    const bool tack = m > 0 && plan.tackChance >= VemoRandom_GetDice100();
    if (!tack) ++data->left;
    int place = 0;
    do {
      place = VemoRandom_GetRandom(0, kBubbleCount - 1);
    } while (data->states[place] != BUBBLE_BURST);
    data->states[place] = tack ? BUBBLE_TACK : BUBBLE_WHOLE;
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_031_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_031* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_031_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBubbleGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_031_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_031_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_031_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_031_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_031_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimeTop - (kGameTimeTopLevel - header->level) * kGameTimePerLevel);
}

void MINIGAME_031_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves on the sheet.
void MINIGAME_031_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_031_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_031* instance = InstanceOf(player);
  MINIGAME_031_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->failed) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const int bubble = BubbleAt(instance, point);
  if (bubble == kNoBubble) return;
  MINIGAME_KEYMANAGER_Update(player->index, kPopKey);
  instance->lastTouched = bubble;
  std::int32_t& state = data->states[bubble];
  if (state == BUBBLE_WHOLE) {
    state = BUBBLE_BURST;
    --data->left;
    MINIGAME_BASE_SOUND_Play(BUBBLE_SOUND_POP);
    if (data->left <= 0) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  } else if (state == BUBBLE_TACK) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    instance->failed = 1;
    MINIGAME_BASE_SOUND_Play(BUBBLE_SOUND_TACK);
  }
}

void MINIGAME_031_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BUBBLE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_031* instance = InstanceOf(player);
  const MINIGAME_031_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  for (int i = 0; i < kBubbleCount; ++i) {
    const double x = instance->boxes[i].x - kPictureInset;
    const double y = instance->boxes[i].y - kPictureInset;
    if (data->states[i] == BUBBLE_BURST) {
      MINIGAME_COMMON_DrawImage(player, BUBBLE_IMAGE_BURST, x, y);
    } else if (data->states[i] == BUBBLE_TACK) {
      MINIGAME_COMMON_DrawImage(player, i == instance->lastTouched ? BUBBLE_IMAGE_TACK_TOUCHED : BUBBLE_IMAGE_TACK, x, y);
    }
  }
}
