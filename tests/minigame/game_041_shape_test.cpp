// Shape's own rules, driven through its row with boards the test lays out.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame041.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

// Checks the rounds of a game in which one of four buttons carries a wanted shape in another turn.
// The generation tests build boards from a seed with Generate and read them back through Data(),
// while the play tests put down the fixed Board() with Lay and then press it through TapButton.
// What a tap did is read from the instance's chosen and answer, the success flag, the key stamp
// and the sounds taken since the last look.
constexpr int kSoundRight = 109;
constexpr int kSoundWrong = 110;

class Shape : public RowBench {
 protected:
  Shape() : RowBench(41) {}
  MINIGAME_041* Instance() { return MINIGAME_041_Get(0); }
  MINIGAME_041_GAMEDATA* Data() { return DataAs<MINIGAME_041_GAMEDATA>(); }

  // Target shape 4 in turn 1; the right one is on button 2.
  static MINIGAME_041_GAMEDATA Board() {
    MINIGAME_041_GAMEDATA block{};
    block.level = 1;
    block.targetShape = 4;
    block.targetTurn = 1;
    block.buttons[0] = {7, 1};
    block.buttons[1] = {0, 3};
    block.buttons[2] = {4, 2};
    block.buttons[3] = {9, 0};
    return block;
  }
  void TapButton(int button) {
    const VemoRect& r = kShapeButtonRects[button];
    PressFrame(r.x + r.width / 2.0, r.y + r.height / 2.0);
  }
};

TEST_F(Shape, TheLevelTableShrinksTheTime) {
  const double limits[] = {3.5, 3.0, 2.5, 2.0, 1.5};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(MINIGAME_041_LEVEL_Get(level).seconds, limits[level - 1]);
    Generate(level, 5u);
    EXPECT_EQ(*Row().GetGameDataSize(P(), nullptr), 44);
    EXPECT_EQ(Data()->level, level);
    EXPECT_EQ(Limit(), limits[level - 1]) << "from the round's own level";
  }
  // Levels outside 1 to 5 take the nearest row: 0 gets level 1's 3.5 s and 9 gets level 5's 1.5 s.
  EXPECT_EQ(MINIGAME_041_LEVEL_Get(0).seconds, 3.5);
  EXPECT_EQ(MINIGAME_041_LEVEL_Get(9).seconds, 1.5);
}

// One button has the target shape in another turn; the four shapes differ. Success stays as the
// round start left it.
TEST_F(Shape, EveryBoardHasOneRightButtonTurnedDifferently) {
  std::set<int> rightButtons;
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      Generate(level, seed);
      const MINIGAME_041_GAMEDATA& d = *Data();
      ASSERT_FALSE(Success());
      ASSERT_GE(d.targetShape, 0);
      ASSERT_LT(d.targetShape, kShapeShapes);
      ASSERT_GE(d.targetTurn, 0);
      ASSERT_LT(d.targetTurn, kShapeTurns);
      std::set<int> shapes;
      int right = -1;
      for (int b = 0; b < kShapeButtons; ++b) {
        ASSERT_GE(d.buttons[b].shape, 0);
        ASSERT_LT(d.buttons[b].shape, kShapeShapes);
        ASSERT_GE(d.buttons[b].turn, 0);
        ASSERT_LT(d.buttons[b].turn, kShapeTurns);
        shapes.insert(d.buttons[b].shape);
        // The search runs on without a break, which is harmless once the four shapes are known to
        // differ. If no button matched, right would stay -1 and be stopped below before it is used
        // as an index.
        if (d.buttons[b].shape == d.targetShape) right = b;
      }
      ASSERT_EQ(shapes.size(), 4u) << "seed " << seed;
      ASSERT_GE(right, 0);
      ASSERT_NE(d.buttons[right].turn, d.targetTurn) << "seed " << seed;
      rightButtons.insert(right);
    }
  }
  // Over the 10,000 boards each of the four buttons has to be the right one at least once.
  EXPECT_EQ(rightButtons.size(), 4u);
}

