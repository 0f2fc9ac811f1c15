// The minigame framework: the run's base record, the table of the 55 minigames and the round
// flow that plays them.
//
// A minigame is twelve plain functions with fixed roles (the slots below). The framework keeps
// them in one table indexed by GAMEID and binds one row at a time; minigames see the framework
// only through the accessors here, the round-flow state, the clocks (MinigameTimeManager.h),
// the physics object and key manager (MinigamePhysics.h) and the sound calls.
//
// The screen, 480 x 320 points with the origin at the top left, holds two boards of 240 x 297
// points side by side below a 23-point top bar. A player's board is the left or the right half
// by the player's hand; in one-player play the other half shows the instructions. Minigames
// draw and hit-test in screen coordinates, placing things by their board's offset.
#pragma once

#include <cstdint>

constexpr int kMinigameCount = 55;
constexpr int kMinigamePlayers = 2;
constexpr int kMinigameNicknameBytes = 32;  // with its terminating NUL

constexpr std::int32_t kMinigamePlayModeOnePlayer = 0;
constexpr std::int32_t kMinigamePlayModeTwoPlayers = 1;
constexpr std::int32_t kMinigameHandLeft = 0;
constexpr std::int32_t kMinigameHandRight = 1;

constexpr std::int32_t kMinigameStartHearts = 3;
constexpr std::int32_t kMinigameScoreMax = 9999999;
constexpr std::int32_t kMinigameRoundMax = 999;

// Board geometry, in screen points.
constexpr double kMinigameBoardWidth = 240.0;
constexpr double kMinigameBoardHeight = 297.0;
constexpr double kMinigameBoardTop = 23.0;
constexpr double kMinigameBoardLeft[kMinigamePlayers] = {0.0, 240.0};  // by hand

// The per-player record every minigame operation receives.
struct MINIGAME_PLAYERINFO {
  std::int32_t index;  // 0 or 1: which record this is; minigames pick their instance by it
  std::int32_t hand;   // board side: 0 left half, 1 right half
  std::int32_t heart;  // lives left, 3 at the start of a run
  char nickname[kMinigameNicknameBytes];
  std::uint8_t success;        // 1 once the player has won the current round; minigames set it
  std::int32_t score;          // 0 to 9,999,999
  std::uint8_t readyGameData;  // set by a minigame once its game data is generated or received
};

// The twelve operations of a minigame, in slot order. The second argument is the source block
// for SetGameData and null for every other operation (minigames ignore it). The pointers that
// slots 7 to 11 return point into the minigame's instance and stay valid until its next
// Finalize; with no instance they are null.
struct MINIGAME_OPERATIONS {
  int (*Initialize)(MINIGAME_PLAYERINFO* player, void* unused);
  int (*Finalize)(MINIGAME_PLAYERINFO* player, void* unused);
  void (*Process)(MINIGAME_PLAYERINFO* player, void* unused);
  void (*Draw)(MINIGAME_PLAYERINFO* player, void* unused);
  void (*Touch)(MINIGAME_PLAYERINFO* player, void* unused);
  int (*GenerateGameData)(MINIGAME_PLAYERINFO* player, void* unused);
  int (*SetGameData)(MINIGAME_PLAYERINFO* player, void* block);
  void* (*GetGameData)(MINIGAME_PLAYERINFO* player, void* unused);
  std::int32_t* (*GetGameDataSize)(MINIGAME_PLAYERINFO* player, void* unused);
  void* (*GetGameDataBackup)(MINIGAME_PLAYERINFO* player, void* unused);
  std::int32_t* (*GetGameLevel)(MINIGAME_PLAYERINFO* player, void* unused);
  double* (*GetGameTime)(MINIGAME_PLAYERINFO* player, void* unused);  // seconds of play time
};

// Rows in GAMEID order. A row whose minigame is not built yet is all null; no code binds it.
extern const MINIGAME_OPERATIONS minigame_table[kMinigameCount];
// Whether the GAMEID names a row with its minigame (false outside 0 to 54).
bool MINIGAME_TABLE_IsBuilt(int gameId);

// The touches a minigame acts on. Every minigame takes a touch that has just begun on the
// player's own board, and no touch off it; some also follow a touch as it moves and ends.
enum MinigameTouchRule {
  MINIGAME_TOUCHES_BEGUN = 0,  // only a touch that has just begun
  MINIGAME_TOUCHES_DRAGS = 1,  // also its moves and its end, on the player's own board
};
// The rule of a GAMEID's row (MINIGAME_TOUCHES_BEGUN for any GAMEID not declared otherwise).
MinigameTouchRule MINIGAME_TABLE_TouchRule(int gameId);

