// The picture of a minigame run: background, instructions, READY and GO frames, the boards
// with their bomb timers, the closing gate, the result frames with the album stamp, the
// game-over frames, and on top the player windows with hearts, scores and the round number.
// Times are read from the round-flow clock, e below: seconds since the last state change.
#include <algorithm>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"

namespace {

// Several entries are the first of a run, and the drawing code adds a frame number to them
// (IMAGE_GATE_CLOSED is counted down instead). The picture lists further down also walk through
// whole spans of ids, so the numbers within a run must stay consecutive.
enum RoundFlowImage {
  IMAGE_BACKGROUND = 43,
  IMAGE_WINDOW_DOWN = 45,
  IMAGE_WINDOW_LEFT = 46,
  IMAGE_WINDOW_RIGHT = 47,
  IMAGE_WINDOW_TOP_LEFT = 48,
  IMAGE_WINDOW_TOP_RIGHT = 49,
  IMAGE_WINDOW_TOP = 50,
  IMAGE_MENU_BUTTON = 51,
  IMAGE_HEART = 52,
  IMAGE_ROUND_DIGITS = 53,
  IMAGE_SCORE_LABEL = 54,
  IMAGE_HIGHSCORE_LABEL = 55,
  IMAGE_SCORE_DIGITS = 56,
  IMAGE_READY = 57,  // and 58, blinking
  IMAGE_READY_DIGITS = 59,
  IMAGE_TAP_TO_START = 60,
  IMAGE_GO = 61,           // 61 to 63, three steps
  IMAGE_GATE_OPEN = 64,    // 64 open to 66 closed
  IMAGE_GATE_CLOSED = 66,
  IMAGE_RESULT_FAIL = 67,     // and 68, blinking
  IMAGE_RESULT_SUCCESS = 69,  // and 70, blinking
  IMAGE_GAMEOVER_CLOSE = 71,  // 71 to 73, three steps
  IMAGE_GAMEOVER_LOSE = 74,   // and 75, blinking
  IMAGE_GAMEOVER_WIN = 76,    // and 77, blinking
  IMAGE_BOMB_SLOW = 78,       // and 79: more than two thirds of the time left
  IMAGE_BOMB_MEDIUM = 80,     // and 81
  IMAGE_BOMB_FAST = 82,       // and 83: the last third
  IMAGE_BOMB_BURST = 84,      // time is up
  IMAGE_BOMB_DIGITS = 85,
  IMAGE_EXPLOSION = 86,  // and 87, blinking
  IMAGE_STAMP_TOOL = 88,
  IMAGE_HELP = 471,        // + GAMEID
  IMAGE_HELP_KOREAN = 526,  // + GAMEID
};

// Digit strips: cell size and field width.
struct DigitStrip {
  int image;
  int width;
  int height;
  int digits;
};
constexpr DigitStrip kScoreDigits = {IMAGE_SCORE_DIGITS, 12, 16, 7};
constexpr DigitStrip kRoundDigits = {IMAGE_ROUND_DIGITS, 18, 22, 3};
constexpr DigitStrip kReadyDigits = {IMAGE_READY_DIGITS, 43, 67, 2};
constexpr DigitStrip kBombDigits = {IMAGE_BOMB_DIGITS, 19, 23, 2};

void DrawNumber(const DigitStrip& strip, int x, int y, int value) {
  VemoString_DrawNumberFree(strip.image, strip.width, strip.height, x, y, value, strip.digits);
}

// Pairs of pictures alternate every 0.25 s.
constexpr double kBlinksPerSecond = 4.0;
// Three-step animations run over 0.6 s.
constexpr double kThreeStepSeconds = 0.6;
// Serves both as the highest frame number and as the distance from the first to the last id in the
// picture lists.
constexpr int kThreeStepLast = 2;

constexpr float kTopBarHeight = 23.0f;
constexpr float kScreenWidth = 480.0f;

// Positions relative to a board's corner.
constexpr double kReadyDigitsX = 74.0;
// Taken off x when the number has one digit; 21 is about half of the 43-point cell of
// kReadyDigits. The bomb digits do the same with 9 of 19.
constexpr double kReadyDigitsOneDigitShift = 21.0;
constexpr double kReadyDigitsY = 58.0;
constexpr float kTapToStartX = 60.0f;
constexpr float kTapToStartY = 189.0f;
constexpr float kBombY = 232.0f;
constexpr double kBombDigitsX = 12.0;
constexpr double kBombDigitsOneDigitShift = 9.0;
constexpr double kBombDigitsY = 25.0;  // below the bomb's top
constexpr float kStampMarkX = 8.0f;
constexpr float kStampMarkY = 47.0f;
constexpr double kHeartX = 173.0;
constexpr double kHeartStep = 21.0;
constexpr double kHeartY = 278.0;
constexpr double kPlayerNameX = 65.0;
constexpr double kPlayerNameY = 277.0;

// The top bar: the score labels sit left or right by the hand, the digits after the label.
constexpr float kBarLeftX = 3.0f;
constexpr float kBarRightX = 318.0f;
constexpr float kBarY = 4.0f;
constexpr float kBarDigitsAfterLabel = 73.0f;
constexpr int kRoundNumberX = 240;
constexpr int kRoundNumberY = 1;

// The bomb timer changes pace by the third of the time left.
constexpr double kBombBlinkSlow = 0.4;
constexpr double kBombBlinkMedium = 0.3;
constexpr double kBombBlinkFast = 0.2;

// The album stamp drops from above onto the board, rests, then lifts away leaving its mark.
constexpr double kStampDropSeconds = 0.5;
constexpr double kStampLiftSeconds = 0.75;
constexpr double kStampDropSpeed = 1106.0;  // points per second
// The tool starts 158 above its resting place and at 1106 per second arrives after about 0.14 s,
// well inside the 0.5 s of the drop phase.
constexpr double kStampDropHeight = 158.0;
constexpr double kStampLiftSpeed = 474.0;
constexpr float kStampClipX = 0.0f;
// Starts below the 23-point top bar, so a stamp coming from above does not paint over the bar.
constexpr float kStampClipY = 29.0f;
constexpr float kStampClipWidth = 480.0f;
constexpr float kStampClipHeight = 292.0f;

// One entry per player is needed; a missing one would be a null pointer.
const char* const kPlayerNames[kMinigamePlayers] = {"Player 1", "Player 2"};

struct Corner {
  double x;
  double y;
};

Corner BoardOf(int player) {
  Corner corner{0.0, 0.0};
  MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &corner.x, &corner.y);
  return corner;
}

