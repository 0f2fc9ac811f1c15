// Coin count's bots add up the coins on the grid: the winner taps the key offering that total,
// the loser the first key offering any other.
#include "Minigames/Minigame037.h"
#include "bot.h"

namespace remix_test {
namespace {

bool TapOffer(const BotTurn& turn, bool right) {
  const auto* coins = turn.GameData<MINIGAME_037_GAMEDATA>();
  const MINIGAME_037* instance = MINIGAME_037_Get(turn.Player());
  if (coins == nullptr || instance == nullptr || instance->answer != COINCOUNT_ANSWER_NONE) return false;
  int total = 0;
  for (int kind : coins->places) total += MINIGAME_037_CoinValue(kind);
  for (int button = 0; button < kCoinCountOffers; ++button) {
    if ((coins->offers[button] == total) != right) continue;
    const VemoRect& b = kMinigameAnswerButtons4[button];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool TrueTotal(const BotTurn& turn) { return TapOffer(turn, true); }
bool WrongTotal(const BotTurn& turn) { return TapOffer(turn, false); }

const BotRegistrar kBots(37, &TrueTotal, &WrongTotal);

}  // namespace
}  // namespace remix_test