// Round-flow state ids.
enum MinigameState {
  MINIGAME_STATE_SINGLEPLAY = 0,  // run set-up, then READY
  MINIGAME_STATE_TWOPLAY = 1,     // run set-up, then READY
  MINIGAME_STATE_READY = 3,
  MINIGAME_STATE_READY_GO = 4,
  MINIGAME_STATE_PLAY = 5,
  MINIGAME_STATE_SHOW_CLOSEGATE = 10,
  MINIGAME_STATE_SHOW_RESULT = 11,
  MINIGAME_STATE_GAMEOVER_CLOSE = 12,
};

// The run's base record, one static instance, zero at load.
struct minigame_base {
  std::int32_t state;     // round-flow state id
  std::int32_t gameId;    // GAMEID bound at present
  std::int32_t playMode;  // 0 one player, 1 two players
  MINIGAME_PLAYERINFO players[kMinigamePlayers];
  MINIGAME_OPERATIONS operations;  // the bound row
  std::int32_t round;              // rounds started in this run, 0 to 999
  void* gameDataBuffer;            // owned by the base; nothing in the framework fills it
  std::uint8_t stampSound;         // the album stamp's sound has played in this result
};

minigame_base* MINIGAME_BASE_Get();
MINIGAME_PLAYERINFO* MINIGAME_BASE_PLAYERINFO_Get(int player);

// Finalizes every minigame for both players and frees every row's sounds, loads the sounds of
// gameId and binds its row. A row that is not built is refused (logged): the row bound before
// stays bound.
void MINIGAME_BASE_GAMEID_Set(int gameId);
int MINIGAME_BASE_GAMEID_Get();
// The level (1 to 5) of the round being prepared, as the front end plans it: the album's plan
// in an album run, the round-based rule of the non-stop remix otherwise. The non-stop remix
// draws it at random from round 5 on, so a minigame reads it once, when it generates its data.
int MINIGAME_BASE_GAMELEVEL_Get();

// Stores the mode and gives both records their index and hand: in two-player play player 0
// left and player 1 right; in one-player play player 0 on the side of the hand option and the
// instructions on the other.
void MINIGAME_BASE_PLAYMODE_Set(int mode);
int MINIGAME_BASE_PLAYMODE_Get();
void MINIGAME_BASE_PLAYER_HAND_Initialize();
int MINIGAME_BASE_PLAYER_HAND_Get(int player);

void MINIGAME_BASE_PLAYER_SCORE_Set(int player, int score);
int MINIGAME_BASE_PLAYER_SCORE_Get(int player);
// Adds, capped at 9,999,999.
void MINIGAME_BASE_PLAYER_SCORE_Increase(int player, int amount);
// Copies at most 31 characters.
void MINIGAME_BASE_PLAYER_NICKNAME_Set(int player, const char* text);
const char* MINIGAME_BASE_PLAYER_NICKNAME_Get(int player);
void MINIGAME_BASE_PLAYER_HEART_Set(int player, int hearts);
int MINIGAME_BASE_PLAYER_HEART_Get(int player);
void MINIGAME_BASE_PLAYER_SUCCESS_Set(int player, int flag);
int MINIGAME_BASE_PLAYER_SUCCESS_Get(int player);
void MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(int player, int flag);
int MINIGAME_BASE_PLAYER_READY_GAMEDATA_Get(int player);

void MINIGAME_BASE_ROUND_Reset();
// Adds one, capped at 999.
void MINIGAME_BASE_ROUND_Increase();
int MINIGAME_BASE_ROUND_Get();

// The top-left corner of the player's board; BoardToAbsolute and AbsoluteToBoard convert a
// point in place. For a hand other than 0 or 1 the outputs are left unchanged.
void MINIGAME_BASE_GetOffset(const MINIGAME_PLAYERINFO* player, double* x, double* y);
void MINIGAME_BASE_TRANSFORM_AbsoluteToBoard(const MINIGAME_PLAYERINFO* player, double* x, double* y);
void MINIGAME_BASE_TRANSFORM_BoardToAbsolute(const MINIGAME_PLAYERINFO* player, double* x, double* y);

// Sounds by catalogue index.
void MINIGAME_BASE_SOUND_Play(int id);
void MINIGAME_BASE_SOUND_Stop(int id);

// Run control. Initialize starts a run in the play mode set before; Finalize ends it (the
// last round's instances stay until the next bind). Process runs once per frame, Touch once
// per touch event, Draw in the draw pass, while the front end runs a minigame run.
void MINIGAME_BASE_Initialize();
void MINIGAME_BASE_Finalize();
void MINIGAME_BASE_Process(float dt);
void MINIGAME_BASE_Touch();
void MINIGAME_BASE_Draw();
// Runs the state's entry action, stores the state (READY for the two set-up states) and
// restarts the round-flow clock.
void MINIGAME_BASE_STATE_Set(int id);
int MINIGAME_BASE_STATE_Get();

// What the trace shows of the round; reading changes nothing. The level the round's data was
// generated with (0 before the first round) and the time limit the round flow compared last
// (0 until the round's first frame of PLAY).
int MINIGAME_STATE_ROUND_LEVEL_Get();
double MINIGAME_STATE_ROUND_LIMIT_Get();
