// The save file as the real binary leaves it: byte for byte after a first launch and a
// relaunch, options kept across launches, and files that are short, long, garbage, of an
// older version, out of range or in a folder that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "headless_run.h"

namespace front_end_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kRecordBytes = 3148;
constexpr std::uint8_t kCombinedKey = kTrumbeloxSaveKey.first ^ kTrumbeloxSaveKey.second ^ kTrumbeloxSaveKey.third;

// A few frames: the save data is loaded, counted and saved before the first frame.
constexpr char kLaunchOnly[] = "5 quit\n";
// Title, main menu, settings; the sound switch at frame 300, the hand switch at 340.
constexpr char kToSettings[] = "200 tap 240 160\n240 tap 90 270\n";

Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

Bytes Scrambled(Bytes plain) {
  for (std::uint8_t& b : plain) b ^= kCombinedKey;
  return plain;
}

// The record a first launch writes, built from the field table by hand.
Bytes FirstLaunchRecord() {
  Bytes plain(kRecordBytes, 0);
  PutInt32(&plain, 0, 104);     // version
  plain[37] = 1;                // sound on
  PutInt32(&plain, 40, 1);      // player hand
  PutInt32(&plain, 3140, 500);  // net point
  PutInt32(&plain, 3144, 1);    // play count
  return plain;
}

// The saved record, unscrambled and decoded.
TrumbeloxSaveRecord ReadRecord(const std::string& path) {
  Bytes bytes = ToBytes(Slurp(path));
  TrumbeloxSaveRecord record;
  std::memset(&record, 0xAB, sizeof record);
  if (bytes.size() != static_cast<size_t>(kRecordBytes)) {
    ADD_FAILURE() << path << " holds " << bytes.size() << " bytes";
    return record;
  }
  TRUMBELOX_DATABASE_Unscramble(bytes.data(), kRecordBytes);
  TRUMBELOX_DATABASE_Decode(bytes.data(), &record);
  return record;
}

using SaveFileRun = HeadlessGame;

TEST_F(SaveFileRun, FirstLaunchWritesTheDefaultRecordAndARelaunchOnlyCountsIt) {
  ASSERT_EQ(Play(kLaunchOnly).status, 0);
  const Bytes first = ToBytes(Slurp(SavePath()));
  EXPECT_EQ(first, Scrambled(FirstLaunchRecord()));
  EXPECT_NE(first, FirstLaunchRecord()) << "the file is scrambled";

  ASSERT_EQ(Play(kLaunchOnly).status, 0);
  const Bytes second = ToBytes(Slurp(SavePath()));
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    if (i < 3144) {
      EXPECT_EQ(second[i], first[i]) << "byte " << i;
    }
  }
  Bytes expected = FirstLaunchRecord();
  PutInt32(&expected, 3144, 2);
  EXPECT_EQ(second, Scrambled(expected));
  EXPECT_FALSE(FileExists(SavePath() + ".bad"));
}

TEST_F(SaveFileRun, OptionsPersistAcrossARelaunchAndTheSoundOptionGatesTheMusic) {
  ASSERT_EQ(Play(std::string(kToSettings) + "300 tap 350 100\n340 tap 350 190\n370 quit\n").status, 0);
  std::vector<TraceLine> trace = Trace();
  const TraceLine* off = LineAt(trace, 301);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->fe, 20);
  EXPECT_EQ(off->bgm, -1) << "sound off stops the music";
  TrumbeloxSaveRecord saved = ReadRecord(SavePath());
  EXPECT_EQ(saved.sound, 0);
  EXPECT_EQ(saved.playerHand, 0);

  // Relaunched with sound off: the title and the menu are silent, nothing starts.
  ASSERT_EQ(Play(std::string(kToSettings) + "300 tap 350 100\n330 tap 410 278\n360 quit\n").status, 0);
  trace = Trace();
  for (const TraceLine& line : trace) {
    if (line.frame >= 301) break;
    EXPECT_EQ(line.bgm, -1) << line.raw;
    EXPECT_TRUE(line.sfx.empty()) << line.raw;
  }
  // Sound on in the settings opened from the main menu restarts the menu music.
  const TraceLine* on = LineAt(trace, 301);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->frame, 301);
  EXPECT_EQ(on->sfx, std::vector<int>{1});
  EXPECT_EQ(on->bgm, 1);
  const TraceLine* back = LineAt(trace, 331);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->fe, 4);
  EXPECT_EQ(back->bgm, 1);
  saved = ReadRecord(SavePath());
  EXPECT_EQ(saved.sound, 1);
  EXPECT_EQ(saved.playerHand, 0) << "the hand chosen in the first launch is kept";
  EXPECT_EQ(saved.playCount, 2);
}

