// Parking's bots: the winner launches when the car is under a free space and brakes as soon as
// the car stands in the row; a car left on its carrier loses, so the loser does nothing.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame023.h"
#include "bot.h"

namespace remix_test {
namespace {

// The touch is handled before the frame's Process, so it meets the car where the bot sees it.
bool ParkInAFreeSpace(const BotTurn& turn) {
  const auto* lot = turn.GameData<MINIGAME_023_GAMEDATA>();
  if (lot == nullptr) return false;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&lot->car);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&lot->car);
  bool tap = false;
  if (lot->state == PARKING_ON_CARRIER) {
    tap = MINIGAME_023_ParkedCarTouched(lot, x, kParkingWallY) < 0;  // nothing parked in its way
  } else if (lot->state == PARKING_DRIVING) {
    tap = y + kParkingCarHeight - 1 <= kParkingRowBottom;
  }
  if (tap) turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return tap;
}

const BotRegistrar kBots(23, &ParkInAFreeSpace, nullptr);

}  // namespace
}  // namespace remix_test
