// Coin count. Level + 2 coins lie on the grid; the four buttons offer distinct multiples of 5
// within 50 of their total, one of them the total itself. The player has one tap: the true
// total wins, any other loses, and no later tap counts.
#include "Minigames/Minigame037.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_037* minigame_037_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: level x 0.5 + 2.5 seconds.
constexpr double kGameTimePerLevel = 0.5;
constexpr double kGameTimeBase = 2.5;
constexpr int kAnswerKey = 0;
constexpr int kCoinsOverLevel = 2;

// The kind indexes this table directly, so slot 0 holds a 0 for the empty place.
constexpr int kCoinValues[kCoinCountKinds + 1] = {0, 5, 10, 50, 100, 500};
// Wrong offers lie within this of the total and are multiples of kOfferStep.
constexpr int kOfferSpread = 50;
constexpr int kDecimal = 10;
// Together with kDecimal this gives the multiple test: an offer passes when its remainder by 10 is
// 0 or 5.
constexpr int kOfferStep = 5;

// Drawing: coins on 33-point places from (21, 13); offers in four digit cells of 20 x 23 from
// 13 and 14 points into their button.
constexpr double kGridX = 21.0;
constexpr double kGridY = 13.0;
constexpr double kPlaceSize = 33.0;
constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 23;
constexpr double kOfferInsetX = 13.0;
constexpr double kOfferInsetY = 14.0;
// Four cells are enough: at level 5 seven coins of 500 make 3500, and a wrong offer reaches 3550
// at most.
constexpr int kOfferCells = 4;

enum CoinCountImage {
  COINCOUNT_IMAGE_COIN_BASE = 348,  // kind k is image 348 + k (349 to 353)
  COINCOUNT_IMAGE_BG = 354,
  COINCOUNT_IMAGE_FAIL = 355,
  COINCOUNT_IMAGE_NUMBER = 356,  // digits 0 to 9 side by side
  COINCOUNT_IMAGE_SUCCESS = 357,
};

enum CoinCountSound {
  COINCOUNT_SOUND_RIGHT = 100,
  COINCOUNT_SOUND_WRONG = 101,
};

MINIGAME_037* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_037_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_037_pointer, player);
}

// Touch and Draw test only this result before they read the instance, so it has to be null
// whenever the player has no instance.
MINIGAME_037_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_037_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

// Looks only at the first `before` offers, since the later ones are not drawn yet. With `before`
// at 0 the range is empty and the result is false.
bool Offered(const MINIGAME_037_GAMEDATA* data, int before, int value) {
  return std::find(data->offers, data->offers + before, value) != data->offers + before;
}

// Draws until a value passes every test. The smallest total, three coins of 5, is 15: the range
// -35 to 65 then leaves 5, 10 and 20 to 65 in steps of 5, twelve values for four buttons, so the
// loop can end.
int DrawWrongOffer(const MINIGAME_037_GAMEDATA* data, int button) {
  int offer = 0;
  do {
    offer = VemoRandom_GetRandom(data->total - kOfferSpread, data->total + kOfferSpread);
  } while (offer <= 0 || (offer % kDecimal != 0 && offer % kDecimal != kOfferStep) || offer == data->total ||
           Offered(data, button, offer));
  return offer;
}

}  // namespace

// The range check keeps a kind from outside 1 to 5 from reading past the table.
int MINIGAME_037_CoinValue(int kind) { return kind >= 1 && kind <= kCoinCountKinds ? kCoinValues[kind] : 0; }

MINIGAME_037* MINIGAME_037_Get(int index) { return minigame_037_pointer[index]; }

int MINIGAME_037_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_037_pointer, player);
  return 0;
}

int MINIGAME_037_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_037_pointer, player);
  return 0;
}

