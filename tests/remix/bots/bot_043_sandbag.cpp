// Sandbag's bots: the boxer punches whenever the thing his punch would meet is an apple; the
// loser punches only a morning star and lets the apples fall.
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame043.h"
#include "bot.h"

namespace remix_test {
namespace {

// The kind of the first flying thing in slot order that a punch now would meet, or -1.
int InReach(const MINIGAME_043_GAMEDATA* gym) {
  const VemoRect& fist = kSandbagFist;
  for (const MINIGAME_043_THING& t : gym->things) {
    if (t.state != SANDBAG_THING_FLYING) continue;
    const int x = static_cast<int>(t.motion.currentX);
    const int y = static_cast<int>(t.motion.currentY) + kSandbagThingBoxY;
    if (x < fist.x + fist.width && fist.x < x + kSandbagThingBoxWidth && y < fist.y + fist.height &&
        fist.y < y + kSandbagThingBoxHeight) {
      return gym->throws[t.throwIndex].kind;
    }
  }
  return -1;
}

bool PunchAt(const BotTurn& turn, int kind) {
  const auto* gym = turn.GameData<MINIGAME_043_GAMEDATA>();
  if (gym == nullptr || gym->boxerState != SANDBAG_BOXER_READY || InReach(gym) != kind) return false;
  turn.Tap(kMinigameBoardWidth / 2, kMinigameBoardHeight / 2);
  return true;
}

bool PunchApples(const BotTurn& turn) { return PunchAt(turn, SANDBAG_APPLE); }
bool PunchAStar(const BotTurn& turn) { return PunchAt(turn, SANDBAG_MORNING_STAR); }

const BotRegistrar kBots(43, &PunchApples, &PunchAStar);

}  // namespace
}  // namespace remix_test
