// Daruma's bots: one presses the lowest block's colour each time; the other presses another
// colour.
#include "Minigames/Minigame016.h"
#include "bot.h"

namespace remix_test {
namespace {

bool PressColour(const BotTurn& turn, bool right) {
  const auto* data = turn.GameData<MINIGAME_016_GAMEDATA>();
  if (data == nullptr || data->finished != DARUMA_PLAYING || data->knocked >= data->count) return false;
  const int lowest = data->colours[data->knocked];
  const int colour = right ? lowest : (lowest + 1) % kDarumaColours;
  const VemoRect& b = kMinigameAnswerButtons3[colour];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool KnockOut(const BotTurn& turn) { return PressColour(turn, true); }
bool Mistake(const BotTurn& turn) { return PressColour(turn, false); }

const BotRegistrar kBots(16, &KnockOut, &Mistake);

}  // namespace
}  // namespace remix_test
