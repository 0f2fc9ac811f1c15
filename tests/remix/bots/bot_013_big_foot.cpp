// Big foot's bots: the dodger foresees where the hovering foot will be when it stomps and walks
// at once to the wall on the far side of it; a character left standing is always stomped on,
// so the loser does nothing.
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame013.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The foot's left edge at the stomp halfway between where it just clears a character at the left
// wall and where it just clears one at the right wall: from there on the left wall has room, and
// below it the right one, with the same margin for the foot's drift towards the character.
constexpr double kClearsLeftWall = kBigFootWalkLeftmost + kBigFootCharacterBodyX + kBigFootCharacterBodyWidth;
constexpr double kClearsRightWall = kBigFootWalkRightmost + kBigFootCharacterBodyX - kBigFootFootWidth;
constexpr double kLeftRoomFrom = (kClearsLeftWall + kClearsRightWall) / 2.0;

// The hovering foot's x at its stomp, played forward frame by frame from now.
double FootAtStomp(const MINIGAME_013_GAMEDATA* foot) {
  MINIGAME_013_GAMEDATA ahead = *foot;
  for (double t = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); t < ahead.stompTime; t += kFrame) {
    MINIGAME_013_FOOT_Hover(&ahead, t);
  }
  return ahead.footX;
}

// Memory: the wall chosen in the round's first frame, 0 while none is. Foreseen again later, a
// foot near the middle could seem to change sides, and a late change of mind is fatal.
constexpr int kChosenWall = 0;
constexpr int kLeftWall = 1;
constexpr int kRightWall = 2;

bool Dodge(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_013_GAMEDATA>();
  if (data == nullptr || data->character == BIGFOOT_CHARACTER_SQUASHED || data->foot != BIGFOOT_FOOT_HOVERING) return false;
  int& chosen = turn.Memory().count[kChosenWall];
  if (chosen == 0) chosen = FootAtStomp(data) >= kLeftRoomFrom ? kLeftWall : kRightWall;
  const bool toLeft = chosen == kLeftWall;
  const double wall = toLeft ? kBigFootWalkLeftmost : kBigFootWalkRightmost;
  const bool goingThere = toLeft ? data->characterSpeed < 0.0 : data->characterSpeed > 0.0;
  if (goingThere || data->characterX == wall) return false;
  const VemoRect& b = kMinigameAnswerButtons2[toLeft ? BIGFOOT_BUTTON_LEFT : BIGFOOT_BUTTON_RIGHT];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

const BotRegistrar kBots(13, &Dodge, nullptr);

}  // namespace
}  // namespace remix_test
