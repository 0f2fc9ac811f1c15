// Census's own rules, driven through its row with squares the test lays out.
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame044.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

// Ids the tests expect from TakeSounds after a right and a wrong answer; the whole list is
// compared, so an extra sound fails too.
constexpr int kSoundRight = 117;
constexpr int kSoundWrong = 118;

// Player 0's census on the bench. A test gets its square from Generate, by level and seed, or from
// Lay, by hand, before it reads Data; then it runs frames or taps and reads the outcome back.
class Census : public RowBench {
 protected:
  Census() : RowBench(44) {}
  MINIGAME_044* Instance() { return MINIGAME_044_Get(0); }
  // Tests keep references into this block while frames run, so it has to be the row's live data
  // and not a copy.
  MINIGAME_044_GAMEDATA* Data() { return DataAs<MINIGAME_044_GAMEDATA>(); }

  // Two people in lane 1; the right count is on button 1.
  static MINIGAME_044_GAMEDATA Square() {
    // Zeroed first, so lanes 0, 2 and 3 stay empty.
    MINIGAME_044_GAMEDATA block{};
    block.level = 1;
    block.people = 2;
    block.rightButton = 1;
    block.offers[0] = 3;
    block.offers[1] = 2;
    block.offers[2] = 4;
    block.lanes[1].count = 2;
    // The third number is the speed in points per second, and the two equal ones after it put
    // startX and x at the same place. Until the side is met, this person's x is 200 + 100 t.
    block.lanes[1].people[0] = {0, 0, 100.0, 200.0, 200.0, 0.0};
    block.lanes[1].people[1] = {3, 0, -60.0, 30.0, 30.0, 0.0};
    return block;
  }
  void TapButton(int button) {
    // The centre comes from the game's own table, so the taps follow the buttons if their layout
    // changes.
    const VemoRect& r = kCensusButtonRects[button];
    PressFrame(r.x + r.width / 2.0, r.y + r.height / 2.0);
  }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int fewest;
  int most;
  double seconds;
};
// gtest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class CensusLevels : public Census, public ::testing::WithParamInterface<LevelRow> {};

