// Ladder's own rules, driven through its operations with ladders the test builds.
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Minigames/Minigame035.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the ladder minigame: a test builds or generates rungs between three upright lines, picks
// a line by its button, and steps frames until the climber reaches the top. The choice starts the
// climb, each frame step moves the climber up or across a rung, and the arrival decides between
// treasure and skull. Heights are screen coordinates that shrink upwards, so "lowest first" means
// the largest y first. Generated ladders are compared with a separate replay of the same random
// draws, and the climb with the game's own prediction of the arrival line.
constexpr int kSoundTreasure = 95;
constexpr int kSoundSkull = 96;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 2000;
constexpr int kFrameCap = 600;

class Ladder : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241227u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(35);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_035_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_035_GAMEDATA* Data() { return static_cast<MINIGAME_035_GAMEDATA*>(MINIGAME_035_GetGameData(P(), nullptr)); }
  MINIGAME_035* Instance() { return MINIGAME_035_Get(0); }

  // Rungs as (y, gap), lowest first, and the treasure's line.
  void Build(std::vector<std::pair<int, int>> rungs, int treasure, int level = 3) {
    // Zeroing the block leaves the other two prizes and the unused rungs at 0, as in a generated
    // round.
    MINIGAME_035_GAMEDATA block{};
    block.level = level;
    block.rungCount = static_cast<int>(rungs.size());
    // Rungs are stored as given, without sorting, so the caller must list them from the largest y
    // to the smallest.
    for (size_t i = 0; i < rungs.size(); ++i) block.rungs[i] = {rungs[i].first, rungs[i].second};
    block.prizes[treasure] = 1;
    ASSERT_EQ(MINIGAME_035_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_035_Touch(P(), nullptr);
  }
  void Choose(int line) {
    const VemoRect& b = kLadderButtons[line];
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_035_Process(P(), nullptr);
    }
  }
  void UntilArrived() {
    // The cap of 600 frames turns a climber that never arrives into a failed check instead of an
    // endless loop.
    for (int i = 0; i < kFrameCap && Instance()->state == LADDER_STATE_CLIMBING; ++i) Frames(1);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Levels and generation -----------------------------------------------------------------

// Replays the game's draws: the treasure's line, then each rung's gap and height, tried up to
// nine times, all rungs again when one finds no room; then the sort, lowest first.
struct Replayed {
  MINIGAME_035_GAMEDATA data{};
  int restarts = 0;
};
// Must be called straight after seeding with the seed the game used, because it reads the same
// shared generator from the same position.
Replayed Replay(int level) {
  Replayed r;
  // Drawn once, before the rungs; starting the rungs again does not draw the treasure anew.
  r.data.prizes[VemoRandom_GetRandom(0, 2)] = 1;
  const int n = level + 2;
  r.data.rungCount = n;
  // A rung that fails nine times makes the whole ladder start over, since the rungs already placed
  // may leave no room for it.
  for (bool placed = false; !placed;) {
    placed = true;
    for (int i = 0; i < n && placed; ++i) {
      bool fits = false;
      for (int attempt = 0; attempt < 9 && !fits; ++attempt) {
        // Each attempt makes two draws, the gap first and then the height, even when just one of
        // them causes the clash.
        r.data.rungs[i].gap = VemoRandom_GetRandom(0, 1);
        r.data.rungs[i].y = VemoRandom_GetRandom(73, 160);
        fits = true;
        for (int e = 0; e < i; ++e) {
          // Rungs in the same gap must be at least 12 apart and rungs in different gaps at least
          // 8. With one at 100, a second in the same gap is refused at 111 and accepted at 112.
          const int near = r.data.rungs[e].gap == r.data.rungs[i].gap ? 11 : 7;
          if (std::abs(r.data.rungs[e].y - r.data.rungs[i].y) <= near) fits = false;
        }
      }
      placed = fits;
    }
    if (!placed) ++r.restarts;
  }
  // Any correct sort gives the same result, because the spacing rule leaves no two rungs at equal
  // heights.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (r.data.rungs[j].y > r.data.rungs[i].y) std::swap(r.data.rungs[i], r.data.rungs[j]);
    }
  }
  return r;
}

TEST_F(Ladder, GeneratesInTheGamesOrderAtEveryLevel) {
  int levelFiveRestarts = 0;
  for (int level = 1; level <= 5; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      FixLevel(level);
      ASSERT_EQ(MINIGAME_035_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_035_GAMEDATA d = *Data();
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      const Replayed r = Replay(level);
      if (level == 5) levelFiveRestarts += r.restarts;
      ASSERT_EQ(*MINIGAME_035_GetGameDataSize(P(), nullptr), 100);
      ASSERT_EQ(d.level, level);
      // From 2.8 seconds on level 1 to 6 seconds on level 5, where there are more rungs to follow.
      ASSERT_DOUBLE_EQ(*MINIGAME_035_GetGameTime(P(), nullptr), level * 0.8 + 2.0);
      ASSERT_EQ(d.rungCount, level + 2);
      ASSERT_EQ(d.prizes[0] + d.prizes[1] + d.prizes[2], 1);
      for (int k = 0; k < 3; ++k) ASSERT_EQ(d.prizes[k], r.data.prizes[k]) << "seed " << seed;
      for (int i = 0; i < d.rungCount; ++i) {
        ASSERT_EQ(d.rungs[i].y, r.data.rungs[i].y) << "seed " << seed << " rung " << i;
        ASSERT_EQ(d.rungs[i].gap, r.data.rungs[i].gap) << "seed " << seed << " rung " << i;
        ASSERT_GE(d.rungs[i].y, 73);
        ASSERT_LE(d.rungs[i].y, 160);
        if (i > 0) {
          ASSERT_LT(d.rungs[i].y, d.rungs[i - 1].y) << "lowest first";
        }
        for (int e = 0; e < i; ++e) {
          // The smallest distances allowed by the replay's limits of 11 and 7, tested here on the
          // game's own rungs.
          ASSERT_GE(std::abs(d.rungs[e].y - d.rungs[i].y), d.rungs[e].gap == d.rungs[i].gap ? 12 : 8);
        }
      }
      // Slots beyond the count must stay empty, even after a generation that had to start over.
      for (int i = d.rungCount; i < kLadderRungSlots; ++i) ASSERT_EQ(d.rungs[i].y, 0);
    }
  }
  // Makes sure that starting over really happened during the comparison; without it, a difference
  // in that branch could go unnoticed.
  EXPECT_GT(levelFiveRestarts, 0) << "seven rungs do not always fit at the first go";
}

