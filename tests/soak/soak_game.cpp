/*
 * Reads the running game's global state and its files on disk for the soak. ReadGame gathers one
 * frame's state into a snapshot, which the bot uses for its next inputs and the watch judges; the
 * two file checks answer with an empty string when they find nothing wrong, else with the reason
 * that ends the run. ResidentBytes serves both the soak and the headless frames test. Nothing is
 * kept here between calls, and the game must already be started.
 */
#include "soak_game.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Vemo/VemoTime.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "engine/file_utils.h"

namespace soak {
namespace {

// Any failure of stat counts as absent, not just a missing file, and size is then left untouched.
bool FileExists(const std::string& path, long long* size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (size != nullptr) *size = static_cast<long long>(st.st_size);
  return true;
}

std::string WritablePath(const char* name) { return engine::FileUtils::shared()->getWritablePath() + name; }

}  // namespace

// The caller gathers the conditions before it steps the frame and calls this after, so those four
// flags tell what the step ran under while the rest is its outcome.
Snapshot ReadGame(long long frame, const FrameConditions& conditions) {
  Snapshot s;
  s.frame = frame;
  s.gameTime = VemoTime_GetCurrentTime();
  s.background = conditions.background;
  s.exitQuestion = conditions.exitQuestion;
  s.paused = conditions.paused;
  s.leaving = conditions.leaving;

  const trumbelox* fe = TRUMBELOX_Get();
  s.frontEnd = fe->state;
  s.frontEndOld = fe->oldState;
  s.popup = fe->popupType;
  s.chosenPlayMode = fe->playMode;
  s.albumActive = fe->albumRun.active != 0;
  s.albumCleared = fe->albumRun.cleared != 0;
  s.albumRound = fe->albumRun.round;
  s.albumGame = fe->albumRun.game;
  s.albumMode = fe->albumRun.mode;
  // The stored clear is looked up only during an active album run; otherwise this is false,
  // whatever game and mode the run last held.
  s.albumGameClearStored = s.albumActive && TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(s.albumGame, s.albumMode) != 0;
  s.openAnimation = TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive() != 0;
  s.albumPage = VemoCursor_Get();
  s.albumSliding = TRUMBELOX_MINIALBUM_SLIDE_IsActive();
  s.albumSelection = fe->albumSelection;

  s.roundFlow = MINIGAME_BASE_STATE_Get();
  s.round = MINIGAME_BASE_ROUND_Get();
  s.gameId = MINIGAME_BASE_GAMEID_Get();
  s.level = MINIGAME_STATE_ROUND_LEVEL_Get();
  s.limit = MINIGAME_STATE_ROUND_LIMIT_Get();
  s.runPlayMode = MINIGAME_BASE_PLAYMODE_Get();
  for (int p = 0; p < kPlayers; ++p) {
    s.hearts[p] = MINIGAME_BASE_PLAYER_HEART_Get(p);
    s.score[p] = MINIGAME_BASE_PLAYER_SCORE_Get(p);
    s.success[p] = MINIGAME_BASE_PLAYER_SUCCESS_Get(p);
    double x = 0.0;
    double y = 0.0;
    MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(p), &x, &y);
    // The casts drop any fraction of the offset toward zero, so 12.7 becomes 12.
    s.board[p] = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(kMinigameBoardWidth),
                  static_cast<int>(kMinigameBoardHeight)};
  }
  s.menuButton = MINIGAME_STATE_READY_MenuButton();

  s.storedHighScore = TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get(0);
  s.storedMaxRound = TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Get(0);

  const ZrAdMob* ads = ZrAdMob::SharedObject();
  s.adState = ads->BannerInterstitial_State();
  s.adPlayTime = ads->PlayTime();
  s.textures = ZrProtocolSharedObject<ZrCCTexture2DManager>::SharedObject()->Count();
  return s;
}

std::vector<int> BuiltGames() {
  std::vector<int> games;
  for (int id = 0; id < kMinigameCount; ++id) {
    if (MINIGAME_TABLE_IsBuilt(id)) games.push_back(id);
  }
  return games;
}

// Each step leans on the one before: the length must be right before the bytes are decoded, and
// the version must match before the ranges are judged.
std::string CheckSaveFile() {
  if (FileExists(WritablePath(kTrumbeloxSaveBadFileName), nullptr))
    return std::string("the game set its save aside as damaged (") + kTrumbeloxSaveBadFileName + ")";
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes] = {};
  unsigned fileSize = 0;
  const int read = TRUMBELOX_DATABASE_Load(bytes, &fileSize);
  if (read < 0) return std::string(kTrumbeloxSaveFileName) + " cannot be read";
  // A longer file could still fill the buffer, so the size on disk is compared as well as the
  // count read.
  if (fileSize != static_cast<unsigned>(kTrumbeloxSaveRecordBytes) || read != kTrumbeloxSaveRecordBytes)
    return std::string(kTrumbeloxSaveFileName) + " has " + std::to_string(fileSize) + " bytes, not " +
           std::to_string(kTrumbeloxSaveRecordBytes);
  TrumbeloxSaveRecord record;
  TRUMBELOX_DATABASE_Decode(bytes, &record);
  if (record.version != kTrumbeloxSaveVersion)
    return "the saved record has version " + std::to_string(record.version);
  // Mend works on a copy that is then dropped; just its count of bad fields matters, and the file
  // stays as it was.
  TrumbeloxSaveRecord mended = record;
  const int outOfRange = TRUMBELOX_DATABASE_Mend(&mended);
  if (outOfRange != 0) return "the saved record has " + std::to_string(outOfRange) + " fields out of range";
  // The live record is encoded and compared byte by byte, so a change the game has made but not
  // yet saved also fails here.
  std::uint8_t inMemory[kTrumbeloxSaveRecordBytes];
  TRUMBELOX_DATABASE_Encode(*TRUMBELOX_DATABASE_Get(), inMemory);
  for (int i = 0; i < kTrumbeloxSaveRecordBytes; ++i) {
    if (inMemory[i] != bytes[i])
      return "the saved record differs from the game's at byte " + std::to_string(i) + " (file " +
             std::to_string(bytes[i]) + ", game " + std::to_string(inMemory[i]) + ")";
  }
  return "";
}

// A missing file passes, and of an existing one just the length is judged.
std::string CheckAdvertisingFile() {
  long long size = 0;
  if (!FileExists(WritablePath(ZrAdMob::kStateFileName), &size)) return "";
  if (size != ZrAdMob::kStateFileBytes)
    return std::string(ZrAdMob::kStateFileName) + " has " + std::to_string(size) + " bytes, not " +
           std::to_string(ZrAdMob::kStateFileBytes);
  return "";
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give
// 104857600, or 100 MB. Zero means it could not be read.
long long ResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  long long sizePages = 0;
  long long residentPages = 0;
  const int fields = std::fscanf(statm, "%lld %lld", &sizePages, &residentPages);
  std::fclose(statm);
  if (fields != 2) return 0;
  return residentPages * static_cast<long long>(::sysconf(_SC_PAGESIZE));
}

}  // namespace soak
