// Duck hunting's bot: it fires when a duck will cross the gun's line as the bullet gets there,
// keeping the half-second between shots and holding fire while a UFO is near that line.
// Untouched, a duck gets across; but a level-1 duck heading right from far off can still be
// short of the edge when the 2.5 s run out, so no loser is needed: an untouched round is lost
// nearly always, and the tests that need a loss use the other bots.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame000.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kShotMargin = 0.05;  // seconds past the gun's interval, so no shot is refused
constexpr double kShotSpacing = kDuckHuntingShotInterval + kShotMargin;
// Seconds from the gun to the middle of the flyers' row.
constexpr double kBulletRise =
    (kDuckHuntingGunY - (kDuckHuntingFlyerY + kDuckHuntingFlyerHeight / 2.0)) / kDuckHuntingBulletSpeed;
// A flyer's left edge when it is centred on the bullet.
constexpr double kGunLine = kDuckHuntingGunX + kDuckHuntingBulletWidth / 2.0 - kDuckHuntingFlyerWidth / 2.0;
constexpr double kAim = 8.0;         // points either side of the line at which a duck is worth a shot
constexpr double kUfoKeepOff = 70.0;  // no shot while a UFO is this near the line
constexpr int kLastShot = 0;  // memory: play time of the last shot, plus one (0: none yet)

bool HuntDucks(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_000_DUCKHUNTING_GAMEDATA>();
  if (data == nullptr) return false;
  const double play = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  double& lastShot = turn.Memory().value[kLastShot];
  if (lastShot != 0.0 && play - (lastShot - 1.0) < kShotSpacing) return false;
  const double meet = play + kBulletRise;  // when a bullet fired now is level with the flyers
  bool duckInLine = false;
  for (const MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) {
    if (flyer.state != DUCKHUNTING_FLYER_FLYING) continue;
    const double x = flyer.startX + flyer.speed * meet;
    if (flyer.kind == DUCKHUNTING_KIND_UFO && x > kGunLine - kUfoKeepOff && x < kGunLine + kUfoKeepOff) return false;
    if (flyer.kind == DUCKHUNTING_KIND_DUCK && x > kGunLine - kAim && x < kGunLine + kAim) duckInLine = true;
  }
  if (!duckInLine) return false;
  lastShot = play + 1.0;
  turn.Tap(kMinigameBoardWidth / 2, kMinigameBoardHeight / 2);
  return true;
}

const BotRegistrar kBots(0, &HuntDucks, nullptr);

}  // namespace
}  // namespace remix_test
