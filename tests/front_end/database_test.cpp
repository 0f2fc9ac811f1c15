// The save database in the game's own process: the record's layout and scrambling, the rules
// of its setters (each saves, best values only rise and are capped), and the mending of fields
// out of range.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "engine/file_utils.h"

namespace front_end_test {
namespace {

// Puts four bytes together with the least significant first, whatever the byte order of the
// machine. The bits are gathered unsigned so that a top byte of 0x80 or more is not shifted into a
// sign bit. The bytes 04 03 02 01 give 0x01020304.
std::int32_t IntAt(const std::uint8_t* bytes, int offset) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

TEST(SaveRecord, EachFieldLiesAtItsOffsetAndDecodingGivesTheRecordBack) {
  TrumbeloxSaveRecord r;
  TRUMBELOX_DATABASE_Defaults(&r);
  r.nicknameExists = 1;
  std::strcpy(r.nickname, "Player");
  r.sound = 0;
  r.playerHand = 0;
  // The clear flags are a flat array of three per row: row 54, column 1 is index 163, which is
  // byte 44 + 163 = 207 of the encoded record.
  r.minigameClear[54 * 3 + 1] = 1;
  r.highScore[0] = 0x01020304;
  r.maxRound[0] = 321;
  r.netPoint = -7;
  r.playCount = 0x7F000001;
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
  TRUMBELOX_DATABASE_Encode(r, bytes);
  struct Field {
    int offset;
    std::int32_t value;
  };
  // The offsets follow from the array sizes: 44 + 1024 * 3 clear flags ends at 3116, three high
  // scores of four bytes end at 3128, and three best rounds end at 3140. A field resized or moved
  // shifts those behind it and makes older save files unreadable.
  for (const Field& f : {Field{0, 104}, Field{40, 0}, Field{3116, 0x01020304}, Field{3128, 321}, Field{3140, -7},
                         Field{3144, 0x7F000001}}) {
    EXPECT_EQ(IntAt(bytes, f.offset), f.value) << "offset " << f.offset;
  }
  EXPECT_EQ(bytes[3116], 0x04) << "little-endian";
  EXPECT_EQ(bytes[4], 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 5), "Player");
  EXPECT_EQ(bytes[37], 0);
  EXPECT_EQ(bytes[44 + 54 * 3 + 1], 1);
  TrumbeloxSaveRecord back;
  TRUMBELOX_DATABASE_Decode(bytes, &back);
  // Compares the whole struct, so the nickname bytes after the terminator must survive the round
  // trip too.
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
}

// Starting with bytes[i] equal to i puts every byte value through the scrambling once, each at its
// own position.
TEST(SaveRecord, ScramblingChangesEveryByteAndUndoesItself) {
  std::uint8_t bytes[256];
  for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  TRUMBELOX_DATABASE_Scramble(bytes, 256);
  for (int i = 0; i < 256; ++i) EXPECT_NE(bytes[i], i) << i;
  TRUMBELOX_DATABASE_Unscramble(bytes, 256);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[i], i) << i;
}

