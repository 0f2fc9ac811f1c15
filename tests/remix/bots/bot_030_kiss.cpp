// Kiss's bots: both read her schedule and foresee when the man would arrive if sent now (half a
// second of walking, seen by the game a frame later). The winner sends him to arrive inside a
// facing approach's stay close; the loser sends him to arrive well outside every such stay.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame030.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kWalkSeconds = -kKissManStartX / kKissManSpeed;
constexpr double kEarlyRoom = 1.5 * kFrame;  // she is seen close from the frame after she arrives
constexpr double kLateRoom = 0.5 * kFrame;
constexpr double kClearRoom = 0.15;          // the loser keeps this far from every stay close

// Where the arrival at `arrival` falls: inside a facing stay close (1), well clear of every one
// (-1), or near one (0).
int Foresee(const MINIGAME_030_GAMEDATA* data, double arrival) {
  int verdict = -1;
  for (int k = 0; k < kKissSteps; ++k) {
    if (data->backTurned[k]) continue;
    const double close = data->stepTimes[k] + data->walkTime;
    const double leave = close + data->standTime;
    if (arrival >= close + kEarlyRoom && arrival <= leave - kLateRoom) return 1;
    if (arrival > close - kClearRoom && arrival < leave + kClearRoom) verdict = 0;
  }
  return verdict;
}

bool SendWhen(const BotTurn& turn, int wanted) {
  const auto* data = turn.GameData<MINIGAME_030_GAMEDATA>();
  const MINIGAME_030* kiss = MINIGAME_030_Get(turn.Player());
  if (data == nullptr || kiss == nullptr || kiss->outcome != KISS_PLAYING || kiss->manWalking) return false;
  // The tap is handled in the next frame; he arrives half a second later and is seen a frame on.
  const double arrival = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + kFrame + kWalkSeconds + kFrame;
  if (arrival + 2 * kFrame > MINIGAME_STATE_ROUND_LIMIT_Get()) return false;
  if (Foresee(data, arrival) != wanted) return false;
  turn.Tap(120.0, 150.0);
  return true;
}

bool ArriveWhileSheFacesHim(const BotTurn& turn) { return SendWhen(turn, 1); }
bool ArriveAtTheWrongMoment(const BotTurn& turn) { return SendWhen(turn, -1); }

const BotRegistrar kBots(30, &ArriveWhileSheFacesHim, &ArriveAtTheWrongMoment);

}  // namespace
}  // namespace remix_test
