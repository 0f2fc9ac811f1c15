// Roof's bots: the winner steps towards the nearest gap and waits under it; the loser steps out
// from under a gap into a lane without one and waits there.
#include <cstdlib>

#include "Minigames/Minigame039.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

const MINIGAME_039_GAMEDATA* Running(const BotTurn& turn) {
  const MINIGAME_039* instance = MINIGAME_039_Get(turn.Player());
  if (instance == nullptr || instance->state != ROOF_STATE_RUNNING) return nullptr;
  return turn.GameData<MINIGAME_039_GAMEDATA>();
}

bool StepTowards(const BotTurn& turn, const MINIGAME_039_GAMEDATA* roof, int lane) {
  if (lane == roof->lane) return false;
  const VemoRect& b = kMinigameAnswerButtons2[lane < roof->lane ? kLeftButton : kRightButton];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool UnderTheGap(const BotTurn& turn) {
  const MINIGAME_039_GAMEDATA* roof = Running(turn);
  if (roof == nullptr) return false;
  int nearest = roof->lane;
  for (int lane = 0; lane < kRoofLanes; ++lane) {
    if (roof->lanes[lane].gap &&
        (!roof->lanes[nearest].gap || std::abs(lane - roof->lane) < std::abs(nearest - roof->lane))) {
      nearest = lane;
    }
  }
  return StepTowards(turn, roof, nearest);
}

bool UnderABlock(const BotTurn& turn) {
  const MINIGAME_039_GAMEDATA* roof = Running(turn);
  if (roof == nullptr || !roof->lanes[roof->lane].gap) return false;
  for (int lane : {roof->lane - 1, roof->lane + 1}) {
    if (lane >= 0 && lane < kRoofLanes && !roof->lanes[lane].gap) return StepTowards(turn, roof, lane);
  }
  return false;
}

const BotRegistrar kBots(39, &UnderTheGap, &UnderABlock);

}  // namespace
}  // namespace remix_test
