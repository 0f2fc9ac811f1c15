// Shape's bots: one taps the button with the top shape, the other the first button without it.
#include "Minigames/Minigame041.h"
#include "bot.h"

namespace remix_test {
namespace {

bool Answer(const BotTurn& turn, bool right) {
  const auto* board = turn.GameData<MINIGAME_041_GAMEDATA>();
  const MINIGAME_041* shape = MINIGAME_041_Get(turn.Player());
  if (board == nullptr || shape == nullptr || shape->answer != SHAPE_ANSWER_NONE) return false;
  for (int b = 0; b < kShapeButtons; ++b) {
    if ((board->buttons[b].shape == board->targetShape) != right) continue;
    const VemoRect& r = kShapeButtonRects[b];
    turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0);
    return true;
  }
  return false;
}

bool FindTheShape(const BotTurn& turn) { return Answer(turn, true); }
bool PickAnother(const BotTurn& turn) { return Answer(turn, false); }

const BotRegistrar kBots(41, &FindTheShape, &PickAnother);

}  // namespace
}  // namespace remix_test
