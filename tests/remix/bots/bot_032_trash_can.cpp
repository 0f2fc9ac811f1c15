// Trash can's bots: both foresee, frame by frame, where a ball thrown now would reach the top,
// with the wind's push and the mole's moments. The winner throws when it drops into the can
// with the mole hidden; the loser throws only balls that reach the top well beside the can.
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame032.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRoom = 3.0;       // points kept inside the can's mouth
constexpr double kWideRoom = 12.0;  // points the loser keeps outside it
constexpr int kMoleRoomFrames = 2;  // frames kept clear of the mole's moments
constexpr int kMostFrames = 600;

struct Landing {
  bool atTop;    // reaches the top (else blown off a side first)
  double x;      // where
  double time;   // play time it gets there
};

Landing Foresee(const MINIGAME_032_GAMEDATA* data) {
  const double reach = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->tip) - kTrashPointerX;
  const int across = static_cast<int>(std::abs(reach));
  const double h = std::sqrt(kTrashPointerLength * kTrashPointerLength - static_cast<double>(across) * across);
  const double thrown = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + kFrame;  // handled in the next frame
  for (int k = 0; k < kMostFrames; ++k) {
    const double t = k * kFrame;
    const double x = kTrashBallX + (kTrashThrowFactor * reach + kTrashWindPush * data->wind * t) * t;
    const double y = kTrashBallY + (-kTrashThrowFactor * h + kTrashRiseSlowing * h * t) * t;
    if (y <= 0.0) return {true, x, thrown + t};
    if (x <= kTrashFarLeft || x >= kTrashFarRight) return {false, x, thrown + t};
  }
  return {false, 0.0, thrown};
}

bool MoleNear(const MINIGAME_032_GAMEDATA* data, double time) {
  for (int f = -kMoleRoomFrames; f <= kMoleRoomFrames; ++f) {
    if (MINIGAME_032_MoleOut(data, time + f * kFrame)) return true;
  }
  return false;
}

// Whether a ball whose left edge is at x meets the can's mouth, with `room` points to spare.
bool InMouth(double x, double room) {
  const VemoRect& can = kTrashCanBox;
  return x > can.x - kTrashBallSize + room && x < can.x + can.width - room;
}

const MINIGAME_032_GAMEDATA* Ready(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_032_GAMEDATA>();
  const MINIGAME_032* game = MINIGAME_032_Get(turn.Player());
  if (data == nullptr || game == nullptr || game->ballState != TRASH_BALL_AIMING) return nullptr;
  return data;
}

bool ThrowIn(const BotTurn& turn) {
  const MINIGAME_032_GAMEDATA* data = Ready(turn);
  if (data == nullptr) return false;
  const Landing landing = Foresee(data);
  if (!landing.atTop || !InMouth(landing.x, kRoom) || MoleNear(data, landing.time)) return false;
  turn.Tap(120.0, 250.0);
  return true;
}

bool ThrowBeside(const BotTurn& turn) {
  const MINIGAME_032_GAMEDATA* data = Ready(turn);
  if (data == nullptr) return false;
  const Landing landing = Foresee(data);
  if (landing.atTop && InMouth(landing.x, -kWideRoom)) return false;
  turn.Tap(120.0, 250.0);
  return true;
}

const BotRegistrar kBots(32, &ThrowIn, &ThrowBeside);

}  // namespace
}  // namespace remix_test