void DrawAtBoard(int image, int player) {
  const Corner board = BoardOf(player);
  VemoGraphic_DrawImageID(image, static_cast<float>(board.x), static_cast<float>(board.y));
}

double Elapsed() { return MINIGAME_TIMEMANAGER_LASTTIME_GetInterval(); }
// Gives 0 or 1 to add to the first id of a pair: at 0.3 s, 1.2 is cut to 1, the second picture; at
// 0.6 s, 2.4 is cut to 2, the first again. The time must not be negative, as % could then yield
// -1.
int Blink(double e) { return static_cast<int>(e * kBlinksPerSecond) % 2; }
// Each step lasts 0.2 s, so 0.3 s gives step 1. The cap holds the last frame from 0.4 s on,
// however long the state lasts.
int ThreeStep(double e) {
  const double step = kThreeStepSeconds / 3;
  return std::min(static_cast<int>(e / step), kThreeStepLast);
}
// Seconds rounded up to whole seconds.
int WholeSecondsUp(double seconds) {
  // The cast cuts toward zero: 2.1 becomes 3 and 2.0 stays 2, while -0.5 is cut to 0 and needs no
  // step up.
  const int whole = static_cast<int>(seconds);
  return whole < seconds ? whole + 1 : whole;
}

bool OnePlayer() { return MINIGAME_BASE_PLAYMODE_Get() == kMinigamePlayModeOnePlayer; }

// Pictures `first` to `last`.
void AddRange(std::vector<int>* ids, int first, int last) {
  for (int id = first; id <= last; ++id) ids->push_back(id);
}

}  // namespace

