// Jigsaw. One of four pictures, cut into five strips, fills the top of the board; the strips
// are shuffled so that at least the first two are out of place. Tapping a row picks its strip
// up; tapping another row slides the two strips into each other's places in 0.3 s, tapping
// the same row or below the picture puts it down. The round is won the moment a swap leaves
// every strip in its place; there is no other way to lose than the clock, which runs 6.6 s on
// level 1 down to 5.0 s on level 5.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame052.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_052* minigame_052_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kSwapSeconds = 0.3;
constexpr int kPinnedStrips = 2;  // strips 0 and 1 never start in their own rows
constexpr int kTapKey = 0;

// The limit: 7.0 - 0.4 x level seconds.
constexpr MINIGAME_052_LEVEL kLevels[] = {
    {6.6},  // level 1
    {6.2},  // level 2
    {5.8},  // level 3
    {5.4},  // level 4
    {5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: a lifted or moving strip is drawn 5 points up and left of its place under the
// selection frame, whose two pictures alternate every 0.2 s.
constexpr double kLift = 5.0;
constexpr double kSelectPeriod = 0.4;
constexpr double kSelectFrameSeconds = 0.2;
constexpr double kSolvedX = 27.0;
constexpr double kSolvedY = 44.0;

enum JigsawImage {
  JIGSAW_IMAGE_BG = 454,
  JIGSAW_IMAGE_PICTURE = 455,  // 455 + picture
  JIGSAW_IMAGE_PIECE = 459,    // a strip's frame
  JIGSAW_IMAGE_SELECT = 460,   // 460 and 461
  JIGSAW_IMAGE_SOLVED = 462,
};

enum JigsawSound {
  JIGSAW_SOUND_CATCH = 138,
  JIGSAW_SOUND_SOLVED = 139,
};

MINIGAME_052* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_052_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_052_pointer, player);
}

MINIGAME_052_GAMEDATA* DataOf(const MINIGAME_052* instance) {
  return instance != nullptr ? static_cast<MINIGAME_052_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void PutDown(MINIGAME_052_GAMEDATA* data) {
  data->pickedUp = 0;
  data->pickedRow = kJigsawNoRow;
}

bool Solved(const MINIGAME_052_GAMEDATA* data) {
  for (int k = 0; k < kJigsawRows; ++k) {
    if (data->rows[k].strip != k) return false;
  }
  return true;
}

bool ValidRow(int row) { return row >= 0 && row < kJigsawRows; }

// The swapping rows exchange their records: each now shows the other's strip.
void FinishSwap(MINIGAME_052_GAMEDATA* data) {
  for (int k = 0; k < kJigsawRows; ++k) {
    MINIGAME_052_ROW& row = data->rows[k];
    if (!row.swapping || !ValidRow(row.partner)) continue;
    MINIGAME_052_ROW& partner = data->rows[row.partner];
    row.swapping = 0;
    partner.swapping = 0;
    std::swap(row, partner);
    return;
  }
}

void DrawStrip(const MINIGAME_PLAYERINFO* player, const MINIGAME_052_GAMEDATA* data, int strip, double x, double y) {
  const int picture = std::clamp(static_cast<int>(data->picture), 0, kJigsawPictures - 1);
  MINIGAME_COMMON_DrawImageClip(player, JIGSAW_IMAGE_PICTURE + picture, x, y, 0.0f,
                                static_cast<float>(strip * kJigsawRowHeight), static_cast<float>(kJigsawRowWidth),
                                static_cast<float>(kJigsawRowHeight));
}

double RowY(int k) { return kJigsawAreaY + kJigsawRowHeight * k; }

}  // namespace

const MINIGAME_052_LEVEL& MINIGAME_052_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_052* MINIGAME_052_Get(int index) { return minigame_052_pointer[index]; }

int MINIGAME_052_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_052_pointer, player);
  return 0;
}

int MINIGAME_052_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_052_pointer, player);
  return 0;
}