// A fresh writable folder holding the file of freshly initialised save data.
class SaveDatabase : public ::testing::Test {
 protected:
  // mkdtemp fills in the X characters in place, so the template is a local array. The writable
  // path must be set before Initialize, whose first save is then expected in this folder.
  void SetUp() override {
    char dir[] = "/tmp/front-end-db-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    root = dir;
    engine::FileUtils::shared()->setWritablePath(root + "/");
    TRUMBELOX_Get()->oldState = TRUMBELOX_STATE_NONE;
    TRUMBELOX_DATABASE_Initialize();
    ASSERT_TRUE(Saved());
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

  std::string FilePath() const { return root + "/" + kTrumbeloxSaveFileName; }
  // Waits for queued saves before looking, or a save still on its way would count as missing. It
  // tells only that the file exists, so a test looking for a new save has to delete the old file
  // first.
  bool Saved() const {
    ZrCCFileManager::FinishSaves();  // saves are written off the frame
    struct stat info;
    return ::stat(FilePath().c_str(), &info) == 0;
  }
  // The file read back matches the record in memory.
  void ExpectFileHoldsTheRecord() {
    std::uint8_t buffer[kTrumbeloxSaveRecordBytes];
    unsigned size = 0;
    // Stops here on a short read, because the buffer is not initialised and decoding it would
    // compare leftover bytes.
    ASSERT_EQ(TRUMBELOX_DATABASE_Load(buffer, &size), kTrumbeloxSaveRecordBytes);
    EXPECT_EQ(size, static_cast<unsigned>(kTrumbeloxSaveRecordBytes));
    TrumbeloxSaveRecord read;
    TRUMBELOX_DATABASE_Decode(buffer, &read);
    EXPECT_EQ(std::memcmp(&read, TRUMBELOX_DATABASE_Get(), sizeof read), 0);
  }

  // Held without a trailing slash; SetUp and FilePath each add their own.
  std::string root;
};

// One case for a setter and getter pair. A before of 0 means no earlier value is set, result is
// the setter's answer (1 stored, 0 refused), and stored is what the getter gives afterwards.
struct BestCase {
  const char* name;
  int (*set)(int, int);
  int (*get)(int);
  int before;
  int value;
  int result;
  int stored;
};

void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

class BestValue : public SaveDatabase, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestValue, OnlyABetterValueIsStoredCappedAndSaved) {
  const BestCase& c = GetParam();
  // Setting 0 on a fresh record is no improvement and would not answer 1, so that step is left
  // out.
  if (c.before > 0) {
    ASSERT_EQ(c.set(0, c.before), 1);
  }
  // The order matters: a save still queued when the file is removed could create it again, and a
  // refused value would then look saved.
  ZrCCFileManager::FinishSaves();  // the save of the value before is on disk, then gone
  ASSERT_EQ(std::remove(FilePath().c_str()), 0);
  EXPECT_EQ(c.set(0, c.value), c.result);
  EXPECT_EQ(c.get(0), c.stored);
  EXPECT_EQ(Saved(), c.result == 1) << "a save exactly when something changed";
  if (c.result == 1) {
    ExpectFileHoldsTheRecord();
  }
}

// Values above the cap are cut down, not refused: 12000000 is stored as 9999999 and a round of
// 1200 as 999. An equal value answers 0.
const BestCase kBestCases[] = {
    {"NewHighScore", TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set, TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get, 0,
     1500, 1, 1500},
    {"EqualHighScoreIsNotNew", TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set,
     TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get, 1500, 1500, 0, 1500},
    {"LowerHighScore", TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set, TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get,
     1500, 20, 0, 1500},
    {"HighScoreCap", TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set, TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get,
     1500, 12000000, 1, 9999999},
    {"BestRoundCap", TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Set, TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Get, 0,
     1200, 1, 999},
    {"EqualBestRound", TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Set, TRUMBELOX_DATABASE_NONSTOPREMIX_MAXROUND_Get, 12,
     12, 0, 12},
};

INSTANTIATE_TEST_SUITE_P(Rules, BestValue, ::testing::ValuesIn(kBestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDatabase, SettersStoreTheirValueAndSaveTheWholeRecord) {
  // The field has 32 bytes with its terminator, so 31 of the 40 characters stay: 26 letters and
  // "01234".
  TRUMBELOX_DATABASE_OPTION_NICKNAME_Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");  // 40 characters
  EXPECT_STREQ(TRUMBELOX_DATABASE_OPTION_NICKNAME_Get(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
  EXPECT_EQ(TRUMBELOX_DATABASE_OPTION_NICKNAME_GetExist(), 1);
  ExpectFileHoldsTheRecord();

  // The setter raises a negative value to 0, whereas mending a negative value in a loaded record
  // gives 500.
  TRUMBELOX_DATABASE_NETPOINT_Set(-3);
  EXPECT_EQ(TRUMBELOX_DATABASE_NETPOINT_Get(), 0);
  ExpectFileHoldsTheRecord();

  TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(5, 1);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(5, 1), 1);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(5, 0), 0);
  ExpectFileHoldsTheRecord();
  // Slots outside the record are refused, not written past it.
  for (auto slot : {std::pair{1024, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}}) {
    // Column 3 of row 0 would be flat index 3, which is inside the array but belongs to row 1, so
    // the column needs its own range check. Row 1024 would be index 3072, just past the end.
    TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(slot.first, slot.second);
    EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(slot.first, slot.second), 0);
  }
  EXPECT_EQ(TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Set(3, 10), 0);

  // Sets 0 first because the default is 1; the refused 5 must then leave 0 and not bring the
  // default back.
  TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(0);
  TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(5);
  EXPECT_EQ(TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get(), 0);
  ExpectFileHoldsTheRecord();

  TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Increase();
  EXPECT_EQ(TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Get(), 1);
  // Written straight into the record, so the file still holds 1. The file check below passes only
  // if the increase saves even when the count cannot rise.
  TRUMBELOX_Get()->saved.playCount = INT32_MAX;
  TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Increase();
  EXPECT_EQ(TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Get(), INT32_MAX) << "the count stops at its top";
  ExpectFileHoldsTheRecord();
}

