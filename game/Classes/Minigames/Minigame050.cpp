// Same card. Sixteen 60-point places in a 4 x 4 grid fill the top of the board; one to five
// pictures lie there twice and as many others (two on the first level) once. Tapping a card
// selects it; tapping its twin clears both; any other tap drops the selection. The round is won
// the moment the last pair is cleared and never lost but by the clock, which then still runs to
// its end.
//
// Every time here is a play time (seconds since PLAY began); cards are placed in board points
// and drawn through the board's offset.
#include "Minigames/Minigame050.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_050* minigame_050_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kCellSize = 60;  // points; a card and every marker frame fill one cell
constexpr double kVanishSeconds = 0.4;  // a cleared card lies this long, then its place is empty
constexpr int kSelectKey = 0;

// The limit: level x 1.1 + 2.0 seconds (3.1 s on level 1 to 7.5 s on level 5).
constexpr double kGameTimePerLevel = 1.1;
constexpr double kGameTimeBase = 2.0;

// Cards on the grid per level, of which pairs.
constexpr MINIGAME_050_LEVEL kLevels[] = {
    {4, 1},   // level 1: one pair and two single cards
    {6, 2},   // level 2
    {9, 3},   // level 3
    {12, 4},  // level 4
    {15, 5},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: a cleared card shows faintly, fading over a second, under a four-frame puff of
// 0.1 s a frame; the selection marker alternates its two frames every quarter second.
constexpr double kFadeSeconds = 1.0;
constexpr double kClearedAlphaDivisor = 5.0;
constexpr double kClearFrameSeconds = 0.1;
constexpr int kClearLastFrame = 3;
constexpr double kMarkerPeriodSeconds = 0.5;
constexpr double kMarkerFramesPerSecond = 4.0;

enum SameCardImage {
  SAMECARD_IMAGE_CARD_BASE = 426,  // picture p is image 426 + p (427 to 441)
  SAMECARD_IMAGE_BG = 442,
  SAMECARD_IMAGE_CLEAR = 443,   // strip of four 60 x 60 frames
  SAMECARD_IMAGE_SELECT = 444,  // strip of two 60 x 60 frames
};

enum SameCardSound {
  SAMECARD_SOUND_SELECT = 132,
  SAMECARD_SOUND_PAIR = 133,
  SAMECARD_SOUND_DROP = 134,
};

MINIGAME_050* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_050_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_050_pointer, player);
}

MINIGAME_050_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_050_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

bool HasPicture(const MINIGAME_050_CELL& cell) {
  return cell.picture >= 1 && cell.picture <= kSameCardPictures;
}

// A picture not on the grid yet, drawn again until it is new.
int DrawNewPicture(bool (&used)[kSameCardPictures + 1]) {
  int picture = 0;
  do {
    picture = VemoRandom_GetRandom(1, kSameCardPictures);
  } while (used[picture]);
  used[picture] = true;
  return picture;
}

// Lays one card on a random empty place: row, then column, drawn again until the place is empty.
void PlaceCard(MINIGAME_050_GAMEDATA* data, int picture) {
  MINIGAME_050_CELL* cell = nullptr;
  do {
    const int row = VemoRandom_GetRandom(0, kSameCardGridSide - 1);
    const int column = VemoRandom_GetRandom(0, kSameCardGridSide - 1);
    cell = &data->cells[row * kSameCardGridSide + column];
  } while (cell->picture != 0);
  cell->picture = picture;
}

// The card a board point lies on, or kSameCardNoCell for the strip below the grid or an empty place.
int CardAt(const MINIGAME_050_GAMEDATA* data, const int point[2]) {
  const int column = point[0] / kCellSize;
  const int row = point[1] / kCellSize;
  if (column < 0 || column >= kSameCardGridSide || row < 0 || row >= kSameCardGridSide) return kSameCardNoCell;
  const int index = row * kSameCardGridSide + column;
  return data->cells[index].picture != 0 ? index : kSameCardNoCell;
}

void SetCellState(MINIGAME_050_CELL* cell, int state) {
  cell->state = state;
  cell->time = PlayTime();
}

// The selected card, or null while nothing is selected.
MINIGAME_050_CELL* SelectedCell(MINIGAME_050_GAMEDATA* data) {
  if (!data->selecting || data->selected < 0 || data->selected >= kSameCardCells) return nullptr;
  return &data->cells[data->selected];
}

void ClearSelection(MINIGAME_050_GAMEDATA* data) {
  data->selecting = 0;
  data->selected = kSameCardNoCell;
}

// A tap that selects nothing: a selected card is put back.
void Miss(MINIGAME_050_GAMEDATA* data) {
  MINIGAME_050_CELL* selected = SelectedCell(data);
  if (selected == nullptr) return;
  selected->state = SAMECARD_CELL_LYING;
  ClearSelection(data);
  MINIGAME_BASE_SOUND_Play(SAMECARD_SOUND_DROP);
}

