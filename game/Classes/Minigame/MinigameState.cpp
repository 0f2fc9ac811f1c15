// The round flow: a run is a series of rounds; each binds one minigame, shows READY with the
// instructions, plays for the minigame's time limit, closes a gate over the boards, shows the
// result, and then starts the next round, ends the run in a game-over popup, or (in an album
// run) returns to the album. Every state change restarts the round-flow clock, from which all
// of its timings are measured.
#include <cstdlib>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/ZrRandom.h"

namespace {

constexpr const char* kNicknames[kMinigamePlayers] = {"Lee", "Kim"};

// The score of a won round, added when the next round starts: (round x 1.1) x (level x 3.0),
// truncated, with the new round's number.
constexpr double kScoreRoundFactor = 1.1;
constexpr double kScoreLevelFactor = 3.0;

// What the trace reads of the round.
int g_roundLevel = 0;
double g_roundLimit = 0.0;

minigame_base& Base() { return *MINIGAME_BASE_Get(); }
MINIGAME_PLAYERINFO* Player(int player) { return MINIGAME_BASE_PLAYERINFO_Get(player); }
const MINIGAME_OPERATIONS& Bound() { return Base().operations; }
bool Bound_Exists() { return Bound().Initialize != nullptr; }
bool TwoPlayers() { return Base().playMode == kMinigamePlayModeTwoPlayers; }
double Elapsed() { return MINIGAME_TIMEMANAGER_LASTTIME_GetInterval(); }
bool AlbumUncleared() { return TRUMBELOX_MINIALBUM_GetActive() && !TRUMBELOX_MINIALBUM_GetClear(); }
// Practice of one minigame: a remix run whose every round is the same minigame.
bool Practice() { return !TRUMBELOX_MINIALBUM_GetActive() && TRUMBELOX_NONSTOPREMIX_PRACTICE_Active(); }

// The level behind player 0's instance of the bound minigame; 0 without one.
int BoundLevel() {
  if (!Bound_Exists()) return 0;
  const std::int32_t* level = Bound().GetGameLevel(Player(0), nullptr);
  return level != nullptr ? *level : 0;
}

// Run set-up, the same for one and two players.
void RunSetUp() {
  MINIGAME_BASE_ROUND_Reset();
  MINIGAME_BASE_PLAYER_HAND_Initialize();
  for (int player = 0; player < kMinigamePlayers; ++player) {
    MINIGAME_BASE_PLAYER_HEART_Set(player, kMinigameStartHearts);
    MINIGAME_BASE_PLAYER_NICKNAME_Set(player, kNicknames[player]);
    MINIGAME_BASE_PLAYER_SCORE_Set(player, 0);
  }
  MINIGAME_BASE_STATE_Set(MINIGAME_STATE_READY);
}

// READY's entry: the advertising check, then the round start with no picture of the last round held.
void EnterReady() {
  ZrAdMob::SharedObject()->Pacing_ReadyState();
  VemoGraphic_FreeAllImgFromResourceStock();
  MINIGAME_STATE_READY_Set();
}

void EnterGameOverClose() {
  VemoGraphic_FreeImageIDs(MINIGAME_BASE_PICTURES_DoneAtRunEnd(MINIGAME_STATE_GAMEOVER_CLOSE), false);
  MINIGAME_BASE_SOUND_Play(GAME_SOUND_GAMEOVER_CLOSE);
}

bool Succeeded(int player) { return MINIGAME_BASE_PLAYER_SUCCESS_Get(player) != 0; }
bool FailedOnLastHeart(int player) { return !Succeeded(player) && MINIGAME_BASE_PLAYER_HEART_Get(player) == 1; }
// From round 15 on, a player who won or still has hearts to spare survives the challenge.
bool SurvivesChallenge(int player) {
  return MINIGAME_BASE_ROUND_Get() >= kMinigameAlbumClearRound &&
         (Succeeded(player) || MINIGAME_BASE_PLAYER_HEART_Get(player) > 1);
}

// The run leaves for the album.
void BackToAlbum(bool cleared, bool oneStepBack) {
  MINIGAME_BASE_Finalize();
  if (oneStepBack) {
    TRUMBELOX_STATE_SetOldState();
  } else {
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
  }
  if (cleared) TRUMBELOX_MINIALBUM_OPENANIMATION_Set();
}

void ShowResultStampSound() {
  if (!AlbumUncleared() || Base().stampSound) return;
  bool stamped = MINIGAME_STATE_SHOW_RESULT_Stamp(0) != MINIGAME_STAMP_NONE;
  if (TwoPlayers()) stamped = stamped || MINIGAME_STATE_SHOW_RESULT_Stamp(1) != MINIGAME_STAMP_NONE;
  if (stamped && Elapsed() >= kMinigameStampSoundSeconds) {
    Base().stampSound = 1;
    MINIGAME_BASE_SOUND_Play(GAME_SOUND_HAMMER);
  }
}

// Whether this result ends an album challenge: cleared when a player survives it, else lost
// when a player fails on the last heart.
bool ChallengeEnds(bool* cleared) {
  bool survives = false, lostLast = false;
  for (int player = 0; player < MINIGAME_STATE_PlayingBoards(); ++player) {
    survives = survives || SurvivesChallenge(player);
    lostLast = lostLast || FailedOnLastHeart(player);
  }
  *cleared = AlbumUncleared() && survives;
  return *cleared || (TRUMBELOX_MINIALBUM_GetActive() && lostLast);
}

void ShowResultOnePlayer() {
  // An explicit album state: a visit to the in-game menu may have made the old state settings.
  if (bool cleared = false; ChallengeEnds(&cleared)) {
    BackToAlbum(cleared, false);
    return;
  }
  if (Succeeded(0)) {
    MINIGAME_BASE_STATE_Set(MINIGAME_STATE_READY);
    return;
  }
  MINIGAME_BASE_PLAYER_HEART_Set(0, MINIGAME_BASE_PLAYER_HEART_Get(0) - 1);
  MINIGAME_BASE_STATE_Set(MINIGAME_BASE_PLAYER_HEART_Get(0) == 0 ? MINIGAME_STATE_GAMEOVER_CLOSE : MINIGAME_STATE_READY);
}

void ShowResultTwoPlayers() {
  if (bool cleared = false; ChallengeEnds(&cleared)) {
    BackToAlbum(cleared, true);
    return;
  }
  for (int player = 0; player < kMinigamePlayers; ++player) {
    if (!Succeeded(player)) MINIGAME_BASE_PLAYER_HEART_Set(player, MINIGAME_BASE_PLAYER_HEART_Get(player) - 1);
  }
  const bool someoneOut = MINIGAME_BASE_PLAYER_HEART_Get(0) == 0 || MINIGAME_BASE_PLAYER_HEART_Get(1) == 0;
  MINIGAME_BASE_STATE_Set(someoneOut ? MINIGAME_STATE_GAMEOVER_CLOSE : MINIGAME_STATE_READY);
}

}  // namespace

