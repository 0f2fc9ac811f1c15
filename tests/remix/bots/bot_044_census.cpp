// Census's bots: one counts the people in the lanes and taps that number, the other taps the
// first button with another number.
#include "Minigames/Minigame044.h"
#include "bot.h"

namespace remix_test {
namespace {

bool Answer(const BotTurn& turn, bool right) {
  const auto* square = turn.GameData<MINIGAME_044_GAMEDATA>();
  const MINIGAME_044* census = MINIGAME_044_Get(turn.Player());
  if (square == nullptr || census == nullptr || census->answer != CENSUS_ANSWER_NONE) return false;
  int people = 0;
  for (const MINIGAME_044_LANE& lane : square->lanes) people += lane.count;
  for (int b = 0; b < kCensusButtons; ++b) {
    if ((square->offers[b] == people) != right) continue;
    const VemoRect& r = kCensusButtonRects[b];
    turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0);
    return true;
  }
  return false;
}

bool CountThem(const BotTurn& turn) { return Answer(turn, true); }
bool Miscount(const BotTurn& turn) { return Answer(turn, false); }

const BotRegistrar kBots(44, &CountThem, &Miscount);

}  // namespace
}  // namespace remix_test
