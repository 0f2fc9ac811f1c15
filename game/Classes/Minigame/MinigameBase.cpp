// The base record and its accessors, and the binding of a row of the minigame table.
#include "Minigame/MinigameBase.h"

#include <algorithm>
#include <cstring>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"

namespace {

// At load gameId is 0, which is also a valid GAMEID, so it does not show whether a row is bound;
// the null operations do.
minigame_base g_base;

// Initialize stands for the whole row, as an unbuilt row is all null.
bool RowIsEmpty(const MINIGAME_OPERATIONS& row) { return row.Initialize == nullptr; }

// The hand of each record for the mode: two players left and right; one player on the side of
// the hand option, the instructions on the other.
void AssignHands() {
  if (g_base.playMode == kMinigamePlayModeTwoPlayers) {
    g_base.players[0].hand = kMinigameHandLeft;
    g_base.players[1].hand = kMinigameHandRight;
    return;
  }
  const int option = TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get();
  g_base.players[0].hand = option;
  // Gives the other side: option 0 yields hands 0 and 1, option 1 yields 1 and (1 + 1) % 2 = 0.
  g_base.players[1].hand = (option + 1) % kMinigamePlayers;
}

// Guards the lookups in kMinigameBoardLeft, which has an entry for hands 0 and 1 alone.
bool KnownHand(const MINIGAME_PLAYERINFO* player) {
  return player->hand == kMinigameHandLeft || player->hand == kMinigameHandRight;
}

}  // namespace

bool MINIGAME_TABLE_IsBuilt(int gameId) {
  // The range tests come first, so the table is not read with an index outside it.
  return gameId >= 0 && gameId < kMinigameCount && !RowIsEmpty(minigame_table[gameId]);
}

minigame_base* MINIGAME_BASE_Get() { return &g_base; }

// The index is not checked here or in the other per-player accessors; callers pass 0 or 1.
MINIGAME_PLAYERINFO* MINIGAME_BASE_PLAYERINFO_Get(int player) { return &g_base.players[player]; }

void MINIGAME_BASE_GAMEID_Set(int gameId) {
  // Every instance of every minigame goes, whichever was active.
  for (int row = 0; row < kMinigameCount; ++row) {
    const MINIGAME_OPERATIONS& operations = minigame_table[row];
    if (!RowIsEmpty(operations)) {
      // Both records are finalized whatever the play mode, so a second player's instance from an
      // earlier two-player run goes too.
      operations.Finalize(&g_base.players[0], nullptr);
      operations.Finalize(&g_base.players[1], nullptr);
    }
    GAME_SOUND_MINIGAME_Free(row);
  }
  // Checked after the sweep above, so instances and sounds are released even when the GAMEID is
  // refused.
  if (!MINIGAME_TABLE_IsBuilt(gameId)) {
    ZrCCLog::Log("Minigame %d is not built; minigame %d stays bound", gameId, g_base.gameId);
    return;
  }
  GAME_SOUND_MINIGAME_Load(gameId);
  // The row is copied into the base record, and gameId is set with it so that the two stay in
  // step.
  g_base.operations = minigame_table[gameId];
  g_base.gameId = gameId;
}

int MINIGAME_BASE_GAMEID_Get() { return g_base.gameId; }

int MINIGAME_BASE_GAMELEVEL_Get() { return TRUMBELOX_MINIALBUM_GetGameLevel(); }

void MINIGAME_BASE_PLAYMODE_Set(int mode) {
  g_base.playMode = mode;
  // Minigames pick their instance slot by this index. Both are 0 at load, so without this step the
  // two records would share slot 0.
  g_base.players[0].index = 0;
  g_base.players[1].index = 1;
  AssignHands();
}

int MINIGAME_BASE_PLAYMODE_Get() { return g_base.playMode; }

// Works the hands out again from the stored mode, which picks up a changed hand option without
// setting the mode anew.
void MINIGAME_BASE_PLAYER_HAND_Initialize() { AssignHands(); }

int MINIGAME_BASE_PLAYER_HAND_Get(int player) { return g_base.players[player].hand; }

void MINIGAME_BASE_PLAYER_SCORE_Set(int player, int score) { g_base.players[player].score = score; }

int MINIGAME_BASE_PLAYER_SCORE_Get(int player) { return g_base.players[player].score; }

// With a score of 9,999,990, adding 25 gives 10,000,015, which is stored as 9,999,999.
void MINIGAME_BASE_PLAYER_SCORE_Increase(int player, int amount) {
  // In 64 bits, so that a sum past the cap cannot wrap.
  const long long sum = static_cast<long long>(g_base.players[player].score) + amount;
  g_base.players[player].score = static_cast<std::int32_t>(std::min<long long>(sum, kMinigameScoreMax));
}

void MINIGAME_BASE_PLAYER_NICKNAME_Set(int player, const char* text) {
  char* nickname = g_base.players[player].nickname;
  std::strncpy(nickname, text, kMinigameNicknameBytes - 1);
  // strncpy adds no NUL when the text fills all 31 bytes, so the last byte is set by hand.
  nickname[kMinigameNicknameBytes - 1] = '\0';
}

const char* MINIGAME_BASE_PLAYER_NICKNAME_Get(int player) { return g_base.players[player].nickname; }

void MINIGAME_BASE_PLAYER_HEART_Set(int player, int hearts) { g_base.players[player].heart = hearts; }

int MINIGAME_BASE_PLAYER_HEART_Get(int player) { return g_base.players[player].heart; }

void MINIGAME_BASE_PLAYER_SUCCESS_Set(int player, int flag) {
  g_base.players[player].success = static_cast<std::uint8_t>(flag);
}

int MINIGAME_BASE_PLAYER_SUCCESS_Get(int player) { return g_base.players[player].success; }

void MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(int player, int flag) {
  g_base.players[player].readyGameData = static_cast<std::uint8_t>(flag);
}

int MINIGAME_BASE_PLAYER_READY_GAMEDATA_Get(int player) { return g_base.players[player].readyGameData; }

void MINIGAME_BASE_ROUND_Reset() { g_base.round = 0; }

// At 999 the sum is 1000 and the minimum puts it back to 999, so the counter stays there.
void MINIGAME_BASE_ROUND_Increase() { g_base.round = std::min(g_base.round + 1, kMinigameRoundMax); }

int MINIGAME_BASE_ROUND_Get() { return g_base.round; }

// Hand 0 gives (0, 23) and hand 1 gives (240, 23). Callers set x and y beforehand, since an
// unknown hand leaves them as they were.
void MINIGAME_BASE_GetOffset(const MINIGAME_PLAYERINFO* player, double* x, double* y) {
  if (!KnownHand(player)) return;
  *x = kMinigameBoardLeft[player->hand];
  *y = kMinigameBoardTop;
}

// On the right board the screen point (300, 100) becomes (60, 77); BoardToAbsolute takes it back.
void MINIGAME_BASE_TRANSFORM_AbsoluteToBoard(const MINIGAME_PLAYERINFO* player, double* x, double* y) {
  if (!KnownHand(player)) return;
  *x -= kMinigameBoardLeft[player->hand];
  *y -= kMinigameBoardTop;
}

void MINIGAME_BASE_TRANSFORM_BoardToAbsolute(const MINIGAME_PLAYERINFO* player, double* x, double* y) {
  if (!KnownHand(player)) return;
  *x += kMinigameBoardLeft[player->hand];
  *y += kMinigameBoardTop;
}

void MINIGAME_BASE_SOUND_Play(int id) { GAME_SOUND_Play(id); }

void MINIGAME_BASE_SOUND_Stop(int id) { GAME_SOUND_Stop(id); }
