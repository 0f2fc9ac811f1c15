// Balloon's bots: the winner pumps and taps the valve back to good whenever it has left good;
// a balloon left alone loses when its valve gives way, so the loser is no bot at all.
#include "Minigames/Minigame036.h"
#include "bot.h"

namespace remix_test {
namespace {

void TapCentre(const BotTurn& turn, const VemoRect& r) { turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0); }

bool PumpAndMindTheValve(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_036_GAMEDATA>();
  const MINIGAME_036* instance = MINIGAME_036_Get(turn.Player());
  if (data == nullptr || instance == nullptr || instance->outcome != BALLOON_OUTCOME_PLAYING) return false;
  TapCentre(turn, data->valve == BALLOON_VALVE_GOOD ? kBalloonPump : kBalloonValve);
  return true;
}

const BotRegistrar kBots(36, &PumpAndMindTheValve, nullptr);

}  // namespace
}  // namespace remix_test