// ---- Climbing ------------------------------------------------------------------------------

struct ClimbCase {
  const char* name;
  int line;
  int arrives;
};
std::ostream& operator<<(std::ostream& out, const ClimbCase& c) { return out << c.name; }
class LadderClimbs : public Ladder, public ::testing::WithParamInterface<ClimbCase> {};

// Rungs at 150 (left gap), 120 (right gap) and 100 (left gap): lines 0, 1, 2 come out at 2, 1,
// 0. A rung just crossed also touches the line the climber arrives on; it is not crossed back.
TEST_P(LadderClimbs, CrossEveryRungMetOnceAndFindThePrize) {
  const ClimbCase k = GetParam();
  constexpr int kTreasure = 2;
  Build({{150, 0}, {120, 1}, {100, 0}}, kTreasure);
  // The prediction is checked before the climb, so a failure shows whether the forecast or the
  // movement went wrong.
  EXPECT_EQ(MINIGAME_035_ArrivalLine(Data(), k.line), k.arrives);
  // Lets time pass so that the key stamp can be told from its starting 0.0.
  Advance(0.3);
  Choose(k.line);
  EXPECT_EQ(Instance()->state, LADDER_STATE_CLIMBING);
  EXPECT_EQ(Instance()->climber.currentX, MINIGAME_035_LineX(k.line));
  // Choosing places the climber at the foot of the line; it does not climb until the first frame
  // step.
  EXPECT_EQ(Instance()->climber.currentY, kLadderBottom);
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  UntilArrived();
  EXPECT_EQ(Instance()->line, k.arrives);
  EXPECT_EQ(Instance()->climber.currentX, MINIGAME_035_LineX(k.arrives));
  EXPECT_EQ(Instance()->climber.currentY, kLadderTop);
  const bool treasure = k.arrives == kTreasure;
  EXPECT_EQ(Success(), treasure);
  EXPECT_EQ(Instance()->state, treasure ? LADDER_STATE_TREASURE : LADDER_STATE_SKULL);
  EXPECT_EQ(TakeSounds(), std::vector<int>{treasure ? kSoundTreasure : kSoundSkull});
}
INSTANTIATE_TEST_SUITE_P(Lines, LadderClimbs,
                         ::testing::Values(ClimbCase{"Left", 0, 2}, ClimbCase{"Middle", 1, 1}, ClimbCase{"Right", 2, 0}),
                         [](const ::testing::TestParamInfo<ClimbCase>& info) { return std::string(info.param.name); });

// A slow frame that carries the climber past the last rung and up to the top at once still
// crosses the rung: the climber arrives at the other line's prize, as it would at any rate.
TEST_F(Ladder, ASlowFrameCannotCarryTheClimberPastARung) {
  // 73 is the smallest height generation can draw, which leaves the least climbing between a rung
  // and the top.
  Build({{73, 0}}, 1);
  Choose(0);
  while (Instance()->climber.currentY > 80.0) Frames(1);
  clock_->update(0.1f);  // one long frame: 30 points of climbing
  MINIGAME_035_Process(P(), nullptr);
  EXPECT_EQ(Instance()->state, LADDER_STATE_CLIMBING);
  // The step must end exactly on the rung, although 30 points from at most 80 would have carried
  // the climber to 50 or beyond.
  EXPECT_EQ(Instance()->climber.currentY, 73.0);
  EXPECT_GT(Instance()->climber.speedX, 0.0) << "crossing to the right";
  UntilArrived();
  EXPECT_EQ(Instance()->line, 1);
  EXPECT_TRUE(Success());
}

TEST_F(Ladder, OnlyTheFirstChoiceCounts) {
  Build({{150, 0}}, 0);
  PressAt(80, kBoardTop + 100);    // the ladder, not a button
  // This is where a button would be on a board starting at x 240; the player's own board must
  // ignore it.
  PressAt(240 + 43, kBoardTop + 208);  // the other half
  EXPECT_EQ(Instance()->state, LADDER_STATE_CHOOSING);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  Choose(2);
  Frames(3);
  // Tapped in the middle of the climb, when a change of line would still affect the arrival.
  Choose(0);
  EXPECT_EQ(Instance()->line, 2);
  UntilArrived();
  Choose(1);
  EXPECT_EQ(Instance()->state, LADDER_STATE_SKULL);
  EXPECT_FALSE(Success());
}

TEST_F(Ladder, WithoutGameDataNothingHappens) {
  Choose(0);
  MINIGAME_035_Process(P(), nullptr);
  MINIGAME_035_Draw(P(), nullptr);
  // A choice without a ladder must not start a climb, because there would be no rungs or prizes to
  // judge it by.
  EXPECT_EQ(Instance()->state, LADDER_STATE_CHOOSING);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
