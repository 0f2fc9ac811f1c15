// Coin's bots: the winner drops the coin as it passes over the slot; the loser drops it near an
// end of its rail, clear of the box.
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame014.h"
#include "bot.h"

namespace remix_test {
namespace {

// The coin's left edge when it is centred on the slot.
constexpr double kOverSlot = kCoinSlot.x + kCoinSlot.width / 2.0 - kCoinWidth / 2.0;
constexpr double kSlotWindow = 20.0;  // either way: a frame's slide at the top level is under 10
constexpr double kEndWindow = 10.0;   // from either end of the rail

bool DropWhen(const BotTurn& turn, bool (*now)(double x)) {
  const auto* data = turn.GameData<MINIGAME_014_GAMEDATA>();
  if (data == nullptr || data->state != COIN_SLIDING || !now(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->coin))) {
    return false;
  }
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight - kCoinHeight);
  return true;
}

bool IntoTheSlot(const BotTurn& turn) {
  return DropWhen(turn, [](double x) { return x > kOverSlot - kSlotWindow && x < kOverSlot + kSlotWindow; });
}

bool PastTheBox(const BotTurn& turn) {
  return DropWhen(turn, [](double x) { return x <= kCoinLeftmost + kEndWindow || x >= kCoinRightmost - kEndWindow; });
}

const BotRegistrar kBots(14, &IntoTheSlot, &PastTheBox);

}  // namespace
}  // namespace remix_test