// Lists pictures that coming frames will draw, chosen by the state the run is in now, so they can
// be made ready before they are needed. An id may appear twice, for instance when both players
// win; a state without a case gives an empty list.
std::vector<int> MINIGAME_BASE_PICTURES_Ahead(int state) {
  std::vector<int> ids;
  switch (state) {
    case MINIGAME_STATE_READY:  // behind the minigame's: the gate opening, the blink, GO
      // Adds 65 and 64. The closed gate, 66, is already in the run-start list, as is the first
      // READY picture, which is why only its partner follows.
      for (int step = 1; OnePlayer() && step <= kThreeStepLast; ++step) ids.push_back(IMAGE_GATE_CLOSED - step);
      ids.push_back(IMAGE_READY + 1);
      AddRange(&ids, IMAGE_GO, IMAGE_GO + kThreeStepLast);
      break;
    case MINIGAME_STATE_READY_GO:  // the bomb timer from PLAY's first frame, then the explosion
      AddRange(&ids, IMAGE_BOMB_SLOW, IMAGE_BOMB_DIGITS);
      AddRange(&ids, IMAGE_EXPLOSION, IMAGE_EXPLOSION + 1);
      break;
    case MINIGAME_STATE_SHOW_CLOSEGATE:  // the outcome is settled: its result frames and stamp
      for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) {
        const int result = MINIGAME_BASE_PLAYER_SUCCESS_Get(player) != 0 ? IMAGE_RESULT_SUCCESS : IMAGE_RESULT_FAIL;
        AddRange(&ids, result, result + 1);
      }
      for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) {
        const MinigameStamp stamp = MINIGAME_STATE_SHOW_RESULT_Stamp(player);
        if (stamp == MINIGAME_STAMP_NONE) continue;
        ids.push_back(IMAGE_STAMP_TOOL);
        // The value of a MinigameStamp is itself the picture id of the mark; StampDraw relies on
        // the same.
        ids.push_back(stamp);
      }
      break;
    case MINIGAME_STATE_SHOW_RESULT:  // the game-over frames, or the album, when the run ends here
      // The assignment replaces the whole list, so it has to come before the game-over frames are
      // appended.
      if (MINIGAME_STATE_SHOW_RESULT_AlbumFollows()) ids = TRUMBELOX_MINIALBUM_EntryPictures();
      if (!MINIGAME_STATE_SHOW_RESULT_GameOverFollows()) break;
      AddRange(&ids, IMAGE_GAMEOVER_CLOSE, IMAGE_GAMEOVER_CLOSE + kThreeStepLast);
      // One-player runs end on the closing frames alone, so 74 to 77 are listed only for two
      // players.
      if (!OnePlayer()) AddRange(&ids, IMAGE_GAMEOVER_LOSE, IMAGE_GAMEOVER_WIN + 1);
      break;
    case MINIGAME_STATE_GAMEOVER_CLOSE:  // the popup that opens over them
      ids = TRUMBELOX_POPUP_Pictures();
      break;
    default:
      break;
  }
  return ids;
}

// Lists pictures the end of a run can do without. The bomb and explosion pictures are always in
// it; result frames, stamps and instructions join only in GAMEOVER_CLOSE, because SHOW_RESULT
// still draws them.
std::vector<int> MINIGAME_BASE_PICTURES_DoneAtRunEnd(int state) {
  std::vector<int> ids;
  AddRange(&ids, IMAGE_BOMB_SLOW, IMAGE_EXPLOSION + 1);
  if (state != MINIGAME_STATE_GAMEOVER_CLOSE) return ids;
  AddRange(&ids, IMAGE_RESULT_FAIL, IMAGE_RESULT_SUCCESS + 1);
  // Covers the stamp marks only while their ids lie between the tool's and MINIGAME_STAMP_BAD,
  // since the span is listed without gaps.
  AddRange(&ids, IMAGE_STAMP_TOOL, MINIGAME_STAMP_BAD);
  // Both language pages are listed, whichever was shown, so the list does not depend on the
  // language setting.
  ids.push_back(IMAGE_HELP + MINIGAME_BASE_GAMEID_Get());
  ids.push_back(IMAGE_HELP_KOREAN + MINIGAME_BASE_GAMEID_Get());
  return ids;
}

