// The save database: everything the game remembers between launches, one fixed record of
// 3148 bytes kept in memory (always the truth) and copied whole, lightly scrambled, to
// "Minigamesystem.dat" in the writable directory every time one of its values changes.
//
// The copy on disk is replaced atomically, so a crash leaves the old record or the new one.
// A failed save is logged and the game goes on with the record in memory. A file that does not
// look like a saved record (wrong length, fields out of range) is moved aside to
// "Minigamesystem.dat.bad" before the mended record is written, so nothing is lost.
#pragma once

#include <cstdint>

constexpr char kTrumbeloxSaveFileName[] = "Minigamesystem.dat";
constexpr char kTrumbeloxSaveBadFileName[] = "Minigamesystem.dat.bad";

constexpr int kTrumbeloxSaveRecordBytes = 3148;
constexpr std::int32_t kTrumbeloxSaveVersion = 104;
constexpr int kTrumbeloxNicknameBytes = 32;  // with its terminating NUL
constexpr int kTrumbeloxNicknameMaxChars = kTrumbeloxNicknameBytes - 1;
constexpr int kTrumbeloxClearGameSlots = 1024;
constexpr int kTrumbeloxClearModeSlots = 3;  // play modes 0 and 1 are used
constexpr int kTrumbeloxScoreEntries = 3;    // entry 0 is the one-player table
constexpr std::int32_t kTrumbeloxHighScoreMax = 9999999;
constexpr std::int32_t kTrumbeloxMaxRoundMax = 999;

// Defaults of a new record.
constexpr std::uint8_t kTrumbeloxDefaultSound = 1;
constexpr std::int32_t kTrumbeloxDefaultPlayerHand = 1;
constexpr std::int32_t kTrumbeloxDefaultNetPoint = 500;

// Field offsets in the record (and the file), little-endian.
enum TrumbeloxSaveOffset {
  TRUMBELOX_SAVE_OFFSET_VERSION = 0,
  TRUMBELOX_SAVE_OFFSET_NICKNAME_EXISTS = 4,
  TRUMBELOX_SAVE_OFFSET_NICKNAME = 5,
  TRUMBELOX_SAVE_OFFSET_SOUND = 37,
  TRUMBELOX_SAVE_OFFSET_RESERVED = 38,
  TRUMBELOX_SAVE_OFFSET_PLAYERHAND = 40,
  TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR = 44,
  TRUMBELOX_SAVE_OFFSET_HIGHSCORE = 3116,
  TRUMBELOX_SAVE_OFFSET_MAXROUND = 3128,
  TRUMBELOX_SAVE_OFFSET_NETPOINT = 3140,
  TRUMBELOX_SAVE_OFFSET_PLAYCOUNT = 3144,
};

// The record as the game uses it.
struct TrumbeloxSaveRecord {
  std::int32_t version;
  std::uint8_t nicknameExists;
  char nickname[kTrumbeloxNicknameBytes];
  std::uint8_t sound;
  std::uint8_t reserved[2];
  std::int32_t playerHand;
  std::uint8_t minigameClear[kTrumbeloxClearGameSlots * kTrumbeloxClearModeSlots];
  std::int32_t highScore[kTrumbeloxScoreEntries];
  std::int32_t maxRound[kTrumbeloxScoreEntries];
  std::int32_t netPoint;
  std::int32_t playCount;
};

// The file's scrambling: every byte is XORed with the three key bytes in turn. They are the
// same for saving and loading; together they must not cancel out, or the file would be plain.
struct TrumbeloxSaveKey {
  std::uint8_t first;
  std::uint8_t second;
  std::uint8_t third;
};
constexpr TrumbeloxSaveKey kTrumbeloxSaveKey = {0x5A, 0xC3, 0x2E};
static_assert((kTrumbeloxSaveKey.first ^ kTrumbeloxSaveKey.second ^ kTrumbeloxSaveKey.third) != 0,
              "the save key must change every byte");

// The record's defaults: version 104, sound on, hand 1, net point 500, everything else 0.
void TRUMBELOX_DATABASE_Defaults(TrumbeloxSaveRecord* record);
// Record <-> the 3148 plain bytes of the file, field by field at their offsets.
void TRUMBELOX_DATABASE_Encode(const TrumbeloxSaveRecord& record, std::uint8_t out[kTrumbeloxSaveRecordBytes]);
void TRUMBELOX_DATABASE_Decode(const std::uint8_t in[kTrumbeloxSaveRecordBytes], TrumbeloxSaveRecord* record);
// The scrambling, on count bytes: Scramble XORs with the first, second and third key byte,
// Unscramble with the third, second and first.
void TRUMBELOX_DATABASE_Scramble(std::uint8_t* bytes, int count);
void TRUMBELOX_DATABASE_Unscramble(std::uint8_t* bytes, int count);
// Puts every field out of its range back to its default; returns how many fields it mended.
int TRUMBELOX_DATABASE_Mend(TrumbeloxSaveRecord* record);

// At start: defaults, then loads the file, or creates it when there is none.
void TRUMBELOX_DATABASE_Initialize();
// Writes the record; false (logged) when the file could not be written.
bool TRUMBELOX_DATABASE_Save();
// Reads at most 3148 bytes of the file into buffer and removes their scrambling; bytes the
// file lacks are left as they were. The number of bytes read, or -1 when the file cannot be
// read. *fileSize (when given) receives the file's whole length.
int TRUMBELOX_DATABASE_Load(std::uint8_t buffer[kTrumbeloxSaveRecordBytes], unsigned* fileSize = nullptr);
// The record in memory.
const TrumbeloxSaveRecord* TRUMBELOX_DATABASE_Get();

// Sound, 1 on or 0 off, saved. Switching on plays the main-menu music unless the settings were
// opened from a minigame run; switching off first silences what sounds (the READY count below
// the in-game menu, else the music), since stops are ignored once the option is off.
int TRUMBELOX_DATABASE_OPTION_SOUND_Get();
void TRUMBELOX_DATABASE_OPTION_SOUND_Set(int on);
// The board side of the one-player game: 0 or 1.
int TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get();
void TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(int hand);
// At most 31 characters are kept.
void TRUMBELOX_DATABASE_OPTION_NICKNAME_Set(const char* text);
const char* TRUMBELOX_DATABASE_OPTION_NICKNAME_Get();
int TRUMBELOX_DATABASE_OPTION_NICKNAME_GetExist();
// The album clear of a GAMEID in a play mode.
void TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(int gameId, int mode);
int TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(int gameId, int mode);
// 1 (and saved) when the value beats the stored one, else 0 and nothing changes. Scores are
// capped at 9,999,999 and rounds at 999.
int TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set(int entry, int score);
int TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get(int entry);
int TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Set(int entry, int round);
int TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Get(int entry);
// A negative value is stored as 0.
void TRUMBELOX_DATABASE_NETPOINT_Set(int points);
int TRUMBELOX_DATABASE_NETPOINT_Get();
// Counts one launch and saves.
void TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Increase();
int TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Get();