void MINIGAME_STATE_SINGLEPLAY_Set() { RunSetUp(); }

void MINIGAME_STATE_TWOPLAY_Set() { RunSetUp(); }

namespace {

MinigameGameDataTrace& GameDataTrace() {
  static MinigameGameDataTrace trace;
  return trace;
}

// A player's block as the bound row holds it; empty without one.
std::vector<std::uint8_t> BlockOf(int player) {
  if (!Bound_Exists()) return {};
  const auto* block = static_cast<const std::uint8_t*>(Bound().GetGameData(Player(player), nullptr));
  const std::int32_t* size = Bound().GetGameDataSize(Player(player), nullptr);
  if (block == nullptr || size == nullptr || *size <= 0) return {};
  return std::vector<std::uint8_t>(block, block + *size);
}

}  // namespace

const MinigameGameDataTrace& MINIGAME_STATE_GAMEDATA_TRACE_Get() { return GameDataTrace(); }

void MINIGAME_STATE_GAMEDATA_TRACE_NewFrame() {
  GameDataTrace().generatedFresh = false;
  GameDataTrace().endedFresh = false;
}

// The round start.
void MINIGAME_STATE_READY_Set() {
  MINIGAME_TIMEMANAGER_Start();
  MINIGAME_BASE_SOUND_Play(GAME_SOUND_READY_COUNT);
  MINIGAME_BASE_ROUND_Increase();
  TRUMBELOX_MINIALBUM_NextRound();
  const int round = MINIGAME_BASE_ROUND_Get();
  if (round > 1) {
    // The previous round's minigame is still bound: its level scores the win.
    const int amount = static_cast<int>((round * kScoreRoundFactor) * (BoundLevel() * kScoreLevelFactor));
    for (int player = 0; player < kMinigamePlayers; ++player) {
      if (MINIGAME_BASE_PLAYER_SUCCESS_Get(player)) MINIGAME_BASE_PLAYER_SCORE_Increase(player, amount);
    }
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(1, 0);
  MINIGAME_BASE_GAMEID_Set(TRUMBELOX_MINIALBUM_GetGameID());
  // One player sees the how-to-play page once READY's gate opens over it.
  VemoGraphic_PrefetchMinigameImages(MINIGAME_BASE_GAMEID_Get(), TwoPlayers() ? -1 : MINIGAME_BASE_HELP_ImageID());
  g_roundLimit = 0.0;
  if (!Bound_Exists()) {
    g_roundLevel = 0;
    return;
  }
  const MINIGAME_OPERATIONS& operations = Bound();
  operations.Initialize(Player(0), nullptr);
  if (TwoPlayers()) operations.Initialize(Player(1), nullptr);
  GameDataTrace().drawsBefore = ZrRandom::DrawCount();
  operations.GenerateGameData(Player(0), nullptr);
  GameDataTrace().generated = BlockOf(0);
  GameDataTrace().generatedFresh = true;
  // Both boards play the block that one sequence of draws produced.
  if (TwoPlayers()) operations.SetGameData(Player(1), operations.GetGameData(Player(0), nullptr));
  g_roundLevel = BoundLevel();
}

void MINIGAME_STATE_PLAY_INITIALIZE_Set() {
  MINIGAME_BASE_SOUND_Stop(GAME_SOUND_READY_COUNT);
  VemoTouch_Initalize();  // the tap that left READY does not reach the minigame
  MINIGAME_KEYMANAGER_Initialize();
  MINIGAME_TIMEMANAGER_Start();
}

void MINIGAME_STATE_SHOW_RESULT_Set() {
  Base().stampSound = 0;
  // The result frames hide the boards from here on: their textures go. Only practice of one
  // minigame draws them again, next round or next run; otherwise they would push the round
  // flow's kept textures out. A run that ends here deletes its round steps' pictures too: a
  // next run has them decoded ahead of their frames, and kept now they would push out of the
  // budget the pictures decoded for the game-over frames and their popup.
  VemoGraphic_FreeMinigameImages(Base().gameId, Practice());
  if (MINIGAME_STATE_SHOW_RESULT_GameOverFollows() || MINIGAME_STATE_SHOW_RESULT_AlbumFollows())
    VemoGraphic_FreeImageIDs(MINIGAME_BASE_PICTURES_DoneAtRunEnd(MINIGAME_STATE_SHOW_RESULT), false);
  const bool won = MINIGAME_BASE_PLAYER_SUCCESS_Get(0) || (TwoPlayers() && MINIGAME_BASE_PLAYER_SUCCESS_Get(1));
  MINIGAME_BASE_SOUND_Play(won ? GAME_SOUND_READY_SUCCESS : GAME_SOUND_READY_FAIL);
}

void MINIGAME_STATE_READY_Process() {
  const double ready = TwoPlayers() ? kMinigameReadySecondsTwoPlayers : kMinigameReadySecondsOnePlayer;
  if (Elapsed() >= ready) MINIGAME_BASE_STATE_Set(MINIGAME_STATE_READY_GO);
}

void MINIGAME_STATE_READY_Touch() {
  if (TwoPlayers()) {
    MINIGAME_BASE_STATE_Set(MINIGAME_STATE_READY_GO);  // any touch, a press already
    return;
  }
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  const VemoRect menu = MINIGAME_STATE_READY_MenuButton();
  if (VemoTouch_CheckTouch(1, &menu) == 0) {
    MINIGAME_TIMEMANAGER_Pause();
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_SETTING);
  } else {
    MINIGAME_BASE_STATE_Set(MINIGAME_STATE_READY_GO);
  }
}

