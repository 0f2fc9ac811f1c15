// Carrot's bots: the winner cuts until the carrot lies in the asked number of pieces, each cut
// well away from the others; the loser makes one cut more.
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame028.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kCutRoom = 8.0;  // points between the knife's edge and any earlier cut

bool CutTo(const BotTurn& turn, int extra) {
  const auto* data = turn.GameData<MINIGAME_028_GAMEDATA>();
  const MINIGAME_028* carrot = MINIGAME_028_Get(turn.Player());
  if (data == nullptr || carrot == nullptr || carrot->knifeState != CARROT_KNIFE_SLIDING) return false;
  if (carrot->pieces >= data->target + extra) return false;
  const double edge = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->knife) + kCarrotEdgeOffset;
  for (int i = 0; i < carrot->pieces - 1; ++i) {
    if (std::abs(carrot->cuts[i].x - edge) < kCutRoom) return false;
  }
  turn.Tap(120.0, 250.0);
  return true;
}

bool CutExactly(const BotTurn& turn) { return CutTo(turn, 0); }
bool CutOnceTooOften(const BotTurn& turn) { return CutTo(turn, 1); }

const BotRegistrar kBots(28, &CutExactly, &CutOnceTooOften);

}  // namespace
}  // namespace remix_test
