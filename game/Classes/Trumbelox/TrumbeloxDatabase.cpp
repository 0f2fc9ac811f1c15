/*
 * Keeps the save record in memory and moves it to and from its file. Loading unscrambles the
 * file's bytes, decodes them into a separate record and mends that before it replaces the one in
 * memory; saving encodes the record in memory, scrambles the bytes and hands them to a background
 * write. The setters change memory first and then save the whole record, while the value getters
 * read memory alone. Initialize has to run before them, since it fills the record and decides
 * whether saves are allowed at all.
 */
#include "Trumbelox/TrumbeloxDatabase.h"

#include <climits>
#include <cstring>
#include <string>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoFile.h"
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"

namespace {

// One byte per game and mode: 1024 * 3 = 3072 bytes, which fill the file from offset 44 up to
// 3116, where the high scores begin.
constexpr int kClearBytes = kTrumbeloxClearGameSlots * kTrumbeloxClearModeSlots;

TrumbeloxSaveRecord& Record() { return TRUMBELOX_Get()->saved; }

// Writes the low byte first whatever the processor's own byte order, so 500 (0x1F4) is stored as
// F4 01 00 00. The shifts work on the unsigned copy, which keeps negative values well defined.
void PutInt(std::uint8_t* out, int offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt(const std::uint8_t* in, int offset) {
  std::uint32_t bits = 0;
  // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a top byte of 0x80
  // or more would be shifted into the sign bit.
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// Tells whether the byte is a valid flag, not whether it is set: 0 gives true and 2 gives false.
bool Flag(std::uint8_t value) { return value == 0 || value == 1; }

// One field put back to its default, with a line saying which.
int MendField(bool inRange, const char* field, int& mended) {
  // Only logs and counts. The caller has to write the default itself when the result is nonzero.
  if (!inRange) {
    ZrCCLog::Log("TRUMBELOX_DATABASE: %s out of range in %s; the default is taken", field, kTrumbeloxSaveFileName);
    ++mended;
  }
  return !inRange;
}

// A file that is not the plain record this game writes is kept aside before it is replaced.
void KeepBadFile() {
  // Has to come before the save that follows, because that save writes to the same file name.
  const ZrString kept = VemoFile_KeepAsideAtDirectory(kTrumbeloxSaveFileName);
  if (kept.Length() > 0) ZrCCLog::Log("TRUMBELOX_DATABASE: the unsound save file is kept as %s", kept.CString());
}

// A save file this process may not read is never saved over: the game plays on the record in
// memory and leaves the file to whoever can read it.
bool& SaveHeldBack() {
  // Initialize clears this and sets it again when the file is unreadable; TRUMBELOX_DATABASE_Save
  // checks it before every write.
  static bool held = false;
  return held;
}

// Stores a score-table value when it beats the stored one.
int SetBest(std::int32_t* table, int entry, int value, std::int32_t cap) {
  if (entry < 0 || entry >= kTrumbeloxScoreEntries) return 0;
  // An equal value does not count as a new best: 120 against a stored 120 returns 0 and saves
  // nothing. Negative values fail here too, since stored entries start at 0 and are mended to 0 or
  // more.
  if (table[entry] >= value) return 0;
  // Capping keeps the entry inside the range Mend accepts at the next start: a score of 12,000,000
  // is stored as 9,999,999.
  table[entry] = value > cap ? cap : value;
  TRUMBELOX_DATABASE_Save();
  return 1;
}

bool ClearSlot(int gameId, int mode) {
  // The mode needs its own check, because the slot index is gameId * 3 + mode: mode 3 of game 0
  // would otherwise land on mode 0 of game 1.
  return gameId >= 0 && gameId < kTrumbeloxClearGameSlots && mode >= 0 && mode < kTrumbeloxClearModeSlots;
}

}  // namespace

void TRUMBELOX_DATABASE_Defaults(TrumbeloxSaveRecord* record) {
  // Zeroing gives an empty, terminated nickname, no clears and zero scores, so only the fields
  // with a nonzero default are set below.
  std::memset(record, 0, sizeof *record);
  record->version = kTrumbeloxSaveVersion;
  record->sound = kTrumbeloxDefaultSound;
  record->playerHand = kTrumbeloxDefaultPlayerHand;
  record->netPoint = kTrumbeloxDefaultNetPoint;
}

// Every one of the 3148 bytes is written, so the caller may pass an uninitialized buffer. Going
// field by field keeps the file's layout independent of how the compiler lays out the struct.
void TRUMBELOX_DATABASE_Encode(const TrumbeloxSaveRecord& record, std::uint8_t out[kTrumbeloxSaveRecordBytes]) {
  PutInt(out, TRUMBELOX_SAVE_OFFSET_VERSION, record.version);
  out[TRUMBELOX_SAVE_OFFSET_NICKNAME_EXISTS] = record.nicknameExists;
  std::memcpy(out + TRUMBELOX_SAVE_OFFSET_NICKNAME, record.nickname, kTrumbeloxNicknameBytes);
  out[TRUMBELOX_SAVE_OFFSET_SOUND] = record.sound;
  std::memcpy(out + TRUMBELOX_SAVE_OFFSET_RESERVED, record.reserved, sizeof record.reserved);
  PutInt(out, TRUMBELOX_SAVE_OFFSET_PLAYERHAND, record.playerHand);
  std::memcpy(out + TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR, record.minigameClear, kClearBytes);
  for (int i = 0; i < kTrumbeloxScoreEntries; ++i) {
    PutInt(out, TRUMBELOX_SAVE_OFFSET_HIGHSCORE + 4 * i, record.highScore[i]);
    PutInt(out, TRUMBELOX_SAVE_OFFSET_MAXROUND + 4 * i, record.maxRound[i]);
  }
  PutInt(out, TRUMBELOX_SAVE_OFFSET_NETPOINT, record.netPoint);
  PutInt(out, TRUMBELOX_SAVE_OFFSET_PLAYCOUNT, record.playCount);
}

// Takes the bytes as they come and checks nothing. Until Mend has run, fields can be out of range
// and the nickname may lack its terminating NUL, so it must not be used as a string yet.
void TRUMBELOX_DATABASE_Decode(const std::uint8_t in[kTrumbeloxSaveRecordBytes], TrumbeloxSaveRecord* record) {
  record->version = GetInt(in, TRUMBELOX_SAVE_OFFSET_VERSION);
  record->nicknameExists = in[TRUMBELOX_SAVE_OFFSET_NICKNAME_EXISTS];
  std::memcpy(record->nickname, in + TRUMBELOX_SAVE_OFFSET_NICKNAME, kTrumbeloxNicknameBytes);
  record->sound = in[TRUMBELOX_SAVE_OFFSET_SOUND];
  std::memcpy(record->reserved, in + TRUMBELOX_SAVE_OFFSET_RESERVED, sizeof record->reserved);
  record->playerHand = GetInt(in, TRUMBELOX_SAVE_OFFSET_PLAYERHAND);
  std::memcpy(record->minigameClear, in + TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR, kClearBytes);
  for (int i = 0; i < kTrumbeloxScoreEntries; ++i) {
    record->highScore[i] = GetInt(in, TRUMBELOX_SAVE_OFFSET_HIGHSCORE + 4 * i);
    record->maxRound[i] = GetInt(in, TRUMBELOX_SAVE_OFFSET_MAXROUND + 4 * i);
  }
  record->netPoint = GetInt(in, TRUMBELOX_SAVE_OFFSET_NETPOINT);
  record->playCount = GetInt(in, TRUMBELOX_SAVE_OFFSET_PLAYCOUNT);
}

// XOR works on each byte alone and undoes itself, so applying the same three keys a second time
// restores the input.
void TRUMBELOX_DATABASE_Scramble(std::uint8_t* bytes, int count) {
  for (std::uint8_t key : {kTrumbeloxSaveKey.first, kTrumbeloxSaveKey.second, kTrumbeloxSaveKey.third}) {
    for (int i = 0; i < count; ++i) bytes[i] ^= key;
  }
}

void TRUMBELOX_DATABASE_Unscramble(std::uint8_t* bytes, int count) {
  for (std::uint8_t key : {kTrumbeloxSaveKey.third, kTrumbeloxSaveKey.second, kTrumbeloxSaveKey.first}) {
    for (int i = 0; i < count; ++i) bytes[i] ^= key;
  }
}

int TRUMBELOX_DATABASE_Mend(TrumbeloxSaveRecord* record) {
  TrumbeloxSaveRecord defaults;
  TRUMBELOX_DATABASE_Defaults(&defaults);
  int mended = 0;
  // The search stops at the end of the field, as a nickname read from a damaged file may have no
  // NUL at all.
  const bool nicknameEnds = std::memchr(record->nickname, '\0', kTrumbeloxNicknameBytes) != nullptr;
  // The flag and the text are mended as one field: if either is bad, both are reset and the count
  // rises by one.
  if (MendField(Flag(record->nicknameExists) && nicknameEnds, "the nickname", mended)) {
    record->nicknameExists = defaults.nicknameExists;
    std::memcpy(record->nickname, defaults.nickname, kTrumbeloxNicknameBytes);
  }
  if (MendField(Flag(record->sound), "the sound option", mended)) record->sound = defaults.sound;
  if (MendField(record->reserved[0] == 0 && record->reserved[1] == 0, "the reserved bytes", mended)) {
    std::memset(record->reserved, 0, sizeof record->reserved);
  }
  if (MendField(record->playerHand == 0 || record->playerHand == 1, "the player hand", mended)) {
    record->playerHand = defaults.playerHand;
  }
  // Bad clear bytes are reset one by one but reported together, so five of them add one to the
  // result and one line to the log.
  int badClears = 0;
  for (std::uint8_t& clear : record->minigameClear) {
    if (!Flag(clear)) {
      clear = 0;
      ++badClears;
    }
  }
  MendField(badClears == 0, "a minigame clear", mended);
  for (int i = 0; i < kTrumbeloxScoreEntries; ++i) {
    const std::int32_t score = record->highScore[i];
    // Each table entry is counted on its own: a score of -5 becomes 0, while 9,999,999 is still
    // accepted.
    if (MendField(score >= 0 && score <= kTrumbeloxHighScoreMax, "a high score", mended)) record->highScore[i] = 0;
    const std::int32_t round = record->maxRound[i];
    if (MendField(round >= 0 && round <= kTrumbeloxMaxRoundMax, "a best round", mended)) record->maxRound[i] = 0;
  }
  // A negative net point from the file takes the default of 500, unlike
  // TRUMBELOX_DATABASE_NETPOINT_Set, which turns a negative value into 0.
  if (MendField(record->netPoint >= 0, "the net point", mended)) record->netPoint = defaults.netPoint;
  if (MendField(record->playCount >= 0, "the play count", mended)) record->playCount = defaults.playCount;
  // The version is not judged here; Initialize compares it after mending.
  return mended;
}

void TRUMBELOX_DATABASE_Initialize() {
  TrumbeloxSaveRecord& record = Record();
  TRUMBELOX_DATABASE_Defaults(&record);
  // Cleared before the file is read, or a hold left by an earlier call would block the saves
  // below.
  SaveHeldBack() = false;

  // The file's bytes land over the defaults, so whatever a short file lacks keeps its default.
  std::uint8_t buffer[kTrumbeloxSaveRecordBytes];
  TRUMBELOX_DATABASE_Encode(record, buffer);
  unsigned loaded = 0;
  unsigned fileSize = 0;
  switch (VemoFile_ReadFileAtDirectory(kTrumbeloxSaveFileName, buffer, kTrumbeloxSaveRecordBytes, &loaded, &fileSize)) {
    case ZrCCFileRead::kMissing:
      TRUMBELOX_DATABASE_Save();
      return;
    case ZrCCFileRead::kUnreadable:
      ZrCCLog::Log("TRUMBELOX_DATABASE: %s cannot be read; playing on the defaults and leaving the file as it is",
                   kTrumbeloxSaveFileName);
      // From here on the setters still change the record in memory, but their saves return false
      // until Initialize runs again.
      SaveHeldBack() = true;
      return;
    case ZrCCFileRead::kNotRegular:
      ZrCCLog::Log("TRUMBELOX_DATABASE: %s is not a regular file; starting from the defaults", kTrumbeloxSaveFileName);
      KeepBadFile();
      TRUMBELOX_DATABASE_Save();
      return;
    case ZrCCFileRead::kRead: break;
  }
  // Only the loaded bytes are scrambled. The rest are still the plain defaults from Encode, and
  // XORing them would spoil them: a file of 3144 bytes lacks just the play count, which stays 0.
  TRUMBELOX_DATABASE_Unscramble(buffer, static_cast<int>(loaded));
  TrumbeloxSaveRecord read;
  TRUMBELOX_DATABASE_Decode(buffer, &read);
  // Compares the file's whole length, since the number of bytes loaded stops at 3148 and would not
  // reveal a longer file.
  const bool wholeRecord = fileSize == static_cast<unsigned>(kTrumbeloxSaveRecordBytes);
  if (!wholeRecord) {
    if (fileSize > static_cast<unsigned>(kTrumbeloxSaveRecordBytes)) {
      ZrCCLog::Log("TRUMBELOX_DATABASE: %s has more than %d bytes", kTrumbeloxSaveFileName, kTrumbeloxSaveRecordBytes);
    } else {
      ZrCCLog::Log("TRUMBELOX_DATABASE: %s has %u bytes instead of %d", kTrumbeloxSaveFileName, fileSize,
                   kTrumbeloxSaveRecordBytes);
    }
  }
  const int mended = TRUMBELOX_DATABASE_Mend(&read);
  // The record in memory is replaced only now, after mending, so out-of-range values never reach
  // it.
  record = read;
  // A sound record of the current version needs no write, so a normal start leaves the file alone.
  if (wholeRecord && mended == 0 && record.version == kTrumbeloxSaveVersion) return;

  // An older record keeps its fields but takes this version and a fresh net point.
  if (record.version != kTrumbeloxSaveVersion) {
    // Logged before the version is overwritten, while the old number is still there. A record of
    // version 103 with 1200 points goes on as version 104 with 500.
    ZrCCLog::Log("TRUMBELOX_DATABASE: record version %d becomes %d", record.version, kTrumbeloxSaveVersion);
    record.version = kTrumbeloxSaveVersion;
    record.netPoint = kTrumbeloxDefaultNetPoint;
  }
  // A change of version alone does not set the old file aside; only a wrong length or a mended
  // field does.
  if (!wholeRecord || mended > 0) KeepBadFile();
  TRUMBELOX_DATABASE_Save();
}

bool TRUMBELOX_DATABASE_Save() {
  if (SaveHeldBack()) {
    ZrCCLog::Log("TRUMBELOX_DATABASE: %s could not be read at the start, so it is not saved over", kTrumbeloxSaveFileName);
    return false;
  }
  std::uint8_t buffer[kTrumbeloxSaveRecordBytes];
  // Encoding makes a copy, so the scrambling below never touches the record the game is using.
  TRUMBELOX_DATABASE_Encode(Record(), buffer);
  TRUMBELOX_DATABASE_Scramble(buffer, kTrumbeloxSaveRecordBytes);
  // Written off the frame: a settings toggle must not wait for the disk.
  static const std::string kNotSaved =
      std::string("TRUMBELOX_DATABASE: ") + kTrumbeloxSaveFileName + " was not saved; the game goes on with the record in memory";
  // The message is static, so its characters outlive this call and the pointer stays valid while
  // the write runs in the background.
  return VemoFile_SaveFileAtDirectoryInBackground(kTrumbeloxSaveFileName, buffer, kTrumbeloxSaveRecordBytes,
                                                  kNotSaved.c_str());
}

int TRUMBELOX_DATABASE_Load(std::uint8_t buffer[kTrumbeloxSaveRecordBytes], unsigned* fileSize) {
  unsigned loaded = 0;
  if (!VemoFile_LoadFileAtDirectory(kTrumbeloxSaveFileName, buffer, kTrumbeloxSaveRecordBytes, &loaded, fileSize)) {
    return -1;
  }
  // The caller gets plain record bytes, neither decoded nor mended, and the record in memory is
  // not changed.
  TRUMBELOX_DATABASE_Unscramble(buffer, static_cast<int>(loaded));
  return static_cast<int>(loaded);
}

// Points at the live record, so later changes by the setters show through it.
const TrumbeloxSaveRecord* TRUMBELOX_DATABASE_Get() { return &Record(); }

int TRUMBELOX_DATABASE_OPTION_SOUND_Get() { return Record().sound; }

void TRUMBELOX_DATABASE_OPTION_SOUND_Set(int on) {
  // Settings opened from a minigame run are the in-game menu: the READY screen lies below.
  const bool inGameMenu = TRUMBELOX_STATE_GetOldState() == TRUMBELOX_STATE_MINIGAME;
  if (on) {
    // Any nonzero argument is stored as 1. Storing the argument itself could lose it in the
    // one-byte field, where 256 would become 0.
    Record().sound = 1;
    if (!inGameMenu) GAME_SOUND_Play(GAME_SOUND_MAINMENU);
  } else {
    // Stops are ignored once the option is off, so silence comes first.
    if (inGameMenu) {
      GAME_SOUND_Stop(GAME_SOUND_READY_COUNT);
    } else {
      GAME_SOUND_StopLoopingSound();
    }
    Record().sound = 0;
  }
  TRUMBELOX_DATABASE_Save();
}

int TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get() { return Record().playerHand; }

void TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(int hand) {
  // A bad hand is refused rather than clamped, and nothing is saved.
  if (hand != 0 && hand != 1) {
    ZrCCLog::Log("TRUMBELOX_DATABASE: player hand %d is not 0 or 1; kept %d", hand, Record().playerHand);
    return;
  }
  Record().playerHand = hand;
  TRUMBELOX_DATABASE_Save();
}

void TRUMBELOX_DATABASE_OPTION_NICKNAME_Set(const char* text) {
  TrumbeloxSaveRecord& record = Record();
  // Clearing all 32 bytes first guarantees the ending NUL, because at most 31 characters are
  // copied: a 40-character name keeps its first 31. The text must not be the pointer NICKNAME_Get
  // returned, as it would be wiped before the copy. Null leaves an empty nickname that still
  // counts as existing.
  std::memset(record.nickname, 0, kTrumbeloxNicknameBytes);
  if (text != nullptr) std::strncpy(record.nickname, text, kTrumbeloxNicknameMaxChars);
  record.nicknameExists = 1;
  TRUMBELOX_DATABASE_Save();
}

// Points into the record itself, so the next NICKNAME_Set changes what the caller sees.
const char* TRUMBELOX_DATABASE_OPTION_NICKNAME_Get() { return Record().nickname; }

int TRUMBELOX_DATABASE_OPTION_NICKNAME_GetExist() { return Record().nicknameExists; }

void TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(int gameId, int mode) {
  if (!ClearSlot(gameId, mode)) {
    ZrCCLog::Log("TRUMBELOX_DATABASE: no clear slot for GAMEID %d in mode %d", gameId, mode);
    return;
  }
  // Three modes per game lie side by side: GAMEID 10 in mode 1 uses byte 31.
  Record().minigameClear[gameId * kTrumbeloxClearModeSlots + mode] = 1;
  TRUMBELOX_DATABASE_Save();
}

int TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(int gameId, int mode) {
  // A slot outside the table reads as not cleared, without the log line that the setter writes.
  return ClearSlot(gameId, mode) ? Record().minigameClear[gameId * kTrumbeloxClearModeSlots + mode] : 0;
}

int TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set(int entry, int score) {
  // A result of 0 can mean either that the score was no better or that the entry is outside 0 to
  // 2.
  return SetBest(Record().highScore, entry, score, kTrumbeloxHighScoreMax);
}

int TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get(int entry) {
  return entry >= 0 && entry < kTrumbeloxScoreEntries ? Record().highScore[entry] : 0;
}

int TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Set(int entry, int round) {
  // Rounds share the scores' rule with a lower cap, so round 1200 is stored as 999.
  return SetBest(Record().maxRound, entry, round, kTrumbeloxMaxRoundMax);
}

int TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Get(int entry) {
  return entry >= 0 && entry < kTrumbeloxScoreEntries ? Record().maxRound[entry] : 0;
}

void TRUMBELOX_DATABASE_NETPOINT_Set(int points) {
  // Replaces the total rather than adding to it: a caller that spends points passes the new
  // balance, and -20 is stored as 0.
  Record().netPoint = points < 0 ? 0 : points;
  TRUMBELOX_DATABASE_Save();
}

int TRUMBELOX_DATABASE_NETPOINT_Get() { return Record().netPoint; }

// The save happens even when the count is already at its top and has not changed.
void TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Increase() {
  // The counter stops at its top instead of wrapping to a negative count.
  if (Record().playCount < INT32_MAX) ++Record().playCount;
  TRUMBELOX_DATABASE_Save();
}

int TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Get() { return Record().playCount; }