void MINIGAME_STATE_READY_GO_Process() {
  if (Elapsed() >= kMinigameReadyGoSeconds) MINIGAME_BASE_STATE_Set(MINIGAME_STATE_PLAY);
}

void MINIGAME_STATE_PLAY_Process() {
  if (Bound_Exists()) {
    Bound().Process(Player(0), nullptr);
    if (TwoPlayers()) Bound().Process(Player(1), nullptr);
  }
  // A round always lasts until its limit, however early the minigame is decided.
  g_roundLimit = MINIGAME_STATE_PLAY_Limit();
  if (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() >= g_roundLimit) {
    MinigameGameDataTrace& trace = GameDataTrace();
    trace.endedBoards = MINIGAME_STATE_PlayingBoards();
    for (int player = 0; player < kMinigamePlayers; ++player)
      trace.ended[player] = player < trace.endedBoards ? BlockOf(player) : std::vector<std::uint8_t>();
    trace.endedFresh = true;
    GAME_SOUND_StopLoopingSound();
    MINIGAME_BASE_STATE_Set(MINIGAME_STATE_SHOW_CLOSEGATE);
  }
}

void MINIGAME_STATE_PLAY_Touch() {
  if (!Bound_Exists()) return;
  Bound().Touch(Player(0), nullptr);
  if (TwoPlayers()) Bound().Touch(Player(1), nullptr);
}