// Covers the background, window pieces, hearts, digits, labels, the first READY picture and the
// closed gate. The second READY picture and the opening gate steps are left to
// MINIGAME_BASE_PICTURES_Ahead.
std::vector<int> MINIGAME_BASE_PICTURES_RunStart() {
  std::vector<int> ids = {IMAGE_BACKGROUND};
  AddRange(&ids, IMAGE_WINDOW_DOWN, IMAGE_READY);
  AddRange(&ids, IMAGE_READY_DIGITS, IMAGE_TAP_TO_START);
  ids.push_back(IMAGE_GATE_CLOSED);
  return ids;
}

void MINIGAME_BASE_BACKGROUND_Draw() {
  if (MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_PLAY) {
    // Only the top bar: the minigames' own backgrounds fill the boards.
    VemoGraphic_SetScreenClip(0.0f, 0.0f, kScreenWidth, kTopBarHeight);
    VemoGraphic_DrawImageID(IMAGE_BACKGROUND, 0.0f, 0.0f);
    // Without the reset, what is drawn next in the frame would be cut to the bar.
    VemoGraphic_ResetScreenClip();
    return;
  }
  VemoGraphic_DrawImageID(IMAGE_BACKGROUND, 0.0f, 0.0f);
}

int MINIGAME_BASE_HELP_ImageID() {
  const bool korean = ZrCCSystem::SharedObject()->Language() == kZrCCLanguageKorean;
  // Game 3 gives 474, or 529 in Korean. The two ranges start 55 apart, so a game id of 55 or more
  // would run from the first into the second.
  return (korean ? IMAGE_HELP_KOREAN : IMAGE_HELP) + MINIGAME_BASE_GAMEID_Get();
}

void MINIGAME_BASE_HELP_Draw() {
  // Only a one-player run has a free board for the instructions; with two players board 1 is
  // played on.
  if (!OnePlayer()) return;
  // While the gate over the instructions is still shut (READY's first step), it hides them
  // whole: they are left undrawn, so their page, decoding in the background since the round
  // began, is not needed yet.
  const bool shut = MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_READY && ThreeStep(Elapsed()) == 0;
  if (!shut) DrawAtBoard(MINIGAME_BASE_HELP_ImageID(), 1);
  if (MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_READY) {
    const VemoRect menu = MINIGAME_STATE_READY_MenuButton();  // drawn where it is hit-tested
    VemoGraphic_DrawImageID(IMAGE_MENU_BUTTON, static_cast<float>(menu.x), static_cast<float>(menu.y));
  }
}

// With two players both boards show the same countdown. With one, board 0 counts down and board 1
// shows the gate opening over what MINIGAME_BASE_HELP_Draw has painted just before.
void MINIGAME_STATE_READY_Draw() {
  const double e = Elapsed();
  const double ready = OnePlayer() ? kMinigameReadySecondsOnePlayer : kMinigameReadySecondsTwoPlayers;
  for (int player = 0; player < kMinigamePlayers; ++player) {
    // The steps run 66, 65, 64, and from 0.6 s on no gate is drawn, which leaves the instructions
    // in view.
    if (OnePlayer() && player == 1) {
      // The gate opens over the instructions.
      if (e < kThreeStepSeconds) DrawAtBoard(IMAGE_GATE_CLOSED - ThreeStep(e), player);
      continue;
    }
    const Corner board = BoardOf(player);
    DrawAtBoard(IMAGE_READY + Blink(e), player);
    // Rounding up keeps 1 on show until the time has run out. With 9.2 s left it shows 10 at the
    // normal place; from 9.0 s it shows 9, moved left by 21.
    const int count = WholeSecondsUp(ready - e);
    const double shift = count <= 9 ? kReadyDigitsOneDigitShift : 0.0;
    DrawNumber(kReadyDigits, static_cast<int>(board.x + kReadyDigitsX - shift), static_cast<int>(board.y + kReadyDigitsY),
               count);
    // On for one second, off for the next, starting with on.
    if (static_cast<int>(e) % 2 == 0) {
      VemoGraphic_DrawImageID(IMAGE_TAP_TO_START, static_cast<float>(board.x) + kTapToStartX,
                              static_cast<float>(board.y) + kTapToStartY);
    }
  }
}

void MINIGAME_STATE_READY_GO_Draw() {
  // From 0.4 s on the third GO frame stays until the state changes.
  const int step = ThreeStep(Elapsed());
  for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) DrawAtBoard(IMAGE_GO + step, player);
}

