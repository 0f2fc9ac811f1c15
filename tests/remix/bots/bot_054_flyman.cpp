// Flyman's bots: the winner taps a point on a flying fly that lies clear of the fairy, a fly
// a tap; the loser swats the fairy when there is one and otherwise leaves the flies be.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame054.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr int kRoom = 3;  // points kept inside a box, and clear of the fairy's

struct Box {
  int x, y, size;
};

Box BoxOf(const MINIGAME_054_FLYER& flyer) {
  const MINIGAME_054_BOX& box = MINIGAME_054_BoxOf(flyer.kind);
  return {static_cast<int>(box.offset + MINIGAME_PHYSICS_OBJECT_GetCurrentX(&flyer.motion)),
          static_cast<int>(box.offset + MINIGAME_PHYSICS_OBJECT_GetCurrentY(&flyer.motion)), box.size};
}

bool Near(const Box& b, int x, int y, int room) {
  return x >= b.x - room && x < b.x + b.size + room && y >= b.y - room && y < b.y + b.size + room;
}

bool OnBoard(int x, int y) { return x >= 0 && x < kMinigameBoardWidth && y >= 0 && y < kMinigameBoardHeight; }

bool SwatFlies(const BotTurn& turn) {
  const auto* room = turn.GameData<MINIGAME_054_GAMEDATA>();
  const MINIGAME_054* game = MINIGAME_054_Get(turn.Player());
  if (room == nullptr || game == nullptr || game->fairyHit) return false;
  const MINIGAME_054_FLYER* fairy = nullptr;
  for (int i = 0; i < room->count; ++i) {
    if (room->flyers[i].kind == FLYMAN_KIND_FAIRY && room->flyers[i].state == FLYMAN_FLYING) fairy = &room->flyers[i];
  }
  for (int i = 0; i < room->count; ++i) {
    const MINIGAME_054_FLYER& fly = room->flyers[i];
    if (fly.kind != FLYMAN_KIND_FLY || fly.state != FLYMAN_FLYING) continue;
    const Box b = BoxOf(fly);
    // A few points across the fly, inside its box by kRoom.
    for (int gy = 0; gy < 3; ++gy) {
      for (int gx = 0; gx < 3; ++gx) {
        const int x = b.x + kRoom + gx * (b.size - 2 * kRoom) / 2;
        const int y = b.y + kRoom + gy * (b.size - 2 * kRoom) / 2;
        if (!OnBoard(x, y)) continue;
        if (fairy != nullptr && Near(BoxOf(*fairy), x, y, kRoom)) continue;
        turn.Tap(x, y);
        return true;
      }
    }
  }
  return false;
}

bool SwatTheFairy(const BotTurn& turn) {
  const auto* room = turn.GameData<MINIGAME_054_GAMEDATA>();
  const MINIGAME_054* game = MINIGAME_054_Get(turn.Player());
  if (room == nullptr || game == nullptr || game->fairyHit) return false;
  for (int i = 0; i < room->count; ++i) {
    const MINIGAME_054_FLYER& fairy = room->flyers[i];
    if (fairy.kind != FLYMAN_KIND_FAIRY || fairy.state != FLYMAN_FLYING) continue;
    const Box b = BoxOf(fairy);
    const int x = b.x + b.size / 2;
    const int y = b.y + b.size / 2;
    if (!OnBoard(x, y)) continue;
    turn.Tap(x, y);
    return true;
  }
  return false;
}

const BotRegistrar kBots(54, &SwatFlies, &SwatTheFairy);

}  // namespace
}  // namespace remix_test
