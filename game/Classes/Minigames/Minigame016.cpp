// Daruma. A tower of two blocks per level stands in the middle of the board, no two neighbours
// of one colour. The three colour buttons knock out the lowest block when it is of their
// colour: it flies off sideways and the tower drops by one. Knocking out the last block wins
// the round; the first wrong colour loses it.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame016.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_016* minigame_016_pointer[kMinigamePlayers] = {nullptr, nullptr};

// One row per level: 2 x level blocks; 0.5 x level + 2.0 s.
constexpr MINIGAME_016_LEVEL kLevels[] = {
    {2, 2.5},   // level 1
    {4, 3.0},   // level 2
    {6, 3.5},   // level 3
    {8, 4.0},   // level 4
    {10, 4.5},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The tower: the lowest block at (100, 136), each next one 37 points higher. A knocked-out
// block flies 300 points sideways in 0.2 s, fading to half.
constexpr double kTowerX = 100.0;
constexpr double kTowerBottomY = 136.0;
constexpr double kBlockStep = 37.0;
constexpr double kFlightSeconds = 0.2;
constexpr double kFlightReach = 300.0;
constexpr double kFlightFade = 0.5;
constexpr int kDirectionDraws = 100;  // a draw of 0 to 99, halved: 0 leftwards, 1 rightwards
constexpr int kDirectionDivisor = 50;
constexpr double kWrongX = 86.0;
constexpr double kWrongY = 122.0;

constexpr int kButtonKey = 0;

enum DarumaImage {
  DARUMA_IMAGE_BG = 211,  // with the three buttons
  DARUMA_IMAGE_WRONG = 212,
  DARUMA_IMAGE_BLOCK = 213,  // colour k is image 213 + k
};

enum DarumaSound {
  DARUMA_SOUND_KNOCK = 46,
  DARUMA_SOUND_WRONG = 47,
};

MINIGAME_016* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_016_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_016_pointer, player);
}

MINIGAME_016_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_016_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void Launch(MINIGAME_016_GAMEDATA* data, int colour) {
  for (MINIGAME_016_FLYING& flying : data->flying) {
    if (flying.active) continue;
    flying.active = 1;
    flying.colour = colour;
    flying.startTime = static_cast<float>(PlayTime());
    flying.rightwards = VemoRandom_GetRandom(0, kDirectionDraws - 1) / kDirectionDivisor;
    return;
  }
}

void DrawFlying(const MINIGAME_PLAYERINFO* player, const MINIGAME_016_FLYING& flying, double now) {
  if (!flying.active || flying.colour < 0 || flying.colour >= kDarumaColours) return;
  const double p = std::min(now - flying.startTime, kFlightSeconds) / kFlightSeconds;
  const double reach = flying.rightwards ? kFlightReach * p : -kFlightReach * p;
  VemoGraphic_Alpha_Set(kFlightFade + kFlightFade * (1.0 - p));
  MINIGAME_COMMON_DrawImage(player, DARUMA_IMAGE_BLOCK + flying.colour, static_cast<int>(kTowerX + reach), kTowerBottomY);
  VemoGraphic_Alpha_Reset();
}

}  // namespace

const MINIGAME_016_LEVEL& MINIGAME_016_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_016* MINIGAME_016_Get(int index) { return minigame_016_pointer[index]; }

int MINIGAME_016_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_016_pointer, player);
  return 0;
}

int MINIGAME_016_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_016_pointer, player);
  return 0;
}

// The tower, lowest block first, each drawn again while it has its neighbour's colour. Success
// is left as the round start set it: only the whole tower wins.
int MINIGAME_016_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_016* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_016_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kDarumaGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->count = MINIGAME_016_LEVEL_Get(level).blocks;
  for (int i = 0; i < data->count; ++i) {
    do {
      data->colours[i] = VemoRandom_GetRandom(0, kDarumaColours - 1);
    } while (i > 0 && data->colours[i] == data->colours[i - 1]);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_016_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_016_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_016* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_016_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kDarumaGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_016_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_016_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_016_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_016_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_016_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_016_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_016_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_016_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// A flying block is gone after its 0.2 s.
void MINIGAME_016_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_016_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_016_FLYING& flying : data->flying) {
    if (flying.active && now - flying.startTime >= kFlightSeconds) flying.active = 0;
  }
}

void MINIGAME_016_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_016_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->finished != DARUMA_PLAYING) return;
  if (data->knocked < 0 || data->knocked >= std::min(data->count, kDarumaMostBlocks)) return;
  const int colour = MINIGAME_COMMON_TouchButton(player, kDarumaColours, kMinigameAnswerButtons3);
  if (colour < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kButtonKey);
  if (colour != data->colours[data->knocked]) {
    data->finished = DARUMA_WRONG;
    MINIGAME_BASE_SOUND_Play(DARUMA_SOUND_WRONG);
    return;
  }
  Launch(data, colour);
  ++data->knocked;
  MINIGAME_BASE_SOUND_Play(DARUMA_SOUND_KNOCK);
  if (data->knocked >= data->count) {
    data->finished = DARUMA_CLEARED;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  }
}

// The flying blocks under the tower, which then stands on its lowest remaining block.
void MINIGAME_016_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, DARUMA_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_016_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (const MINIGAME_016_FLYING& flying : data->flying) DrawFlying(player, flying, now);
  const int count = std::clamp(data->count, 0, kDarumaMostBlocks);
  for (int i = std::max(data->knocked, 0); i < count; ++i) {
    MINIGAME_COMMON_DrawImage(player, DARUMA_IMAGE_BLOCK + data->colours[i], kTowerX,
                              kTowerBottomY - kBlockStep * (i - data->knocked));
  }
  if (data->finished == DARUMA_WRONG) MINIGAME_COMMON_DrawImage(player, DARUMA_IMAGE_WRONG, kWrongX, kWrongY);
}
