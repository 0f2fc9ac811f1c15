// Robot factory's bots: the winner drops each sound body's colour at the moment the head will
// land on it under the tube (and drops nothing that would land elsewhere); the loser drops a
// head of another colour onto the first body it can reach.
#include <cmath>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame051.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLookFrames = 60;  // a head lands well within a second

// The body a head dropped in the next frame lands on, and where: the game tests the bodies in
// order each frame, against the head's edge as the frame before left it. -1 when it would
// land on none.
int LandingBody(const MINIGAME_051_GAMEDATA* belt, double* landingX) {
  const double dropAt = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + kFrame;
  for (int k = 1; k < kLookFrames; ++k) {
    const double t = dropAt + k * kFrame;
    const double headY = kRobotHeadStartY + kRobotHeadSpeed * (k - 1) * kFrame;  // processed a frame before
    const int edgeTop = static_cast<int>(headY + kRobotHeadEdgeY);
    if (edgeTop + kRobotHeadEdgeHeight <= kRobotBodyTop) continue;
    if (edgeTop >= kRobotBodyTop + kRobotBodyTopHeight) return -1;
    for (int i = 0; i < kRobotBodies; ++i) {
      const int x = static_cast<int>(belt->bodies[i].startX + belt->beltSpeed * t);
      if (x < kRobotHeadX + kRobotHeadWidth && x + kRobotBodyWidth > kRobotHeadX) {
        *landingX = belt->bodies[i].startX + belt->beltSpeed * t;
        return i;
      }
    }
  }
  return -1;
}

bool Drop(const BotTurn& turn, int colour) {
  for (int button = 0; button < kRobotButtonCount; ++button) {
    if (MINIGAME_051_ButtonColour(button) != colour) continue;
    const VemoRect& b = kMinigameAnswerButtons3[button];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool CompleteRobots(const BotTurn& turn) {
  const auto* belt = turn.GameData<MINIGAME_051_GAMEDATA>();
  if (belt == nullptr || belt->headDropping) return false;
  double x = 0.0;
  const int body = LandingBody(belt, &x);
  if (body < 0) return false;
  const MINIGAME_051_BODY& target = belt->bodies[body];
  if (target.defective || target.state != ROBOT_BODY_WAITING || !MINIGAME_051_UnderTube(x)) return false;
  return Drop(turn, target.colour);
}

bool SpoilRobots(const BotTurn& turn) {
  const auto* belt = turn.GameData<MINIGAME_051_GAMEDATA>();
  if (belt == nullptr || belt->headDropping) return false;
  double x = 0.0;
  const int body = LandingBody(belt, &x);
  if (body < 0) return false;
  return Drop(turn, belt->bodies[body].colour % 3 + 1);  // any other colour
}

const BotRegistrar kBots(51, &CompleteRobots, &SpoilRobots);

}  // namespace
}  // namespace remix_test
