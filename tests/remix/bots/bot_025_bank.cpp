// Bank's bots: the winner shoots into a door as soon as a robber shows himself there; the loser
// shoots the first customer it sees (and lets the robbers fire).
#include "Minigames/Minigame025.h"
#include "bot.h"

namespace remix_test {
namespace {

void ShootDoor(const BotTurn& turn, int door) {
  const VemoRect& r = kBankDoorRects[door];
  turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0);
}

// The touch is handled before the frame's Process, so it meets the visitor in the frame the bot
// sees.
bool ShootRobbers(const BotTurn& turn) {
  const auto* bank = turn.GameData<MINIGAME_025_GAMEDATA>();
  if (bank == nullptr || bank->finished != BANK_PLAYING) return false;
  for (const MINIGAME_025_VISITOR& visitor : bank->visitors) {
    if (visitor.state != BANK_AT_DOOR || !MINIGAME_025_MayBeShot(visitor.kind, visitor.frame)) continue;
    ShootDoor(turn, visitor.door);
    return true;
  }
  return false;
}

bool ShootCustomers(const BotTurn& turn) {
  const auto* bank = turn.GameData<MINIGAME_025_GAMEDATA>();
  if (bank == nullptr || bank->finished != BANK_PLAYING) return false;
  for (const MINIGAME_025_VISITOR& visitor : bank->visitors) {
    if (visitor.state != BANK_AT_DOOR || visitor.kind != BANK_CUSTOMER) continue;
    ShootDoor(turn, visitor.door);
    return true;
  }
  return false;
}

const BotRegistrar kBots(25, &ShootRobbers, &ShootCustomers);

}  // namespace
}  // namespace remix_test
