// The benchmark's session, as a runner script: the front end's screens; one-player non-stop
// remix runs, each played to its game-over popup and started again from there, until twenty
// rounds and more have begun; then a last run left from its popup for the mini album, where
// Duck hunting's challenge is played until it ends; then the workbench part plays every built
// minigame on its own. The seed is fixed, so every run of a build plays the same rounds. The taps are placed so that one that comes early or late for its
// screen lands on nothing (or on a harmless spot), and the report counts what was covered.
#include <string>

#include "App/GameTrace.h"
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "benchmark.h"

namespace host {
namespace {

struct Step {
  long long frame;  // 60 per second
  const char* event;
};
// Taps at design points, origin top left. The logo takes the first 3 s.
constexpr Step kFrontEnd[] = {
    {300, "tap 240 160"},  // the title: on to the main menu
    {360, "tap 90 270"},   // settings: sound off and on, the hand switched and back, back
    {400, "tap 350 100"},
    {430, "tap 350 100"},
    {460, "tap 350 190"},
    {490, "tap 350 190"},
    {520, "tap 410 278"},
    {560, "back"},  // the back key asks before leaving: stay
    {580, "exit-no"},
    {600, "background"},  // every picture is released, and loads again on return
    {620, "foreground"},
    {660, "tap 135 134"},  // one player: the play menu
    {720, "tap 356 181"},  // the non-stop remix
};
// A tap every half second (the gun's shot interval in Duck hunting) on the player's board;
// the same point is the game-over popup's "again" button, and it lies clear of the READY
// screen's menu button.
struct Taps {
  long long first;
  long long every;
  long long until;
  const char* event;
};
constexpr long long kSecond = 60;
constexpr const char* kBoardTap = "tap 120 180";
constexpr Taps kRemixRuns = {760, 30, 760 + 135 * kSecond, kBoardTap};
// Without shots the last run is lost within three rounds; by then its popup is open, and it
// stays open until a button is pressed.
constexpr long long kLastPopupOpen = kRemixRuns.until + 40 * kSecond;
constexpr Step kToTheAlbum[] = {
    {kLastPopupOpen, "tap 316 183"},                 // leave: the play menu
    {kLastPopupOpen + 1 * kSecond, "tap 122 181"},   // the mini album
    {kLastPopupOpen + 2 * kSecond, "tap 51 113"},    // Duck hunting's icon: its popup
    {kLastPopupOpen + 3 * kSecond, "tap 183 267"},   // start the challenge
};
constexpr Taps kChallenge = {kLastPopupOpen + 4 * kSecond, 30, kLastPopupOpen + 64 * kSecond, kBoardTap};
constexpr const char* kSessionName = "the built-in session";

void Add(std::string* script, long long frame, const char* event) {
  *script += std::to_string(frame) + " " + event + "\n";
}
void Add(std::string* script, const Taps& taps) {
  for (long long frame = taps.first; frame < taps.until; frame += taps.every) Add(script, frame, taps.event);
}

}  // namespace

std::string BenchmarkSessionScript() {
  std::string script;
  for (const Step& step : kFrontEnd) Add(&script, step.frame, step.event);
  Add(&script, kRemixRuns);
  for (const Step& step : kToTheAlbum) Add(&script, step.frame, step.event);
  Add(&script, kChallenge);
  return script;  // the workbench part follows (BenchmarkWorkbench)
}

const char* BenchmarkSessionName() { return kSessionName; }

// ---- The workbench part ------------------------------------------------------------------

namespace {

// Screen points of the buttons the workbench presses.
struct Point {
  float x;
  float y;
};
constexpr Point kOnePlayer = {135, 134};
constexpr Point kTwoPlayers = {344, 134};
constexpr Point kRemix = {356, 181};
constexpr Point kBack = {420, 25};         // the play menu's and the album's
constexpr Point kPopupAgain = {166, 183};
constexpr Point kPopupLeave = {316, 183};
constexpr Point kInGameQuit = {348, 150};
constexpr Point kTopBar = {240, 10};       // starts a READY round, touches no board
constexpr int kSettleFrames = 10;          // between two presses, for the screen to take the first
constexpr int kPlayTapFrames = 30;         // a tap on each playing board twice a second
constexpr int kLowLevel = 1;
constexpr int kHighLevel = 5;

}  // namespace

BenchmarkWorkbench::BenchmarkWorkbench() {
  // One-player rounds at level 1, then at level 5, then two-player rounds at level 5: each
  // part one run, the minigame changed for every round.
  for (const Case& part : {Case{-1, 1, kLowLevel}, Case{-1, 1, kHighLevel}, Case{-1, 2, kHighLevel}}) {
    for (int id = 0; id < kMinigameCount; ++id) {
      if (MINIGAME_TABLE_IsBuilt(id)) cases_.push_back({id, part.players, part.level});
    }
  }
}

void BenchmarkWorkbench::Press(Point2 p, long long frame, std::vector<ScriptEvent>* out) {
  ScriptEvent down;
  down.kind = ScriptEvent::Kind::kDown;
  down.frame = frame;
  down.x = p.x;
  down.y = p.y;
  ScriptEvent up = down;
  up.kind = ScriptEvent::Kind::kUp;
  up.frame = frame + 1;
  out->push_back(down);
  out->push_back(up);
  wait_ = kSettleFrames;
}

std::vector<ScriptEvent> BenchmarkWorkbench::Next(long long frame) {
  std::vector<ScriptEvent> events;
  if (Done()) return events;
  if (wait_ > 0) {
    --wait_;
    return events;
  }
  const trumbelox* frontEnd = TRUMBELOX_Get();
  const Case& want = cases_[next_];
  const int players = frontEnd->playMode == kTrumbeloxPlayModeTwoPlayers ? 2 : 1;
  const auto at = [](Point p) { return Point2{p.x, p.y}; };
  switch (frontEnd->state) {
    case TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM: Press(at(kBack), frame, &events); break;
    case TRUMBELOX_STATE_MAINMENU: Press(at(want.players == 1 ? kOnePlayer : kTwoPlayers), frame, &events); break;
    case TRUMBELOX_STATE_MAINMENU_PLAY:
      if (players == want.players) {
        TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(want.gameId, want.level);
        Press(at(kRemix), frame, &events);
      } else {
        Press(at(kBack), frame, &events);
      }
      break;
    case TRUMBELOX_STATE_SETTING: Press(at(kInGameQuit), frame, &events); break;
    case TRUMBELOX_STATE_MINIGAME: PlayRun(frame, players, &events); break;
    default: break;  // a screen on its way, or one that needs no press
  }
  return events;
}

void BenchmarkWorkbench::PlayRun(long long frame, int players, std::vector<ScriptEvent>* events) {
  const Case& want = cases_[next_];
  if (TRUMBELOX_Get()->popupType != 0) {
    // The run is over: again while this part lasts, else back to the menus for the next.
    Press({players == want.players ? kPopupAgain.x : kPopupLeave.x, kPopupAgain.y}, frame, events);
    return;
  }
  const int state = MINIGAME_BASE_STATE_Get();
  const int round = MINIGAME_BASE_ROUND_Get();
  if (state == MINIGAME_STATE_READY) {
    if (round != lastRound_) {
      lastRound_ = round;
      const bool wanted = MINIGAME_BASE_GAMEID_Get() == want.gameId && MINIGAME_STATE_ROUND_LEVEL_Get() == want.level &&
                          players == want.players;
      if (!wanted && players == 1) {
        // This part is over: the in-game menu on the instructions half, then quit.
        double left = 0.0;
        double top = 0.0;
        MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(1), &left, &top);
        Press({static_cast<float>(left + kMinigameMenuButtonX + kMinigameMenuButtonWidth / 2),
               static_cast<float>(top + kMinigameMenuButtonY + kMinigameMenuButtonHeight / 2)},
              frame, events);
        return;
      }
      if (wanted) {
        ++next_;
        if (next_ == cases_.size()) finalRound_ = round;
        // The next round plays the next case, if this run can.
        if (!Done() && cases_[next_].players == players)
          TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(cases_[next_].gameId, cases_[next_].level);
      }
    }
    Press({kTopBar.x, kTopBar.y}, frame, events);
    return;
  }
  if (state == MINIGAME_STATE_PLAY && ++playFrames_ % kPlayTapFrames == 0) {
    // A tap on each playing board, so every minigame draws what a touch sets off.
    for (int player = 0; player < players; ++player) {
      double left = 0.0;
      double top = 0.0;
      MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &left, &top);
      Press({static_cast<float>(left + kMinigameBoardWidth / 2), static_cast<float>(top + kMinigameBoardHeight / 2)},
            frame + 2 * player, events);
    }
    wait_ = 0;
  }
}

bool BenchmarkWorkbench::Done() const {
  // Done once the last case's round has been played to its result.
  if (next_ < cases_.size()) return false;
  return TRUMBELOX_Get()->state != TRUMBELOX_STATE_MINIGAME || MINIGAME_BASE_ROUND_Get() != finalRound_ ||
         MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_SHOW_RESULT;
}

}  // namespace host
