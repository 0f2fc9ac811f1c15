// Wolf. The top of the board is a 4 x 4 field of 60-point cells holding sheep and wolves, more
// of each on higher levels (every cell on the last). Tapping a cell shoots what stands there:
// the last wolf shot wins the round, and one sheep shot loses it at once; after either, taps do
// nothing more. The round starts lost, so wolves left at the end lose it too.
//
// Every time here is a play time (seconds since PLAY began); cells are placed in board points
// and drawn through the board's offset.
#include "Minigames/Minigame010.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_010* minigame_010_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kShootKey = 0;

// The limit: level x 0.4 + 2.0 seconds (2.4 s on level 1 to 4.0 s on level 5).
constexpr double kGameTimePerLevel = 0.4;
constexpr double kGameTimeBase = 2.0;

// Sheep and wolves per level; the last level fills all sixteen cells.
constexpr MINIGAME_010_LEVEL kLevels[] = {
    {3, 1},   // level 1
    {5, 2},   // level 2
    {7, 3},   // level 3
    {9, 4},   // level 4
    {11, 5},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: a wolf just shot shows under its hit mark for half a second, then lies as its
// fallen picture.
constexpr double kWolfHitSeconds = 0.5;
constexpr int kMirrorLeftRight = 0;

enum WolfImage {
  WOLF_IMAGE_BG = 153,
  WOLF_IMAGE_SHEEP = 154,  // to 165, by variant
  WOLF_IMAGE_SHEEP_KILL = 166,
  WOLF_IMAGE_WOLF = 167,  // to 178, by variant
  WOLF_IMAGE_WOLF_KILL = 179,
  WOLF_IMAGE_WOLF_FALLEN = 180,
};

enum WolfSound {
  WOLF_SOUND_GUN = 33,
  WOLF_SOUND_SHEEP = 34,
};

MINIGAME_010* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_010_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_010_pointer, player);
}

MINIGAME_010_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_010_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// One animal on a random empty cell, drawn again until the cell is empty; then its look.
void Place(MINIGAME_010_GAMEDATA* data, int kind) {
  MINIGAME_010_CELL* cell = nullptr;
  do {
    cell = &data->cells[VemoRandom_GetRandom(0, kWolfCells - 1)];
  } while (cell->kind != WOLF_KIND_EMPTY);
  cell->mirrored = VemoRandom_GetRandom(0, 1);
  cell->kind = kind;
  cell->variant = VemoRandom_GetRandom(0, kWolfVariants - 1);
}

int Variant(const MINIGAME_010_CELL& cell) { return std::clamp(cell.variant, 0, kWolfVariants - 1); }

void DrawCellPicture(const MINIGAME_PLAYERINFO* player, const MINIGAME_010_CELL& cell, int image, int index) {
  const double x = (index % kWolfGridSide) * kWolfCellSize;
  const double y = (index / kWolfGridSide) * kWolfCellSize;
  if (cell.mirrored) {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
    VemoGraphic_DrawImageIDReversion(image, at.x, at.y, kMirrorLeftRight);
  } else {
    MINIGAME_COMMON_DrawImage(player, image, x, y);
  }
}

void DrawCell(const MINIGAME_PLAYERINFO* player, const MINIGAME_010_CELL& cell, int index) {
  if (cell.kind == WOLF_KIND_SHEEP) {
    DrawCellPicture(player, cell, WOLF_IMAGE_SHEEP + Variant(cell), index);
    if (cell.state == WOLF_CELL_SHEEP_SHOT) DrawCellPicture(player, cell, WOLF_IMAGE_SHEEP_KILL, index);
  } else if (cell.kind == WOLF_KIND_WOLF) {
    if (cell.state != WOLF_CELL_WOLF_SHOT) {
      DrawCellPicture(player, cell, WOLF_IMAGE_WOLF + Variant(cell), index);
    } else if (MINIGAME_TIMEMANAGER_GetInterval(cell.shotTime) < kWolfHitSeconds) {
      DrawCellPicture(player, cell, WOLF_IMAGE_WOLF + Variant(cell), index);
      DrawCellPicture(player, cell, WOLF_IMAGE_WOLF_KILL, index);
    } else {
      DrawCellPicture(player, cell, WOLF_IMAGE_WOLF_FALLEN, index);
    }
  }
}

}  // namespace

const MINIGAME_010_LEVEL& MINIGAME_010_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_010* MINIGAME_010_Get(int index) { return minigame_010_pointer[index]; }

int MINIGAME_010_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_010_pointer, player);
  return 0;
}

int MINIGAME_010_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_010_pointer, player);
  return 0;
}

// All the sheep first, then the wolves; success is left as the round start set it.
int MINIGAME_010_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_010* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_010_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kWolfGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_010_LEVEL& plan = MINIGAME_010_LEVEL_Get(level);
  data->wolvesLeft = plan.wolves;
  for (int i = 0; i < plan.sheep; ++i) Place(data, WOLF_KIND_SHEEP);
  for (int i = 0; i < plan.wolves; ++i) Place(data, WOLF_KIND_WOLF);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_010_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_010_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_010* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_010_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kWolfGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_010_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_010_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_010_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_010_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_010_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_010_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_010_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves: the field changes only by taps.
void MINIGAME_010_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_010_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_010_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->finished != WOLF_PLAYING) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const int index = point[0] / kWolfCellSize + (point[1] / kWolfCellSize) * kWolfGridSide;
  if (index < 0 || index >= kWolfCells) return;  // below the field
  MINIGAME_010_CELL& cell = data->cells[index];
  if (cell.kind == WOLF_KIND_EMPTY) return;
  if (cell.state == WOLF_CELL_STANDING && cell.kind == WOLF_KIND_SHEEP) {
    cell.state = WOLF_CELL_SHEEP_SHOT;
    cell.shotTime = PlayTime();
    data->finished = WOLF_SHEEP_SHOT;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    MINIGAME_BASE_SOUND_Play(WOLF_SOUND_SHEEP);
  } else if (cell.state == WOLF_CELL_STANDING && cell.kind == WOLF_KIND_WOLF) {
    cell.state = WOLF_CELL_WOLF_SHOT;
    cell.shotTime = PlayTime();
    MINIGAME_BASE_SOUND_Play(WOLF_SOUND_GUN);
    if (--data->wolvesLeft <= 0) {
      data->finished = WOLF_ALL_WOLVES_SHOT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    }
  }
  MINIGAME_KEYMANAGER_Update(player->index, kShootKey);  // any animal, shot before or not
}

void MINIGAME_010_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, WOLF_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_010_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (int i = 0; i < kWolfCells; ++i) DrawCell(player, data->cells[i], i);
}
