// Water's bots: the winner taps once the surface stands in the band under the line; a glass
// left alone fills to the brim, so the loser does nothing.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame020.h"
#include "bot.h"

namespace remix_test {
namespace {

// The touch is handled before the frame's Process, so it meets the surface the bot sees now.
bool StopAtTheLine(const BotTurn& turn) {
  const auto* glass = turn.GameData<MINIGAME_020_GAMEDATA>();
  if (glass == nullptr || glass->result != WATER_RESULT_POURING || glass->stopped) return false;
  const int surface = static_cast<int>(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&glass->surface));
  if (surface < glass->lineY || surface >= glass->lineY + kWaterBandHeight) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

const BotRegistrar kBots(20, &StopAtTheLine, nullptr);

}  // namespace
}  // namespace remix_test