void MINIGAME_STATE_PLAY_BOMB_Draw(int player) {
  const double limit = MINIGAME_STATE_PLAY_Limit();  // player 0's: the same on both boards
  const double e = Elapsed();
  const double left = limit - e;
  int image = 0;
  // With a limit of 9 s the slow pair shows down to 6 s left, the medium pair down to 3 s and the
  // fast pair below that. Exactly 6 and exactly 3 still belong to the slower pace, as both
  // comparisons are strict.
  if (left < limit / 3) {
    // The burst is tested first, so the blink is not computed from a negative time left. With 2.5
    // s left, 2.5 / 0.2 is cut to 12, which is even and gives picture 82.
    image = limit <= e ? IMAGE_BOMB_BURST : IMAGE_BOMB_FAST + static_cast<int>(left / kBombBlinkFast) % 2;
  } else if (left < (limit + limit) / 3) {
    image = IMAGE_BOMB_MEDIUM + static_cast<int>(left / kBombBlinkMedium) % 2;
  } else {
    image = IMAGE_BOMB_SLOW + static_cast<int>(left / kBombBlinkSlow) % 2;
  }
  const Corner board = BoardOf(player);
  VemoGraphic_DrawImageID(image, static_cast<float>(board.x), static_cast<float>(board.y) + kBombY);
  // Shows 1 during the last second and 0 when the limit is reached.
  const int seconds = WholeSecondsUp(left);
  const double shift = seconds <= 9 ? kBombDigitsOneDigitShift : 0.0;
  DrawNumber(kBombDigits, static_cast<int>(board.x + kBombDigitsX - shift),
             static_cast<int>(board.y + kBombY + kBombDigitsY), seconds);
}

// Runs in PLAY and again in SHOW_CLOSEGATE, where the boards form the layer under the explosion
// and the gate. The minigame's own Draw callback paints each board; the bombs follow in a second
// loop, over the finished boards.
void MINIGAME_STATE_PLAY_Draw() {
  const minigame_base* base = MINIGAME_BASE_Get();
  if (!OnePlayer()) MINIGAME_BASE_BACKGROUND_Draw();
  for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) {
    const Corner board = BoardOf(player);
    // Keeps a minigame from painting outside its board, onto the other board or the top bar.
    VemoGraphic_SetScreenClip(static_cast<float>(board.x), static_cast<float>(board.y),
                              static_cast<float>(kMinigameBoardWidth), static_cast<float>(kMinigameBoardHeight));
    // A minigame may have no Draw; its board then gets just the bomb.
    if (base->operations.Draw != nullptr) base->operations.Draw(MINIGAME_BASE_PLAYERINFO_Get(player), nullptr);
    VemoGraphic_ResetScreenClip();
  }
  for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) MINIGAME_STATE_PLAY_BOMB_Draw(player);
}

// Goes over both boards even with one player, so the instructions on board 1 get the explosion and
// the gate as well. The gate is drawn second and closes over the explosion, from 64 to 66.
void MINIGAME_STATE_SHOW_CLOSEGATE_Draw() {
  const double e = Elapsed();
  for (int player = 0; player < kMinigamePlayers; ++player) {
    DrawAtBoard(IMAGE_EXPLOSION + Blink(e), player);
    DrawAtBoard(IMAGE_GATE_OPEN + ThreeStep(e), player);
  }
}

static void StampDraw(int player, MinigameStamp stamp, double e) {
  const Corner board = BoardOf(player);
  const float x = static_cast<float>(board.x);
  VemoGraphic_SetScreenClip(kStampClipX, kStampClipY, kStampClipWidth, kStampClipHeight);
  if (e < kStampDropSeconds) {
    // At 0.1 s this is 110.6 - 158 = -47.4, which is above the board as y grows downward. The cap
    // at 0 stops the tool on the board from about 0.14 s on.
    const double drop = std::min(e * kStampDropSpeed - kStampDropHeight, 0.0);
    VemoGraphic_DrawImageID(IMAGE_STAMP_TOOL, x, static_cast<float>(board.y + drop));
  } else if (e < kStampLiftSeconds) {
    VemoGraphic_DrawImageID(IMAGE_STAMP_TOOL, x, static_cast<float>(board.y));
  } else {
    // The mark goes first and the tool over it, so the mark comes into view as the tool rises. At
    // 1.0 s the tool is 474 * 0.25 = 118.5 above its resting place.
    VemoGraphic_DrawImageID(stamp, x + kStampMarkX, static_cast<float>(board.y) + kStampMarkY);
    VemoGraphic_DrawImageID(IMAGE_STAMP_TOOL, x,
                            static_cast<float>(board.y - kStampLiftSpeed * (e - kStampLiftSeconds)));
  }
  VemoGraphic_ResetScreenClip();
}