struct MendCase {
  const char* name;
  std::function<void(TrumbeloxSaveRecord*)> corrupt;
  std::function<bool(const TrumbeloxSaveRecord&)> mended;
};

void PrintTo(const MendCase& c, std::ostream* os) { *os << c.name; }

class MendRecord : public ::testing::TestWithParam<MendCase> {};

// Mend answers 1 when it changed something and 0 when all was in range, so the second call proves
// that the defaults it puts in are themselves accepted.
TEST_P(MendRecord, AFieldOutOfRangeTakesItsDefaultAndTheRestStays) {
  TrumbeloxSaveRecord r;
  TRUMBELOX_DATABASE_Defaults(&r);
  r.maxRound[0] = 33;  // a sound value that must survive every mend
  GetParam().corrupt(&r);
  EXPECT_EQ(TRUMBELOX_DATABASE_Mend(&r), 1);
  EXPECT_TRUE(GetParam().mended(r));
  EXPECT_EQ(r.maxRound[0], 33);
  EXPECT_EQ(TRUMBELOX_DATABASE_Mend(&r), 0) << "a mended record is in range";
}

// A bad value is replaced by the default, not moved to the nearest limit: round 1000, one past the
// cap, becomes 0 and not 999. A nickname without a terminator also clears its exists flag, so the
// two stay in agreement.
const MendCase kMendCases[] = {
    {"Sound", [](TrumbeloxSaveRecord* r) { r->sound = 2; }, [](const TrumbeloxSaveRecord& r) { return r.sound == 1; }},
    {"Hand", [](TrumbeloxSaveRecord* r) { r->playerHand = -1; },
     [](const TrumbeloxSaveRecord& r) { return r.playerHand == 1; }},
    {"UnendedNickname", [](TrumbeloxSaveRecord* r) { std::memset(r->nickname, 'x', sizeof r->nickname); },
     [](const TrumbeloxSaveRecord& r) { return r.nickname[0] == 0 && r.nicknameExists == 0; }},
    {"Clear", [](TrumbeloxSaveRecord* r) { r->minigameClear[100] = 0xFF; },
     [](const TrumbeloxSaveRecord& r) { return r.minigameClear[100] == 0; }},
    {"NegativeScore", [](TrumbeloxSaveRecord* r) { r->highScore[1] = -1; },
     [](const TrumbeloxSaveRecord& r) { return r.highScore[1] == 0; }},
    {"RoundPastItsCap", [](TrumbeloxSaveRecord* r) { r->maxRound[2] = 1000; },
     [](const TrumbeloxSaveRecord& r) { return r.maxRound[2] == 0; }},
    {"NegativeNetPoint", [](TrumbeloxSaveRecord* r) { r->netPoint = INT32_MIN; },
     [](const TrumbeloxSaveRecord& r) { return r.netPoint == 500; }},
    {"NegativePlayCount", [](TrumbeloxSaveRecord* r) { r->playCount = -9; },
     [](const TrumbeloxSaveRecord& r) { return r.playCount == 0; }},
};

INSTANTIATE_TEST_SUITE_P(Fields, MendRecord, ::testing::ValuesIn(kMendCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace front_end_test