void MINIGAME_STATE_SHOW_CLOSEGATE_Process() {
  if (Elapsed() >= kMinigameCloseGateSeconds) MINIGAME_BASE_STATE_Set(MINIGAME_STATE_SHOW_RESULT);
}

void MINIGAME_STATE_SHOW_RESULT_Process() {
  ShowResultStampSound();
  if (Elapsed() < kMinigameResultSeconds) return;
  if (TwoPlayers()) {
    ShowResultTwoPlayers();
  } else {
    ShowResultOnePlayer();
  }
}

void MINIGAME_STATE_GAMEOVER_CLOSE_Process() {
  if (Elapsed() < kMinigameGameOverFramesSeconds || TRUMBELOX_POPUP_GetType() != TRUMBELOX_POPUP_NONE) return;
  if (Elapsed() < kMinigameGameOverPopupSeconds) return;
  if (!TwoPlayers()) {
    // Practice of one minigame is not a remix: it keeps no record.
    const bool practice = Practice();
    if (!TRUMBELOX_MINIALBUM_GetActive() && !practice)
      TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Set(0, MINIGAME_BASE_ROUND_Get());
    if (!practice && TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set(0, MINIGAME_BASE_PLAYER_SCORE_Get(0))) {
      TRUMBELOX_POPUP_SetType(TRUMBELOX_POPUP_HIGHSCORE);
      MINIGAME_BASE_SOUND_Play(GAME_SOUND_GAMEOVER_GOOD);
    } else {
      TRUMBELOX_POPUP_SetType(TRUMBELOX_POPUP_GAMEOVER);
      MINIGAME_BASE_SOUND_Play(GAME_SOUND_GAMEOVER_NOMAL);
    }
    return;
  }
  if (MINIGAME_BASE_PLAYER_HEART_Get(0) > 0 || MINIGAME_BASE_PLAYER_HEART_Get(1) > 0) {
    TRUMBELOX_POPUP_SetType(TRUMBELOX_POPUP_WINNER);
    MINIGAME_BASE_SOUND_Play(GAME_SOUND_GAMEOVER_GOOD);
  } else {
    TRUMBELOX_POPUP_SetType(TRUMBELOX_POPUP_GAMEOVER);  // a draw
    MINIGAME_BASE_SOUND_Play(GAME_SOUND_GAMEOVER_NOMAL);
  }
}

namespace {

// Each state's entry action, the id it stores, its per-frame processing and its touch handling.
struct RoundFlowState {
  int id;
  void (*enter)();
  int stored;
  void (*process)();
  void (*touch)();
};
const RoundFlowState kRoundFlowStates[] = {
    {MINIGAME_STATE_SINGLEPLAY, MINIGAME_STATE_SINGLEPLAY_Set, MINIGAME_STATE_READY, nullptr, nullptr},
    {MINIGAME_STATE_TWOPLAY, MINIGAME_STATE_TWOPLAY_Set, MINIGAME_STATE_READY, nullptr, nullptr},
    {MINIGAME_STATE_READY, EnterReady, MINIGAME_STATE_READY, MINIGAME_STATE_READY_Process, MINIGAME_STATE_READY_Touch},
    {MINIGAME_STATE_READY_GO, nullptr, MINIGAME_STATE_READY_GO, MINIGAME_STATE_READY_GO_Process, nullptr},
    {MINIGAME_STATE_PLAY, MINIGAME_STATE_PLAY_INITIALIZE_Set, MINIGAME_STATE_PLAY, MINIGAME_STATE_PLAY_Process, MINIGAME_STATE_PLAY_Touch},
    {MINIGAME_STATE_SHOW_CLOSEGATE, nullptr, MINIGAME_STATE_SHOW_CLOSEGATE, MINIGAME_STATE_SHOW_CLOSEGATE_Process, nullptr},
    {MINIGAME_STATE_SHOW_RESULT, MINIGAME_STATE_SHOW_RESULT_Set, MINIGAME_STATE_SHOW_RESULT, MINIGAME_STATE_SHOW_RESULT_Process, nullptr},
    {MINIGAME_STATE_GAMEOVER_CLOSE, EnterGameOverClose, MINIGAME_STATE_GAMEOVER_CLOSE, MINIGAME_STATE_GAMEOVER_CLOSE_Process, nullptr},
};

const RoundFlowState* StateOf(int id) {
  for (const RoundFlowState& state : kRoundFlowStates) {
    if (state.id == id) return &state;
  }
  return nullptr;
}

}  // namespace