void MINIGAME_STATE_SHOW_RESULT_Draw() {
  const double e = Elapsed();
  for (int player = 0; player < kMinigamePlayers; ++player) {
    if (OnePlayer() && player == 1) {
      // The same picture the closing gate ended on, and the one READY starts from, so board 1 does
      // not jump between the states.
      DrawAtBoard(IMAGE_GATE_CLOSED, player);
      continue;
    }
    const bool won = MINIGAME_BASE_PLAYER_SUCCESS_Get(player) != 0;
    DrawAtBoard((won ? IMAGE_RESULT_SUCCESS : IMAGE_RESULT_FAIL) + Blink(e), player);
    const MinigameStamp stamp = MINIGAME_STATE_SHOW_RESULT_Stamp(player);
    if (stamp != MINIGAME_STAMP_NONE) StampDraw(player, stamp, e);
  }
}

void MINIGAME_STATE_GAMEOVER_CLOSE_Draw() {
  const double e = Elapsed();
  const int closing = IMAGE_GAMEOVER_CLOSE + ThreeStep(e);
  if (OnePlayer()) {
    DrawAtBoard(closing, 0);
    DrawAtBoard(IMAGE_GATE_CLOSED, 1);
    return;
  }
  // With both players out of hearts there is no winner to show, so the closing frames stay on both
  // boards.
  const bool draw = MINIGAME_BASE_PLAYER_HEART_Get(0) == 0 && MINIGAME_BASE_PLAYER_HEART_Get(1) == 0;
  for (int player = 0; player < kMinigamePlayers; ++player) {
    if (e < kMinigameGameOverFramesSeconds || draw) {
      DrawAtBoard(closing, player);
    } else {
      // With hearts 2 and 0, board 0 blinks between 76 and 77 and board 1 between 74 and 75.
      const bool alive = MINIGAME_BASE_PLAYER_HEART_Get(player) > 0;
      DrawAtBoard((alive ? IMAGE_GAMEOVER_WIN : IMAGE_GAMEOVER_LOSE) + Blink(e), player);
    }
  }
}

// The frame around a playing board, from its pieces.
void MINIGAME_BASE_WINDOW_DrawWindow(int image, double boardX, double boardY) {
  struct Piece {
    int offset;  // from image
    float x;
    float y;
  };
  // Offsets count from the image argument, 0 to 5, so another frame set can be passed if its
  // pieces have consecutive ids in the same order. The positions are relative to the board's
  // corner.
  constexpr Piece kPieces[] = {
      {IMAGE_WINDOW_DOWN - IMAGE_WINDOW_DOWN, 5.0f, 275.0f},   {IMAGE_WINDOW_LEFT - IMAGE_WINDOW_DOWN, 0.0f, 8.0f},
      {IMAGE_WINDOW_RIGHT - IMAGE_WINDOW_DOWN, 235.0f, 8.0f},  {IMAGE_WINDOW_TOP_LEFT - IMAGE_WINDOW_DOWN, 0.0f, 0.0f},
      {IMAGE_WINDOW_TOP_RIGHT - IMAGE_WINDOW_DOWN, 232.0f, 0.0f}, {IMAGE_WINDOW_TOP - IMAGE_WINDOW_DOWN, 8.0f, 0.0f},
  };
  const float x = static_cast<float>(boardX);
  const float y = static_cast<float>(boardY);
  for (const Piece& piece : kPieces) VemoGraphic_DrawImageID(image + piece.offset, x + piece.x, y + piece.y);
}

