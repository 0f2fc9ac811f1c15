// Homerun's bots: the winner bats a ball when it is well inside the bat's box and lets an egg
// go by; the loser lets a ball go by and bats an egg.
#include "Minigames/Minigame002.h"
#include "bot.h"

namespace remix_test {
namespace {

// Kept off the box's edges: the game truncates the pitch's x to whole points.
constexpr double kBoxRoom = 6.0;

// A swing now would meet the pitch.
bool InTheBox(const MINIGAME_002_GAMEDATA* pitch) {
  return pitch->pitchState == HOMERUN_PITCH_INCOMING && pitch->batterState == HOMERUN_BATTER_WAITING &&
         pitch->pitchX + kHomerunPitchSize > kHomerunBatX + kBoxRoom &&
         pitch->pitchX < kHomerunBatX + kHomerunBatSize - kBoxRoom;
}

bool SwingAt(const BotTurn& turn, bool egg) {
  const auto* pitch = turn.GameData<MINIGAME_002_GAMEDATA>();
  if (pitch == nullptr || (pitch->pitchIsEgg != 0) != egg || !InTheBox(pitch)) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool BatTheBall(const BotTurn& turn) { return SwingAt(turn, false); }
bool BatTheEgg(const BotTurn& turn) { return SwingAt(turn, true); }

const BotRegistrar kBots(2, &BatTheBall, &BatTheEgg);

}  // namespace
}  // namespace remix_test