// The count is in the level's range and spread over the lanes, at most six to a lane, each
// person at least 15 points from those placed before in the lane; the three offers are
// distinct, within 2 of the count, and only the right button's is the count.
TEST_P(CensusLevels, PeopleAndOffersFollowTheLevel) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_044_LEVEL_Get(row.level).fewest, row.fewest);
  EXPECT_EQ(MINIGAME_044_LEVEL_Get(row.level).most, row.most);
  // Gathered over all seeds, to show at the end that every count, right button and way of walking
  // does turn up.
  std::set<int> counts, rights, speeds;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    Generate(row.level, seed);
    const MINIGAME_044_GAMEDATA& d = *Data();
    ASSERT_FALSE(Success());
    ASSERT_EQ(*Row().GetGameDataSize(P(), nullptr), 1024);
    ASSERT_EQ(Limit(), row.seconds);
    ASSERT_GE(d.people, row.fewest);
    ASSERT_LE(d.people, row.most);
    counts.insert(d.people);
    int total = 0;
    for (const MINIGAME_044_LANE& lane : d.lanes) {
      ASSERT_GE(lane.count, 0);
      ASSERT_LE(lane.count, kCensusLanePlaces);
      total += lane.count;
      for (int k = 0; k < lane.count; ++k) {
        const MINIGAME_044_PERSON& p = lane.people[k];
        ASSERT_GE(p.look, 0);
        ASSERT_LT(p.look, kCensusLooks);
        ASSERT_GE(p.startX, 0.0);
        ASSERT_LE(p.startX, 228.0);
        ASSERT_EQ(p.x, p.startX);
        // The sign of the speed is the way and its size the pace, so nobody stands still.
        ASSERT_GE(std::abs(p.speed), 40.0);
        ASSERT_LE(std::abs(p.speed), 100.0);
        speeds.insert(p.speed > 0 ? 1 : -1);
        // Looking only at lower places still checks each pair of the lane once.
        for (int other = 0; other < k; ++other) {
          ASSERT_GE(std::abs(lane.people[other].startX - p.startX), 15.0) << "seed " << seed;
        }
      }
    }
    ASSERT_EQ(total, d.people);
    ASSERT_GE(d.rightButton, 0);
    ASSERT_LT(d.rightButton, kCensusButtons);
    rights.insert(d.rightButton);
    std::set<int> offers;
    for (int b = 0; b < kCensusButtons; ++b) {
      offers.insert(d.offers[b]);
      ASSERT_LE(std::abs(d.offers[b] - d.people), 2);
      // Holds both ways: with 6 people and right button 2, the offers 4, 7, 6 pass, but 6, 7, 6
      // fail at button 0.
      ASSERT_EQ(d.offers[b] == d.people, b == d.rightButton) << "seed " << seed;
    }
    ASSERT_EQ(offers.size(), 3u);
  }
  // Level 1 allows 2 to 4 people, so three different counts must have come up.
  EXPECT_EQ(counts.size(), static_cast<size_t>(row.most - row.fewest + 1));
  EXPECT_EQ(rights.size(), 3u);
  EXPECT_EQ(speeds.size(), 2u);
}
INSTANTIATE_TEST_SUITE_P(Levels, CensusLevels,
                         ::testing::Values(LevelRow{1, 2, 4, 3.0}, LevelRow{2, 5, 7, 3.5}, LevelRow{3, 7, 9, 4.0},
                                           LevelRow{4, 10, 12, 4.5}, LevelRow{5, 12, 14, 5.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same square because one sequence of draws makes it: the count, the right
// button, per person its lane, its place and look, its speed and way, then the offers.
TEST_F(Census, DrawsInTheGamesOrder) {
  // The test makes the draws itself and then has Generate work from the same seed. One draw more,
  // fewer or out of turn would shift the values after it and show up below.
  ZrRandom::SharedObject()->Randomize(77u);
  const int people = VemoRandom_GetRandom(5, 7);
  const int right = VemoRandom_GetRandom(0, 2);
  MINIGAME_044_LANE lanes[4] = {};
  for (int i = 0; i < people; ++i) {
    // A full lane costs another draw. At most seven people share 24 places, so there is a lane
    // with room to find.
    int lane = VemoRandom_GetRandom(0, 3);
    while (lanes[lane].count >= 6) lane = VemoRandom_GetRandom(0, 3);
    MINIGAME_044_PERSON& p = lanes[lane].people[lanes[lane].count];
    for (;;) {
      p.startX = VemoRandom_GetRandom(0, 228);
      // Drawn inside the loop: a place too near to another discards its look as well, and both are
      // drawn again.
      p.look = VemoRandom_GetRandom(0, 4);
      bool near = false;
      for (int k = 0; k < lanes[lane].count; ++k) near |= std::abs(lanes[lane].people[k].startX - p.startX) < 15;
      if (!near) break;
    }
    p.speed = VemoRandom_GetRandom(40, 100);
    if (VemoRandom_GetDice100() <= 49) p.speed = -p.speed;
    // Raised last, because the count is both the new person's index and the end of the nearness
    // check; raised earlier, the person would be compared with itself.
    ++lanes[lane].count;
  }
  int offers[3] = {};
  for (int b = 0; b < 3; ++b) {
    // The right button uses up no draw, so its position decides which draws go to the other two.
    if (b == right) {
      offers[b] = people;
      continue;
    }
    for (;;) {
      offers[b] = people + VemoRandom_GetRandom(-2, 2);
      bool taken = offers[b] == people;
      // Only lower buttons are filled by now; a right button further up is covered by the
      // comparison with people.
      for (int lower = 0; lower < b; ++lower) taken |= offers[lower] == offers[b];
      if (!taken) break;
    }
  }
  Generate(2, 77u);
  EXPECT_EQ(Data()->people, people);
  EXPECT_EQ(Data()->rightButton, right);
  for (int lane = 0; lane < 4; ++lane) {
    ASSERT_EQ(Data()->lanes[lane].count, lanes[lane].count);
    for (int k = 0; k < lanes[lane].count; ++k) {
      EXPECT_EQ(Data()->lanes[lane].people[k].startX, lanes[lane].people[k].startX);
      EXPECT_EQ(Data()->lanes[lane].people[k].look, lanes[lane].people[k].look);
      EXPECT_EQ(Data()->lanes[lane].people[k].speed, lanes[lane].people[k].speed);
    }
  }
  for (int b = 0; b < 3; ++b) EXPECT_EQ(Data()->offers[b], offers[b]);
}

// ---- Play ---------------------------------------------------------------------------------

TEST_F(Census, PeopleWalkAndTurnAtTheSides) {
  Lay(Square());
  const MINIGAME_044_PERSON& right = Data()->lanes[1].people[0];
  const MINIGAME_044_PERSON& left = Data()->lanes[1].people[1];
  // Neither has met a side yet: they are near 220 and 18. The checks use Now() because the last
  // frame need not end exactly at 0.2.
  FramesUntil(0.2);
  EXPECT_NEAR(right.x, 200.0 + 100.0 * Now(), 1e-9);
  EXPECT_NEAR(left.x, 30.0 - 60.0 * Now(), 1e-9);
  FramesUntil(0.6);  // both have met their side
  // This one meets 228 after 28 / 100 = 0.28 s, the other meets 0 after 30 / 60 = 0.5 s. The pace
  // stays and only the sign turns.
  EXPECT_EQ(right.speed, -100.0);
  EXPECT_EQ(left.speed, 60.0);
  // Checked after each frame, so overshooting a side for a single frame fails.
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    ASSERT_GE(right.x, 0.0);
    ASSERT_LE(right.x, 228.0);
    ASSERT_GE(left.x, 0.0);
    ASSERT_LE(left.x, 228.0);
  }
}

struct AnswerCase {
  int button;
  bool right;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << "button " << c.button; }
class CensusAnswers : public Census, public ::testing::WithParamInterface<AnswerCase> {};

// The first button tapped is the one answer; a second tap is ignored.
TEST_P(CensusAnswers, TheFirstButtonTappedIsTheAnswer) {
  const AnswerCase c = GetParam();
  Lay(Square());
  const double before = KeyStamp();
  TapButton(c.button);
  // A tap that counts leaves a new key stamp; the ignored second tap below must leave it alone.
  EXPECT_NE(KeyStamp(), before);
  EXPECT_EQ(Instance()->chosen, c.button);
  EXPECT_EQ(Instance()->answer, c.right ? CENSUS_ANSWER_RIGHT : CENSUS_ANSWER_WRONG);
  EXPECT_EQ(Success(), c.right);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.right ? kSoundRight : kSoundWrong});
  const double stamp = KeyStamp();
  Frames(3);
  // The second tap goes to a button with the opposite result, so a wrong answer cannot be mended
  // nor a right one spoiled.
  TapButton(c.right ? 0 : 1);
  EXPECT_EQ(Instance()->chosen, c.button);
  EXPECT_EQ(Success(), c.right);
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_TRUE(TakeSounds().empty());
}
INSTANTIATE_TEST_SUITE_P(Buttons, CensusAnswers,
                         ::testing::Values(AnswerCase{0, false}, AnswerCase{1, true}, AnswerCase{2, false}));

TEST_F(Census, TapsBesideTheButtonsDoNothing) {
  Lay(Square());
  PressFrame(120.0, 120.0);  // the lanes
  PressFrame(81.0, 200.0);   // between two buttons
  PressFrame(120.0, 260.0);  // under them
  EXPECT_EQ(Instance()->answer, CENSUS_ANSWER_NONE);
  // Still the initial stamp, so none of the three presses was taken as a key.
  EXPECT_EQ(KeyStamp(), 0.0);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