// A save file the game finds at launch, and what the record must be afterwards.
struct FoundFile {
  const char* name;
  std::function<Bytes()> make;          // the bytes of the file as found
  std::function<void(const TrumbeloxSaveRecord&)> check;
  bool keptAsBad;                        // the file found is kept beside as ".bad"
};

void PrintTo(const FoundFile& c, std::ostream* os) { *os << c.name; }

Bytes ValidRecord(std::function<void(Bytes*)> change) {
  Bytes plain = FirstLaunchRecord();
  PutInt32(&plain, 3144, 6);
  change(&plain);
  return plain;
}

Bytes Garbage() {
  Bytes bytes(kRecordBytes);
  std::uint32_t state = 12345;
  for (std::uint8_t& b : bytes) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

void ExpectInRange(const TrumbeloxSaveRecord& r) {
  EXPECT_EQ(r.version, 104);
  EXPECT_TRUE(r.sound == 0 || r.sound == 1);
  EXPECT_TRUE(r.nicknameExists == 0 || r.nicknameExists == 1);
  EXPECT_NE(std::memchr(r.nickname, 0, sizeof r.nickname), nullptr);
  EXPECT_TRUE(r.playerHand == 0 || r.playerHand == 1);
  for (std::uint8_t clear : r.minigameClear) ASSERT_LE(clear, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(r.highScore[i], 0);
    EXPECT_LE(r.highScore[i], 9999999);
    EXPECT_GE(r.maxRound[i], 0);
    EXPECT_LE(r.maxRound[i], 999);
  }
  EXPECT_GE(r.netPoint, 0);
  EXPECT_GE(r.playCount, 1);
}

const FoundFile kFoundFiles[] = {
    {"Empty", [] { return Bytes(); },
     [](const TrumbeloxSaveRecord& r) {
       EXPECT_EQ(r.sound, 1);
       EXPECT_EQ(r.playerHand, 1);
       EXPECT_EQ(r.netPoint, 500);
       EXPECT_EQ(r.playCount, 1);
     },
     true},
    {"ShortKeepsWhatItHasAndDefaultsTheRest",
     [] {
       Bytes plain = ValidRecord([](Bytes* b) {
         (*b)[4] = 1;
         (*b)[5] = 'A';
         (*b)[6] = 'B';
         (*b)[37] = 0;
         PutInt32(b, 40, 0);
       });
       plain.resize(40);  // the hand and everything after it are missing
       return Scrambled(plain);
     },
     [](const TrumbeloxSaveRecord& r) {
       EXPECT_EQ(r.version, 104);
       EXPECT_EQ(r.nicknameExists, 1);
       EXPECT_STREQ(r.nickname, "AB");
       EXPECT_EQ(r.sound, 0);
       EXPECT_EQ(r.playerHand, 1);
       EXPECT_EQ(r.netPoint, 500);
       EXPECT_EQ(r.playCount, 1);
     },
     true},
    {"LongTakesTheRecordOnly",
     [] {
       Bytes file = Scrambled(ValidRecord([](Bytes* b) {
         (*b)[37] = 0;
         PutInt32(b, 40, 0);
         PutInt32(b, 3116, 1234);
       }));
       file.insert(file.end(), 1000, 0xEE);
       return file;
     },
     [](const TrumbeloxSaveRecord& r) {
       EXPECT_EQ(r.sound, 0);
       EXPECT_EQ(r.playerHand, 0);
       EXPECT_EQ(r.highScore[0], 1234);
       EXPECT_EQ(r.playCount, 7);
     },
     true},
    {"GarbageIsMendedFieldByField", [] { return Garbage(); }, ExpectInRange, true},
    {"OutOfRangeFieldsTakeTheirDefaults",
     [] {
       return Scrambled(ValidRecord([](Bytes* b) {
         (*b)[37] = 9;                    // sound
         PutInt32(b, 40, 7);              // hand
         (*b)[44 + 2 * 3 + 0] = 3;        // a clear of GAMEID 2
         (*b)[44 + 4 * 3 + 1] = 1;        // a real clear of GAMEID 4 in two-player mode
         PutInt32(b, 3116, -5);           // high score
         PutInt32(b, 3128, 5000);         // best round
         PutInt32(b, 3140, 77);           // net point, in range
       }));
     },
     [](const TrumbeloxSaveRecord& r) {
       EXPECT_EQ(r.sound, 1);
       EXPECT_EQ(r.playerHand, 1);
       EXPECT_EQ(r.minigameClear[2 * 3], 0);
       EXPECT_EQ(r.minigameClear[4 * 3 + 1], 1);
       EXPECT_EQ(r.highScore[0], 0);
       EXPECT_EQ(r.maxRound[0], 0);
       EXPECT_EQ(r.netPoint, 77);
       EXPECT_EQ(r.playCount, 7);
     },
     true},
    {"OlderVersionIsAdoptedWithAFreshNetPoint",
     [] {
       return Scrambled(ValidRecord([](Bytes* b) {
         PutInt32(b, 0, 103);
         PutInt32(b, 3116, 1234);
         PutInt32(b, 3140, 42);
         (*b)[44 + 3 * 3] = 1;
       }));
     },
     [](const TrumbeloxSaveRecord& r) {
       EXPECT_EQ(r.version, 104);
       EXPECT_EQ(r.netPoint, 500);
       EXPECT_EQ(r.highScore[0], 1234);
       EXPECT_EQ(r.minigameClear[3 * 3], 1);
       EXPECT_EQ(r.playCount, 7);
     },
     false},
};

class FoundSaveFile : public HeadlessGame, public ::testing::WithParamInterface<FoundFile> {};

TEST_P(FoundSaveFile, NeverCrashesAdoptsWhatIsSoundAndKeepsTheRest) {
  const Bytes found = GetParam().make();
  WriteFile(SavePath(), ToString(found));
  const RunResult run = Play("200 tap 240 160\n230 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Trace().back().fe, 4) << "the game plays on";
  const TrumbeloxSaveRecord record = ReadRecord(SavePath());
  ExpectInRange(record);
  GetParam().check(record);
  if (GetParam().keptAsBad) {
    EXPECT_EQ(ToBytes(Slurp(SavePath() + ".bad")), found) << "the file found is kept as it was";
  } else {
    EXPECT_FALSE(FileExists(SavePath() + ".bad"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FoundSaveFile, ::testing::ValuesIn(kFoundFiles), [](const auto& info) {
  std::string name = info.param.name;
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
});

TEST_F(SaveFileRun, AFolderInPlaceOfTheFileIsMovedAsideAndANewRecordWritten) {
  ASSERT_EQ(::mkdir(SavePath().c_str(), 0755), 0);
  WriteFile(SavePath() + "/inside.txt", "keep me");
  const RunResult run = Play(kLaunchOnly);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ToBytes(Slurp(SavePath())), Scrambled(FirstLaunchRecord()));
  EXPECT_EQ(Slurp(SavePath() + ".bad/inside.txt"), "keep me");
}

// A folder the game cannot write to (even as root: the kernel's sysfs takes no new files):
// every save fails, is logged, and the game goes on with the record in memory.
TEST_F(SaveFileRun, AFolderThatCannotBeWrittenLeavesTheGameRunningOnTheRecordInMemory) {
  const std::string readOnly = "/sys";
  ASSERT_NE(::access((readOnly + "/Minigamesystem.dat").c_str(), F_OK), 0);
  const RunResult run = Play(std::string(kToSettings) + "300 tap 350 100\n330 tap 410 278\n360 quit\n", {}, readOnly);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<TraceLine> trace = Trace();
  EXPECT_NE(Slurp(root + "/trace.jsonl").find("was not saved"), std::string::npos);
  const TraceLine* off = LineAt(trace, 301);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->fe, 20);
  EXPECT_EQ(off->bgm, -1) << "the option changed in memory";
  EXPECT_EQ(trace.back().fe, 4);
  EXPECT_EQ(trace.back().bgm, -1);
  EXPECT_NE(::access((readOnly + "/Minigamesystem.dat").c_str(), F_OK), 0);
}

// The same with a saved record in a folder made read-only: it is read and used, and left as
// it was. Root writes through folder permissions, so this needs an ordinary user.
TEST_F(SaveFileRun, ARecordInAReadOnlyFolderIsUsedAndLeftAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes through folder permissions";
  const Bytes found = Scrambled(ValidRecord([](Bytes* b) { (*b)[37] = 0; }));
  WriteFile(SavePath(), ToString(found));
  ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
  const RunResult run = Play("200 tap 240 160\n230 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const TraceLine& line : Trace()) EXPECT_EQ(line.bgm, -1) << "sound off was read: " << line.raw;
  EXPECT_EQ(ToBytes(Slurp(SavePath())), found);
}

}  // namespace
}  // namespace front_end_test