void MINIGAME_STATE_PLAY_HEART_Draw(int player) {
  const Corner board = BoardOf(player);
  // Hearts run to the right at 173, 194, 215 and so on from the board's corner; with none left
  // nothing is drawn.
  for (int heart = 0; heart < MINIGAME_BASE_PLAYER_HEART_Get(player); ++heart) {
    VemoGraphic_DrawImageID(IMAGE_HEART, static_cast<float>(board.x + kHeartX + kHeartStep * heart),
                            static_cast<float>(board.y + kHeartY));
  }
}

// Puts the label at 3 or 318 and the digits at 76 or 391, depending on the hand. Two numbers in
// the bar stay apart only if their hand values differ.
static void BarNumberDraw(int label, int hand, int value) {
  const float x = hand == kMinigameHandLeft ? kBarLeftX : kBarRightX;
  VemoGraphic_DrawImageID(label, x, kBarY);
  DrawNumber(kScoreDigits, static_cast<int>(x + kBarDigitsAfterLabel), static_cast<int>(kBarY), value);
}

// Called last by MINIGAME_BASE_Draw, so the frames, hearts and numbers lie over whatever the state
// has painted on the boards.
void MINIGAME_BASE_WINDOW_Draw() {
  const int boards = MINIGAME_STATE_PlayingBoards();
  for (int player = 0; player < boards; ++player) {
    const Corner board = BoardOf(player);
    MINIGAME_BASE_WINDOW_DrawWindow(IMAGE_WINDOW_DOWN, board.x, board.y);
  }
  if (!OnePlayer()) {
    for (int player = 0; player < kMinigamePlayers; ++player) {
      const Corner board = BoardOf(player);
      VemoString_DrawString(static_cast<int>(board.x + kPlayerNameX), static_cast<int>(board.y + kPlayerNameY),
                            kPlayerNames[player]);
    }
  }
  for (int player = 0; player < boards; ++player) MINIGAME_STATE_PLAY_HEART_Draw(player);
  for (int player = 0; player < boards; ++player) {
    BarNumberDraw(IMAGE_SCORE_LABEL, MINIGAME_BASE_PLAYER_HAND_Get(player), MINIGAME_BASE_PLAYER_SCORE_Get(player));
  }
  if (OnePlayer() && !TRUMBELOX_MINIALBUM_GetActive()) {
    // Player 1 has no playing board here, but that hand value still picks the place of the high
    // score in the bar.
    BarNumberDraw(IMAGE_HIGHSCORE_LABEL, MINIGAME_BASE_PLAYER_HAND_Get(1), TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get(0));
  }
  DrawNumber(kRoundDigits, kRoundNumberX, kRoundNumberY, MINIGAME_BASE_ROUND_Get());
}

// Paints from back to front: background, the layers of the current state, then the windows. The
// order inside a case matters: the instructions must come before the gate that covers them. A
// state without a case shows just background and windows.
void MINIGAME_BASE_Draw() {
  MINIGAME_BASE_BACKGROUND_Draw();
  switch (MINIGAME_BASE_STATE_Get()) {
    case MINIGAME_STATE_READY:
      MINIGAME_BASE_HELP_Draw();
      MINIGAME_STATE_READY_Draw();
      break;
    case MINIGAME_STATE_READY_GO:
      MINIGAME_BASE_HELP_Draw();
      MINIGAME_STATE_READY_GO_Draw();
      break;
    case MINIGAME_STATE_PLAY:
      MINIGAME_STATE_PLAY_Draw();
      MINIGAME_BASE_HELP_Draw();
      break;
    case MINIGAME_STATE_SHOW_CLOSEGATE:
      MINIGAME_BASE_HELP_Draw();
      MINIGAME_STATE_PLAY_Draw();
      MINIGAME_STATE_SHOW_CLOSEGATE_Draw();
      break;
    case MINIGAME_STATE_SHOW_RESULT:
      MINIGAME_BASE_HELP_Draw();
      MINIGAME_STATE_SHOW_RESULT_Draw();
      break;
    case MINIGAME_STATE_GAMEOVER_CLOSE:
      // No instructions are drawn here; MINIGAME_BASE_PICTURES_DoneAtRunEnd counts on that when it
      // lists their pages.
      MINIGAME_STATE_GAMEOVER_CLOSE_Draw();
      break;
    default:
      break;
  }
  MINIGAME_BASE_WINDOW_Draw();
}
