// Drive nail's bots: the winner strikes when the hammer's head band lies well over the nail,
// the loser when it lies well clear of it.
#include "Minigames/Minigame001.h"
#include "bot.h"

namespace remix_test {
namespace {

// Kept off the band's edges: the game truncates boxes to whole points.
constexpr double kBandRoom = 4.0;
constexpr double kClearGap = 20.0;  // the loser's least distance between the bands

const MINIGAME_001_GAMEDATA* RidingHammer(const BotTurn& turn) {
  const auto* nail = turn.GameData<MINIGAME_001_GAMEDATA>();
  if (nail == nullptr) return nullptr;
  if (nail->hammerState != DRIVENAIL_HAMMER_UP && nail->hammerState != DRIVENAIL_HAMMER_DOWN) return nullptr;
  return nail;
}

// The hammer's head band and the nail's, top and bottom (a strike keeps the hammer's height).
struct Bands {
  double headTop, headBottom, nailTop, nailBottom;
};
Bands BandsOf(const MINIGAME_001_GAMEDATA* nail) {
  const double headTop = nail->hammerY + kDriveNailHammerBoxTop;
  return {headTop, headTop + kDriveNailHammerBoxHeight, nail->nailY, nail->nailY + kDriveNailHeight};
}

bool Strike(const BotTurn& turn) {
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool StrikeTheNail(const BotTurn& turn) {
  const MINIGAME_001_GAMEDATA* nail = RidingHammer(turn);
  if (nail == nullptr) return false;
  const Bands b = BandsOf(nail);
  if (b.headTop + kBandRoom < b.nailBottom && b.nailTop + kBandRoom < b.headBottom) return Strike(turn);
  return false;
}

bool StrikeThinAir(const BotTurn& turn) {
  const MINIGAME_001_GAMEDATA* nail = RidingHammer(turn);
  if (nail == nullptr) return false;
  const Bands b = BandsOf(nail);
  if (b.headTop > b.nailBottom + kClearGap || b.headBottom + kClearGap < b.nailTop) return Strike(turn);
  return false;
}

const BotRegistrar kBots(1, &StrikeTheNail, &StrikeThinAir);

}  // namespace
}  // namespace remix_test
