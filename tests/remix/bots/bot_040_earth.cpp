// Earth's bots: the defender taps the meteorite nearest the earth, away from any man in front
// of it in object order; the loser taps the first man it sees (and leaves the meteorites be).
#include <algorithm>
#include <cmath>

#include "Minigame/MinigameCommon.h"
#include "Minigames/Minigame040.h"
#include "bot.h"

namespace remix_test {
namespace {

// The game truncates an object's corner to whole points for its boxes.
VemoRect Box(const MINIGAME_040_OBJECT& o, int dx, int dy, int width, int height) {
  return {static_cast<int>(o.motion.currentX) + dx, static_cast<int>(o.motion.currentY) + dy, width, height};
}

bool Inside(const VemoRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// The flying object the game's tap at (x, y) would find: the first in order whose box holds it.
int Taken(const MINIGAME_040_GAMEDATA* sky, int x, int y) {
  for (int i = 0; i < kEarthObjects; ++i) {
    const MINIGAME_040_OBJECT& o = sky->objects[i];
    if (o.state != EARTH_OBJECT_FLYING) continue;
    const VemoRect box = o.kind == EARTH_KIND_MAN
                             ? Box(o, kEarthManBoxX, kEarthManBoxY, kEarthManBoxSize, kEarthManBoxSize)
                             : Box(o, 0, 0, kEarthMeteoriteWidth, kEarthMeteoriteHeight);
    if (Inside(box, x, y)) return i;
  }
  return -1;
}

// A board point inside the box that the tap gives to object `slot`; false when none of a few
// tried points does.
bool PointFor(const MINIGAME_040_GAMEDATA* sky, int slot, const VemoRect& box, int* x, int* y) {
  constexpr int kTries = 5;
  constexpr int kBoardRight = static_cast<int>(kMinigameBoardWidth) - 1;
  constexpr int kBoardBottom = static_cast<int>(kMinigameBoardHeight) - 1;
  for (int i = 0; i < kTries; ++i) {
    for (int j = 0; j < kTries; ++j) {
      const int px = std::clamp(box.x + box.width * (2 * i + 1) / (2 * kTries), 0, kBoardRight);
      const int py = std::clamp(box.y + box.height * (2 * j + 1) / (2 * kTries), 0, kBoardBottom);
      if (Inside(box, px, py) && Taken(sky, px, py) == slot) {
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

const MINIGAME_040_GAMEDATA* OpenSky(const BotTurn& turn) {
  const MINIGAME_040* earth = MINIGAME_040_Get(turn.Player());
  if (earth == nullptr || earth->outcome != EARTH_OUTCOME_PLAYING) return nullptr;
  return turn.GameData<MINIGAME_040_GAMEDATA>();
}

double ToEarth(const MINIGAME_040_OBJECT& o) {
  const double cx = kEarthBoxX + kEarthBoxSize / 2.0;
  const double cy = kEarthBoxY + kEarthBoxSize / 2.0;
  return std::hypot(o.motion.currentX + kEarthMeteoriteWidth / 2.0 - cx, o.motion.currentY + kEarthMeteoriteHeight / 2.0 - cy);
}

bool DefendEarth(const BotTurn& turn) {
  const MINIGAME_040_GAMEDATA* sky = OpenSky(turn);
  if (sky == nullptr) return false;
  int best = -1;
  int bx = 0, by = 0;
  for (int i = 0; i < kEarthObjects; ++i) {
    const MINIGAME_040_OBJECT& o = sky->objects[i];
    if (o.kind != EARTH_KIND_METEORITE || o.state != EARTH_OBJECT_FLYING) continue;
    if (best >= 0 && ToEarth(o) >= ToEarth(sky->objects[best])) continue;
    int x = 0, y = 0;
    if (!PointFor(sky, i, Box(o, 0, 0, kEarthMeteoriteWidth, kEarthMeteoriteHeight), &x, &y)) continue;
    best = i;
    bx = x;
    by = y;
  }
  if (best < 0) return false;
  turn.Tap(bx, by);
  return true;
}

bool TapAMan(const BotTurn& turn) {
  const MINIGAME_040_GAMEDATA* sky = OpenSky(turn);
  if (sky == nullptr) return false;
  for (int i = 0; i < kEarthObjects; ++i) {
    const MINIGAME_040_OBJECT& o = sky->objects[i];
    if (o.kind != EARTH_KIND_MAN || o.state != EARTH_OBJECT_FLYING) continue;
    int x = 0, y = 0;
    if (!PointFor(sky, i, Box(o, kEarthManBoxX, kEarthManBoxY, kEarthManBoxSize, kEarthManBoxSize), &x, &y)) continue;
    turn.Tap(x, y);
    return true;
  }
  return false;  // no man in reach: a meteorite will get through
}

const BotRegistrar kBots(40, &DefendEarth, &TapAMan);

}  // namespace
}  // namespace remix_test