void MINIGAME_BASE_Initialize() {
  std::free(Base().gameDataBuffer);
  Base().gameDataBuffer = nullptr;
  MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(0, 0);
  MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(1, 0);
  MINIGAME_BASE_STATE_Set(Base().playMode);
}

void MINIGAME_BASE_Finalize() {
  std::free(Base().gameDataBuffer);
  Base().gameDataBuffer = nullptr;
}

void MINIGAME_BASE_STATE_Set(int id) {
  int stored = id;
  if (const RoundFlowState* state = StateOf(id)) {
    if (state->enter != nullptr) state->enter();
    stored = state->stored;
  }
  // Behind the round's own pictures still decoding, if any.
  const std::vector<int> ahead = MINIGAME_BASE_PICTURES_Ahead(id);
  if (!ahead.empty()) VemoGraphic_PrefetchImageIDsAfterPending(ahead);
  Base().state = stored;
  MINIGAME_TIMEMANAGER_LASTTIME_Update();
}

int MINIGAME_BASE_STATE_Get() { return Base().state; }

void MINIGAME_BASE_Process(float dt) {
  ZrAdMob::SharedObject()->Event_Update(dt);  // advertising pacing counts minigame time only
  MINIGAME_TIMEMANAGER_Update();
  const RoundFlowState* state = StateOf(Base().state);
  if (state != nullptr && state->process != nullptr) state->process();
}

void MINIGAME_BASE_Touch() {
  const RoundFlowState* state = StateOf(Base().state);
  if (state != nullptr && state->touch != nullptr) state->touch();
}

VemoRect MINIGAME_STATE_READY_MenuButton() {
  double x = 0.0;
  double y = 0.0;
  MINIGAME_BASE_GetOffset(Player(1), &x, &y);
  return {static_cast<int>(x) + kMinigameMenuButtonX, static_cast<int>(y) + kMinigameMenuButtonY,
          kMinigameMenuButtonWidth, kMinigameMenuButtonHeight};
}

bool MINIGAME_STATE_SHOW_RESULT_GameOverFollows() {
  if (TRUMBELOX_MINIALBUM_GetActive()) return false;
  bool lost = FailedOnLastHeart(0);
  if (TwoPlayers()) lost = lost || FailedOnLastHeart(1);
  return lost;
}

bool MINIGAME_STATE_SHOW_RESULT_AlbumFollows() {
  bool cleared = false;
  return ChallengeEnds(&cleared);
}

MinigameStamp MINIGAME_STATE_SHOW_RESULT_Stamp(int player) {
  if (!AlbumUncleared()) return MINIGAME_STAMP_NONE;
  if (SurvivesChallenge(player)) return MINIGAME_STAMP_GOOD;
  if (FailedOnLastHeart(player)) return MINIGAME_STAMP_BAD;
  return MINIGAME_STAMP_NONE;
}

int MINIGAME_STATE_PlayingBoards() { return TwoPlayers() ? kMinigamePlayers : 1; }

double MINIGAME_STATE_PLAY_Limit() {
  if (!Bound_Exists()) return 0.0;
  const double* limit = Bound().GetGameTime(Player(0), nullptr);
  return limit != nullptr ? *limit : 0.0;
}

int MINIGAME_STATE_ROUND_LEVEL_Get() { return g_roundLevel; }

double MINIGAME_STATE_ROUND_LIMIT_Get() { return g_roundLimit; }
