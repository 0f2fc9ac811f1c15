// Coin count's own rules, driven through its operations.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame037.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a coin counting round in two ways: what a seeded generation lays out, and how a tap on
// one of the four answer buttons is judged. Generation is tested by reseeding and repeating its
// draws, so the replay must ask for random numbers in the same order and ranges as the game. The
// tap tests skip generation: Lay hands over a fixed block, PressButton aims at a button, and the
// verdict is read from the instance, the success flag, the key stamp and the sounds.
constexpr int kSoundRight = 100;
constexpr int kSoundWrong = 101;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 3000;

class CoinCount : public MinigameBench {
 protected:
  // Starts each test from a lost round with an empty sound list and no game data, so a test has to
  // call Generate or Lay before a tap can count.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241229u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(37);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_037_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_037_GAMEDATA* Data() { return static_cast<MINIGAME_037_GAMEDATA*>(MINIGAME_037_GetGameData(P(), nullptr)); }
  MINIGAME_037* Instance() { return MINIGAME_037_Get(0); }

  void Generate(int level) {
    FixLevel(level);
    ASSERT_EQ(MINIGAME_037_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
  }
  // Three coins of 5 (total 15) and the given offers.
  void Lay(std::vector<int> offers) {
    MINIGAME_037_GAMEDATA block{};
    block.level = 1;
    block.coinCount = 3;
    // Kind 1 is worth 5, so these three places make the 15 stored in total. The two are set
    // separately and have to be kept in step by hand.
    block.places[0] = block.places[7] = block.places[17] = 1;
    block.total = 15;
    // Four offers are read whatever the vector's size, so callers must pass at least four.
    for (int j = 0; j < 4; ++j) block.offers[j] = offers[j];
    ASSERT_EQ(MINIGAME_037_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_037_Touch(P(), nullptr);
  }
  // Aims at the button's centre. The rectangle is in board coordinates, so y moves down by
  // kBoardTop; x needs no shift because the left board starts at the screen's left edge.
  void PressButton(int button) {
    const VemoRect& b = kMinigameAnswerButtons4[button];
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// Level + 2 coins on distinct places adding up to the total; four distinct offers, multiples of
// 5 within 50 of it, exactly one of them the total; all replayed from the same seed.
TEST_F(CoinCount, GeneratesCoinsAndOffersInTheGamesOrderAtEveryLevel) {
  bool smallTotalSeen = false;
  for (int level = 1; level <= 5; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      // Generate fixes the level after the seeding, so the replay below matches only while that
      // step draws no random number.
      Generate(level);
      const MINIGAME_037_GAMEDATA d = *Data();
      ASSERT_EQ(*MINIGAME_037_GetGameDataSize(P(), nullptr), 100);
      ASSERT_EQ(d.level, level);
      ASSERT_DOUBLE_EQ(*MINIGAME_037_GetGameTime(P(), nullptr), level * 0.5 + 2.5);
      ASSERT_EQ(d.coinCount, level + 2);
      // Replay.
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      int places[18] = {};
      int total = 0;
      for (int coin = 0; coin < level + 2; ++coin) {
        int place = 0;
        // A place already taken costs a draw before the next try, so the replay has to go through
        // the same collisions.
        do place = VemoRandom_GetRandom(0, 17); while (places[place] != 0);
        places[place] = VemoRandom_GetRandom(1, 5);
        total += MINIGAME_037_CoinValue(places[place]);
      }
      int offers[4] = {};
      for (int j = 0; j < 4; ++j) {
        int c = 0;
        // For a total of 15 the range is -35 to 65, and only 5, 10 and the multiples of 5 from 20
        // to 65 pass. Refusing the total here is what leaves it in the offers exactly once after
        // the overwrite below.
        do c = VemoRandom_GetRandom(total - 50, total + 50);
        while (c <= 0 || (c % 10 != 0 && c % 10 != 5) || c == total || std::count(offers, offers + j, c) > 0);
        offers[j] = c;
      }
      // Four wrong offers are drawn before one is replaced. Drawing only three would move this
      // last draw and break the match.
      offers[VemoRandom_GetRandom(0, 3)] = total;
      for (int i = 0; i < 18; ++i) ASSERT_EQ(d.places[i], places[i]) << "seed " << seed;
      ASSERT_EQ(d.total, total);
      for (int j = 0; j < 4; ++j) ASSERT_EQ(d.offers[j], offers[j]) << "seed " << seed;
      // What the player sees.
      ASSERT_EQ(std::count_if(d.places, d.places + 18, [](int k) { return k != 0; }), level + 2);
      ASSERT_EQ(std::count(d.offers, d.offers + 4, d.total), 1);
      ASSERT_EQ(std::set<int>(d.offers, d.offers + 4).size(), 4u);
      for (int offer : d.offers) {
        ASSERT_GT(offer, 0);
        ASSERT_EQ(offer % 5, 0);
        ASSERT_LE(std::abs(offer - d.total), 50);
        ASSERT_LT(offer, 10000) << "four digit cells";
      }
      // A total of 15 takes three coins of 5, so it can come up only at level 1, in about one seed
      // of 125. The flag proves that the seeds reached this case.
      if (d.total == 15) {
        smallTotalSeen = true;
        for (int offer : d.offers) ASSERT_LE(offer, 65);
      }
    }
  }
  EXPECT_TRUE(smallTotalSeen);
}

TEST_F(CoinCount, CoinValues) {
  // Kinds 0 and 6 lie just outside the five coins and are worth nothing.
  const int values[] = {0, 5, 10, 50, 100, 500, 0};
  for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(MINIGAME_037_CoinValue(kind), values[kind]);
}

struct AnswerCase {
  const char* name;
  int button;
  bool right;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }
class CoinCountAnswers : public CoinCount, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CoinCountAnswers, OnlyTheTrueTotalWins) {
  const AnswerCase k = GetParam();
  Lay({20, 15, 65, 5});
  // Moves the clock off zero, since the stamp is expected to be above 0.0 after the tap.
  Advance(0.3);
  PressButton(k.button);
  EXPECT_EQ(Success(), k.right);
  EXPECT_EQ(Instance()->answer, k.right ? COINCOUNT_ANSWER_RIGHT : COINCOUNT_ANSWER_WRONG);
  EXPECT_EQ(Instance()->chosen, k.button);
  EXPECT_EQ(TakeSounds(), std::vector<int>{k.right ? kSoundRight : kSoundWrong});
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  PressButton(1);  // a second tap, even on the true total, counts for nothing
  EXPECT_EQ(Success(), k.right);
  EXPECT_EQ(Instance()->chosen, k.button);
  EXPECT_TRUE(TakeSounds().empty());
}
INSTANTIATE_TEST_SUITE_P(Buttons, CoinCountAnswers,
                         ::testing::Values(AnswerCase{"TopLeft", 0, false}, AnswerCase{"TopRight", 1, true},
                                           AnswerCase{"BottomLeft", 2, false}, AnswerCase{"BottomRight", 3, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// An ignored tap must leave no trace at all: no answer, no sound and a key stamp still at 0.0.
TEST_F(CoinCount, TapsOffTheButtonsOrTheBoardDoNothing) {
  Lay({20, 15, 65, 5});
  PressAt(60, kBoardTop + 40);         // the coins
  PressAt(117, kBoardTop + 150);       // between the keys
  PressAt(240 + 167, kBoardTop + 150);  // the other half
  EXPECT_EQ(Instance()->answer, COINCOUNT_ANSWER_NONE);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(CoinCount, WithoutGameDataNothingHappens) {
  PressButton(1);
  MINIGAME_037_Draw(P(), nullptr);
  EXPECT_EQ(Instance()->answer, COINCOUNT_ANSWER_NONE);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