// Both boards get the same shapes because one sequence of draws makes them.
TEST_F(Shape, DrawsInTheGamesOrder) {
  ZrRandom::SharedObject()->Randomize(31u);
  const int target = VemoRandom_GetRandom(0, 9);
  const int targetTurn = VemoRandom_GetRandom(0, 3);
  const int right = VemoRandom_GetRandom(0, 3);
  int rightTurn = 0;
  // The turn is redrawn until it differs from the target's, so the number of draws varies with the
  // seed; one draw more or less here shifts every later value.
  do {
    rightTurn = VemoRandom_GetRandom(0, 3);
  } while (rightTurn == targetTurn);
  MINIGAME_041_CHOICE expected[4] = {};
  // The right button is filled before the others, whatever its place, because its draws come first
  // in the sequence.
  expected[right] = {target, rightTurn};
  for (int b = 0; b < 4; ++b) {
    if (b == right) continue;
    for (;;) {
      int shape = VemoRandom_GetRandom(0, 9);
      while (shape == target) shape = VemoRandom_GetRandom(0, 9);
      bool taken = false;
      // Only lower buttons are compared. A right button further on needs no check, since the loop
      // above has already thrown out the target shape.
      for (int e = 0; e < b; ++e) taken |= expected[e].shape == shape;
      if (taken) continue;
      // A turn is drawn only for a shape that was accepted; a shape already taken costs its own
      // draw and no turn.
      expected[b] = {shape, VemoRandom_GetRandom(0, 3)};
      break;
    }
  }
  Generate(2, 31u);
  EXPECT_EQ(Data()->targetShape, target);
  EXPECT_EQ(Data()->targetTurn, targetTurn);
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(Data()->buttons[b].shape, expected[b].shape) << "button " << b;
    EXPECT_EQ(Data()->buttons[b].turn, expected[b].turn) << "button " << b;
  }
}

struct AnswerCase {
  int button;
  // The verdict expected on Board(), where only button 2 has shape 4.
  bool right;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << "button " << c.button; }
class ShapeAnswers : public Shape, public ::testing::WithParamInterface<AnswerCase> {};

// The first tap on a button is the one answer; a second is ignored.
TEST_P(ShapeAnswers, TheFirstButtonTappedIsTheAnswer) {
  const AnswerCase c = GetParam();
  Lay(Board());
  const double before = KeyStamp();
  TapButton(c.button);
  EXPECT_NE(KeyStamp(), before);
  EXPECT_EQ(Instance()->chosen, c.button);
  EXPECT_EQ(Instance()->answer, c.right ? SHAPE_ANSWER_RIGHT : SHAPE_ANSWER_WRONG);
  EXPECT_EQ(Success(), c.right);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.right ? kSoundRight : kSoundWrong});
  const double stamp = KeyStamp();
  Frames(5);
  // The second tap goes to a button with the opposite verdict, so accepting it would flip the
  // result and show up in the checks below.
  TapButton(c.right ? 0 : 2);
  EXPECT_EQ(Instance()->chosen, c.button);
  EXPECT_EQ(Success(), c.right);
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_TRUE(TakeSounds().empty());
}
INSTANTIATE_TEST_SUITE_P(Buttons, ShapeAnswers,
                         ::testing::Values(AnswerCase{0, false}, AnswerCase{1, false}, AnswerCase{2, true},
                                           AnswerCase{3, false}));

TEST_F(Shape, TapsBesideTheButtonsDoNothing) {
  Lay(Board());
  const double before = KeyStamp();
  PressFrame(120.0, 50.0);   // the shape to find
  PressFrame(118.0, 120.0);  // between two buttons
  PressFrame(60.0, 270.0);   // under them
  const VemoRect& r = kShapeButtonRects[2];
  Touch(r.x + 240.0 + 10.0, r.y + 10.0);  // the other half's right button
  EXPECT_EQ(Instance()->answer, SHAPE_ANSWER_NONE);
  EXPECT_EQ(KeyStamp(), before);
  EXPECT_TRUE(TakeSounds().empty());
  TapButton(2);
  EXPECT_TRUE(Success()) << "the answer is still open";
}

}  // namespace
}  // namespace minigame_test