void DrawCard(const MINIGAME_PLAYERINFO* player, const MINIGAME_050_CELL& cell, int row, int column, double now) {
  const double x = column * kCellSize;
  const double y = row * kCellSize;
  const double since = now - cell.time;
  const double alpha = cell.state == SAMECARD_CELL_CLEARED
                           ? (1.0 - std::min(since, kFadeSeconds)) / kClearedAlphaDivisor
                           : 1.0;
  VemoGraphic_Alpha_Set(alpha);
  MINIGAME_COMMON_DrawImage(player, SAMECARD_IMAGE_CARD_BASE + cell.picture, x, y);
  VemoGraphic_Alpha_Reset();
  if (cell.state == SAMECARD_CELL_SELECTED) {
    const int frame = static_cast<int>(std::fmod(since, kMarkerPeriodSeconds) * kMarkerFramesPerSecond);
    MINIGAME_COMMON_DrawStripFrame(player, SAMECARD_IMAGE_SELECT, x, y, frame, kCellSize, kCellSize);
  } else if (cell.state == SAMECARD_CELL_CLEARED) {
    const int frame = std::min(static_cast<int>(since / kClearFrameSeconds), kClearLastFrame);
    MINIGAME_COMMON_DrawStripFrame(player, SAMECARD_IMAGE_CLEAR, x, y, frame, kCellSize, kCellSize);
  }
}

}  // namespace

const MINIGAME_050_LEVEL& MINIGAME_050_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_050* MINIGAME_050_Get(int index) { return minigame_050_pointer[index]; }

int MINIGAME_050_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_050_pointer, player);
  return 0;
}

int MINIGAME_050_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_050_pointer, player);
  return 0;
}

// Pairs are all placed before any single card; each card goes to a random empty place. Success
// is left as the round start set it: only the last pair wins.
int MINIGAME_050_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_050* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_050_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSameCardGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_050_LEVEL& plan = MINIGAME_050_LEVEL_Get(level);
  int pairs = plan.pairs;
  int singles = plan.cards - 2 * plan.pairs;
  data->pairsLeft = pairs;
  ClearSelection(data);
  bool used[kSameCardPictures + 1] = {};
  while (pairs > 0 || singles > 0) {
    const int picture = DrawNewPicture(used);
    if (pairs > 0) {
      PlaceCard(data, picture);
      PlaceCard(data, picture);
      --pairs;
    } else {
      PlaceCard(data, picture);
      --singles;
    }
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_050_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_050* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_050_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSameCardGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_050_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_050_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_050_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_050_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_050_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_050_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// A cleared card vanishes after its moment on the table.
void MINIGAME_050_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_050_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_050_CELL& cell : data->cells) {
    if (HasPicture(cell) && cell.state == SAMECARD_CELL_CLEARED && now - cell.time >= kVanishSeconds) {
      cell.picture = 0;
      cell.state = SAMECARD_CELL_LYING;
    }
  }
}

void MINIGAME_050_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_050_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const int index = CardAt(data, point);
  if (index == kSameCardNoCell) {
    Miss(data);
    return;
  }
  MINIGAME_050_CELL& cell = data->cells[index];
  MINIGAME_050_CELL* selected = SelectedCell(data);
  if (cell.state == SAMECARD_CELL_LYING && selected == nullptr) {
    data->selecting = 1;
    data->selected = index;
    SetCellState(&cell, SAMECARD_CELL_SELECTED);
    MINIGAME_KEYMANAGER_Update(player->index, kSelectKey);
    MINIGAME_BASE_SOUND_Play(SAMECARD_SOUND_SELECT);
  } else if (cell.state == SAMECARD_CELL_LYING && cell.picture == selected->picture) {
    SetCellState(&cell, SAMECARD_CELL_CLEARED);
    SetCellState(selected, SAMECARD_CELL_CLEARED);
    ClearSelection(data);
    --data->pairsLeft;
    if (data->pairsLeft <= 0) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_KEYMANAGER_Update(player->index, kSelectKey);
    MINIGAME_BASE_SOUND_Play(SAMECARD_SOUND_PAIR);
  } else if (cell.state == SAMECARD_CELL_SELECTED) {
    cell.state = SAMECARD_CELL_LYING;
    ClearSelection(data);
    MINIGAME_KEYMANAGER_Update(player->index, kSelectKey);
    MINIGAME_BASE_SOUND_Play(SAMECARD_SOUND_DROP);
  } else {
    Miss(data);  // another picture, or a card already vanishing
  }
}

void MINIGAME_050_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SAMECARD_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_050_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (int row = 0; row < kSameCardGridSide; ++row) {
    for (int column = 0; column < kSameCardGridSide; ++column) {
      const MINIGAME_050_CELL& cell = data->cells[row * kSameCardGridSide + column];
      if (HasPicture(cell)) DrawCard(player, cell, row, column, now);
    }
  }
}