// Each coin's place (drawn again while taken) and kind; four wrong offers; then the true total
// takes the place of one of them.
int MINIGAME_037_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_037* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  // The code below counts on a zeroed block: a nonzero place is taken, and the total is summed up
  // from 0.
  auto* data = static_cast<MINIGAME_037_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCoinCountGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  // Level 5 gives 7 coins. The upper bound matters to the loop below, which would never find a
  // free place for a 19th coin.
  data->coinCount = std::clamp(level + kCoinsOverLevel, 0, kCoinCountPlaces);
  for (int coin = 0; coin < data->coinCount; ++coin) {
    int place = 0;
    do {
      place = VemoRandom_GetRandom(0, kCoinCountPlaces - 1);
    } while (data->places[place] != 0);
    // Kinds start at 1, so storing one also marks the place as taken for the coins that follow.
    data->places[place] = VemoRandom_GetRandom(1, kCoinCountKinds);
    data->total += MINIGAME_037_CoinValue(data->places[place]);
  }
  // The total must be complete by now, because the wrong offers are drawn around it and must
  // differ from it.
  for (int button = 0; button < kCoinCountOffers; ++button) data->offers[button] = DrawWrongOffer(data, button);
  // No wrong offer equals the total, so exactly one button is right. With total 115, offers 90,
  // 120, 105, 140 and button 2 drawn, the buttons show 90, 120, 115, 140.
  data->offers[VemoRandom_GetRandom(0, kCoinCountOffers - 1)] = data->total;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_037_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_037* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_037_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCoinCountGameDataBytes));
  // GetGameTime works from the header's level, so it must follow the copied data or the limit
  // would belong to another level.
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_037_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_037_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_037_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_037_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_037_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  // The header is read for its level on the next line, so null has to be caught here. Level 3
  // gives 3 x 0.5 + 2.5 = 4.0 s.
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_037_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Nothing moves: the coins wait for the one answer.
void MINIGAME_037_Process(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_037_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_037* instance = InstanceOf(player);
  const MINIGAME_037_GAMEDATA* data = DataOf(player);
  // The data test comes first, so the instance is not read when there is none. Any answer already
  // given shuts out further taps.
  if (data == nullptr || instance->answer != COINCOUNT_ANSWER_NONE) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kCoinCountOffers, kMinigameAnswerButtons4);
  // A tap beside the buttons leaves the answer open, so it does not cost the player the one try.
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  instance->chosen = button;
  // The right button is not stored anywhere; comparing values is enough because the four offers
  // are distinct.
  if (data->offers[button] == data->total) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->answer = COINCOUNT_ANSWER_RIGHT;
    MINIGAME_BASE_SOUND_Play(COINCOUNT_SOUND_RIGHT);
  } else {
    instance->answer = COINCOUNT_ANSWER_WRONG;
    MINIGAME_BASE_SOUND_Play(COINCOUNT_SOUND_WRONG);
  }
}

void MINIGAME_037_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int number, int width) {
  MINIGAME_COMMON_DrawNumber(player, COINCOUNT_IMAGE_NUMBER, x, y, number, width, kDigitWidth, kDigitHeight);
}

void MINIGAME_037_Draw(MINIGAME_PLAYERINFO* player, void*) {
  // Drawn before the data is looked up, so the background shows even without a round.
  MINIGAME_COMMON_DrawImage(player, COINCOUNT_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_037* instance = InstanceOf(player);
  const MINIGAME_037_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (int i = 0; i < kCoinCountPlaces; ++i) {
    const int kind = data->places[i];
    // Besides skipping empty places, this keeps a stray kind off the wrong image: kind 6 would
    // give 354, the background.
    if (kind < 1 || kind > kCoinCountKinds) continue;
    // Place 8 is column 2, row 1, so its coin is drawn at (87, 46).
    MINIGAME_COMMON_DrawImage(player, COINCOUNT_IMAGE_COIN_BASE + kind, kGridX + (i % kCoinCountColumns) * kPlaceSize,
                              kGridY + (i / kCoinCountColumns) * kPlaceSize);
  }
  for (int j = 0; j < kCoinCountOffers; ++j) {
    const VemoRect& button = kMinigameAnswerButtons4[j];
    MINIGAME_037_DrawNumber(player, button.x + kOfferInsetX, button.y + kOfferInsetY, data->offers[j], kOfferCells);
  }
  if (instance->answer == COINCOUNT_ANSWER_NONE) return;
  // The clamp keeps the index inside the four buttons whatever `chosen` holds.
  const VemoRect& button = kMinigameAnswerButtons4[std::clamp(instance->chosen, 0, kCoinCountOffers - 1)];
  // Comes after the offers, so the mark lies over the number on the chosen button.
  MINIGAME_COMMON_DrawImage(player, instance->answer == COINCOUNT_ANSWER_RIGHT ? COINCOUNT_IMAGE_SUCCESS : COINCOUNT_IMAGE_FAIL,
                            button.x, button.y);
}