// The picture, then a row for each strip in turn, drawn again while it is taken (or, for the
// first two strips, their own): the picture never starts solved. Success is left as the round
// start set it.
int MINIGAME_052_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_052* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_052_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kJigsawGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->picture = VemoRandom_GetRandom(0, kJigsawPictures - 1);
  for (MINIGAME_052_ROW& row : data->rows) row.strip = kJigsawNoRow;
  PutDown(data);
  for (int strip = 0; strip < kJigsawRows; ++strip) {
    int row = 0;
    do {
      row = VemoRandom_GetRandom(0, kJigsawRows - 1);
    } while (data->rows[row].strip != kJigsawNoRow || (strip < kPinnedStrips && row == strip));
    data->rows[row].strip = strip;
  }
  instance->state = JIGSAW_STATE_IDLE;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_052_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_052* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_052_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kJigsawGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_052_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_052_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_052_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_052_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_052_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_052_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_052_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// A swap completes after 0.3 s; only then is the picture checked.
void MINIGAME_052_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_052* instance = InstanceOf(player);
  MINIGAME_052_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (instance->state != JIGSAW_STATE_SWAPPING || PlayTime() - data->swapStart < kSwapSeconds) return;
  instance->state = JIGSAW_STATE_IDLE;
  FinishSwap(data);
  MINIGAME_BASE_SOUND_Play(JIGSAW_SOUND_CATCH);
  if (Solved(data)) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->state = JIGSAW_STATE_SOLVED;
    MINIGAME_BASE_SOUND_Play(JIGSAW_SOUND_SOLVED);
  }
}

void MINIGAME_052_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_052* instance = InstanceOf(player);
  MINIGAME_052_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->state != JIGSAW_STATE_IDLE) return;  // taps during a swap, or once solved
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  // Integer division truncates towards zero: the margin above the rows counts as row 0.
  const int row = (point[1] - kJigsawAreaY) / kJigsawRowHeight;
  if (!ValidRow(row)) {
    PutDown(data);
  } else if (data->pickedUp) {
    const int picked = data->pickedRow;
    PutDown(data);
    if (row != picked && ValidRow(picked)) {
      data->rows[row].swapping = 1;
      data->rows[row].partner = picked;
      data->rows[picked].swapping = 1;
      data->rows[picked].partner = row;
      instance->state = JIGSAW_STATE_SWAPPING;
      data->swapStart = PlayTime();
    }
  } else {
    data->pickedUp = 1;
    data->pickedRow = row;
    MINIGAME_BASE_SOUND_Play(JIGSAW_SOUND_CATCH);
  }
  MINIGAME_KEYMANAGER_Update(player->index, kTapKey);
}

void MINIGAME_052_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, JIGSAW_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_052* instance = InstanceOf(player);
  const MINIGAME_052_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  const bool solved = instance->state == JIGSAW_STATE_SOLVED;
  const int picked = data->pickedUp ? data->pickedRow : kJigsawNoRow;
  for (int k = 0; k < kJigsawRows; ++k) {
    const MINIGAME_052_ROW& row = data->rows[k];
    if (row.swapping || k == picked) continue;
    DrawStrip(player, data, row.strip, kJigsawAreaX, RowY(k));
    if (!solved) MINIGAME_COMMON_DrawImage(player, JIGSAW_IMAGE_PIECE, kJigsawAreaX, RowY(k));
  }
  if (ValidRow(picked)) {
    const double x = kJigsawAreaX - kLift;
    const double y = RowY(picked) - kLift;
    DrawStrip(player, data, data->rows[picked].strip, x, y);
    const int blink = static_cast<int>(std::fmod(now, kSelectPeriod) / kSelectFrameSeconds);
    MINIGAME_COMMON_DrawImage(player, JIGSAW_IMAGE_SELECT + blink, x, y);
  }
  const double u = std::min((now - data->swapStart) / kSwapSeconds, 1.0);
  for (int k = 0; k < kJigsawRows; ++k) {
    const MINIGAME_052_ROW& row = data->rows[k];
    if (!row.swapping) continue;
    const double x = kJigsawAreaX - kLift;
    const double y = RowY(k) - kLift + (row.partner - k) * kJigsawRowHeight * u;
    DrawStrip(player, data, row.strip, x, y);
    MINIGAME_COMMON_DrawImage(player, JIGSAW_IMAGE_SELECT, x, y);
  }
  if (solved) MINIGAME_COMMON_DrawImage(player, JIGSAW_IMAGE_SOLVED, kSolvedX, kSolvedY);
}
