// The game killed (SIGKILL, as the system ends an app) at many moments while it saves, then
// started again: every start finds a whole, valid file, the old one or the new one, and nothing
// saved before the killed save began is lost. Both files the game writes: the save database
// (options toggled in the settings screen over a record with earlier clears, scores and a
// nickname, which every save must carry on) and the advertising state (trips to the background).
//
// The kernel tells the test (inotify) how many saves the killed game finished: each save is a
// temporary file renamed over the old one. The game's saves are known in advance, so after N
// finished saves the file must hold exactly the N-th one, and the game's own loader must take it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "engine/file_utils.h"
#include "game_process.h"

namespace reliability {
namespace {

using Clock = std::chrono::steady_clock;
using File = std::optional<std::string>;  // a file's bytes, or none

constexpr unsigned kRandomSeed = 14;
constexpr int kKillRounds = 12;  // half at a random moment, half just after a save began
constexpr int kSavesPerRun = 48;  // saves the script asks for, after the launch's own
constexpr int kMaxExtraMicros = 300;  // a kill after a save began waits up to this much longer
constexpr int kPollMs = 1;

// Title, main menu, settings (the frames of the front end's scripted runs), then one switch a
// tap: a button press is the release, so a tap every two frames.
constexpr int kSettingsFrame = 300;
constexpr char kToSettings[] = "200 tap 240 160\n240 tap 90 270\n";
constexpr char kSoundButton[] = "tap 350 100";
constexpr char kHandButton[] = "tap 350 190";
constexpr int kFramesPerTap = 2;
// Trips to the background and back from the logo on: each trip saves the advertising state.
constexpr int kFirstTripFrame = 20;
constexpr int kFramesPerTrip = 2;

// The advertising state the test leaves before the first start: prepared, with a play time the
// logo leaves alone (not above its 10 s) and that only minigame play would change.
constexpr std::int32_t kAdVersion = 1;
constexpr bool kAdPrepared = true;
constexpr float kAdPlayTime = 7.5f;

std::string OptionsScript() {
  std::string script = kToSettings;
  int frame = kSettingsFrame;
  for (int i = 0; i < kSavesPerRun; ++i, frame += kFramesPerTap) {
    script += std::to_string(frame) + " " + (i % 2 == 0 ? kSoundButton : kHandButton) + "\n";
  }
  return script + std::to_string(frame + kFramesPerTap) + " quit\n";
}

std::string TripsScript() {
  std::string script;
  int frame = kFirstTripFrame;
  for (int i = 0; i < kSavesPerRun; ++i, frame += kFramesPerTrip) {
    script += std::to_string(frame) + " background\n" + std::to_string(frame + 1) + " foreground\n";
  }
  return script + std::to_string(frame + kFramesPerTrip) + " quit\n";
}

std::string SaveFileOf(const TrumbeloxSaveRecord& record) {
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
  TRUMBELOX_DATABASE_Encode(record, bytes);
  TRUMBELOX_DATABASE_Scramble(bytes, kTrumbeloxSaveRecordBytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A record from earlier play: options, a nickname, album clears in both play modes, a high
// score and a best round. Every save after it must still carry them.
std::string EarlierRecord() {
  TrumbeloxSaveRecord record;
  TRUMBELOX_DATABASE_Defaults(&record);
  record.nicknameExists = 1;
  std::strcpy(record.nickname, "KEEPER");
  record.minigameClear[0 * kTrumbeloxClearModeSlots + 0] = 1;
  record.minigameClear[45 * kTrumbeloxClearModeSlots + 1] = 1;
  record.highScore[0] = 98765;
  record.maxRound[0] = 42;
  record.netPoint = 321;
  record.playCount = 9;
  return SaveFileOf(record);
}

// The save database files one uninterrupted run of OptionsScript writes, in order, given the
// file it finds: the start counts itself, then each tap switches the sound or the hand.
std::vector<std::string> DatabaseSaves(const File& found) {
  std::vector<std::string> saves;
  if (!found || found->size() != static_cast<std::size_t>(kTrumbeloxSaveRecordBytes)) return saves;
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
  std::memcpy(bytes, found->data(), sizeof bytes);
  TRUMBELOX_DATABASE_Unscramble(bytes, kTrumbeloxSaveRecordBytes);
  TrumbeloxSaveRecord record;
  TRUMBELOX_DATABASE_Decode(bytes, &record);
  ++record.playCount;
  saves.push_back(SaveFileOf(record));
  for (int i = 0; i < kSavesPerRun; ++i) {
    if (i % 2 == 0) {
      record.sound ^= 1;
    } else {
      record.playerHand ^= 1;
    }
    saves.push_back(SaveFileOf(record));
  }
  return saves;
}

std::string AdStateFile() {
  std::string bytes(ZrAdMob::kStateFileBytes, '\0');
  std::memcpy(&bytes[0], &kAdVersion, sizeof kAdVersion);
  bytes[4] = kAdPrepared ? 1 : 0;
  std::memcpy(&bytes[5], &kAdPlayTime, sizeof kAdPlayTime);
  return bytes;
}

// Every trip writes the state as it was loaded: nothing in these runs changes it.
std::vector<std::string> AdStateSaves(const File& found) {
  return std::vector<std::string>(kSavesPerRun, found.value_or(""));
}

void ExpectDatabaseLoads(const std::string& dataDir) {
  engine::FileUtils::shared()->setWritablePath(dataDir);
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
  unsigned fileSize = 0;
  ASSERT_EQ(TRUMBELOX_DATABASE_Load(bytes, &fileSize), kTrumbeloxSaveRecordBytes);
  EXPECT_EQ(fileSize, static_cast<unsigned>(kTrumbeloxSaveRecordBytes));
  TrumbeloxSaveRecord record;
  TRUMBELOX_DATABASE_Decode(bytes, &record);
  EXPECT_EQ(record.version, kTrumbeloxSaveVersion);
  EXPECT_EQ(TRUMBELOX_DATABASE_Mend(&record), 0) << "a field of the saved record is out of range";
}

void ExpectAdStateLoads(const std::string& dataDir) {
  engine::FileUtils::shared()->setWritablePath(dataDir);
  ZrAdMob* ad = ZrAdMob::SharedObject();
  ad->PlayTime_Set(0.0f);
  ASSERT_TRUE(ad->Load());
  EXPECT_EQ(ad->StoredVersion(), kAdVersion);
  EXPECT_EQ(ad->Prepared(), kAdPrepared);
  EXPECT_EQ(ad->PlayTime(), kAdPlayTime);
}

struct SavedFile {
  const char* name;
  const char* file;
  const char* badFile;  // where the game would move a file it could not use; null: nowhere
  std::function<std::string()> script;
  File before;  // what lies in the data folder before the first start
  std::function<std::vector<std::string>(const File&)> saves;
  std::function<void(const std::string&)> expectLoads;
};

void PrintTo(const SavedFile& c, std::ostream* os) { *os << c.file; }

const SavedFile kSavedFiles[] = {
    {"SaveDatabase", kTrumbeloxSaveFileName, kTrumbeloxSaveBadFileName, OptionsScript, EarlierRecord(), DatabaseSaves,
     ExpectDatabaseLoads},
    {"AdvertisingState", ZrAdMob::kStateFileName, nullptr, TripsScript, AdStateFile(), AdStateSaves,
     ExpectAdStateLoads},
};

// When a round kills the game: a random moment of the run, or just after its n-th save began.
struct KillMoment {
  bool afterSaveBegins;
  Clock::duration delay;
  int save;
  int extraMicros;
};

struct Round {
  int status = -1;
  int savesDone = 0;
  bool killed = false;
};

class KilledSave : public ::testing::TestWithParam<SavedFile> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    data_ = work_.path() + "/data";
    ASSERT_EQ(::mkdir(data_.c_str(), 0755), 0);
    if (GetParam().before) WriteFile(FilePath(), *GetParam().before);
  }

  std::string FilePath() const { return data_ + "/" + GetParam().file; }
  File OnDisk() const { return Exists(FilePath()) ? File(ReadFile(FilePath())) : std::nullopt; }

  Round Play(const std::optional<KillMoment>& kill) {
    Round round;
    FileWatch watch(data_, GetParam().file);
    EXPECT_TRUE(watch.ok());
    const Clock::time_point start = Clock::now();
    const pid_t pid = StartGame({data_, GetParam().script(), work_.path(), {}});
    EXPECT_GT(pid, 0);
    if (pid <= 0) return round;
    int status = 0;
    for (;;) {
      watch.Poll(kPollMs);
      if (::waitpid(pid, &status, WNOHANG) == pid) break;
      if (!kill) continue;
      const bool now = kill->afterSaveBegins ? watch.savesBegun() >= kill->save : Clock::now() - start >= kill->delay;
      if (!now) continue;
      if (kill->afterSaveBegins) {
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(kill->extraMicros);
        while (Clock::now() < until) {
        }
      }
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      round.killed = true;
      break;
    }
    watch.Poll(0);  // the kernel queued every rename the game finished before it died
    round.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    round.savesDone = watch.savesDone();
    return round;
  }

  // The file after a run that finished `done` renames of the saves it would write from `found`.
  // The save writer coalesces: each rename writes the latest record handed over, so after
  // `done` renames the file is one of the records from the done-th on, whole; after a run that
  // was not killed it is the last one.
  void ExpectFileAfter(const File& found, const std::vector<std::string>& saves, int done, bool complete) {
    ASSERT_LE(done, static_cast<int>(saves.size())) << "the game saved more often than it should";
    const File now = OnDisk();
    if (done == 0) {
      ASSERT_EQ(now.has_value(), found.has_value()) << "the file is missing";
      if (now) {
        EXPECT_TRUE(*now == *found) << "the file changed without a finished save";
      }
    } else {
      ASSERT_TRUE(now.has_value()) << "the file is missing";
      bool oneOfThem = false;
      for (size_t k = static_cast<size_t>(done - 1); k < saves.size(); ++k) oneOfThem = oneOfThem || *now == saves[k];
      EXPECT_TRUE(oneOfThem) << "the file is not a finished save from the " << done << "th on (" << now->size()
                             << " bytes: a torn file?)";
      if (complete) {
        EXPECT_TRUE(*now == saves.back()) << "the last save did not land";
      }
    }
    if (!now) return;
    GetParam().expectLoads(data_);
    if (GetParam().badFile != nullptr) {
      EXPECT_FALSE(Exists(data_ + "/" + GetParam().badFile)) << "a start found an unusable file";
    }
  }

  // The temporary files of saves of this file that were killed mid-write.
  std::vector<std::string> Leftovers() const { return FilesStartingWith(data_, std::string(GetParam().file) + ".tmp"); }

  ScratchFolder work_;
  std::string data_;
};

TEST_P(KilledSave, EveryStartFindsTheLastFinishedSaveWhole) {
  // One run to the end first: the saves it writes are the ones expected, and it tells how long
  // a run takes, over which the random kills are spread.
  File found = OnDisk();
  const Clock::time_point start = Clock::now();
  Round whole = Play(std::nullopt);
  const Clock::duration runTime = Clock::now() - start;
  ASSERT_EQ(whole.status, 0) << ReadFile(LogPath(work_.path()));
  std::vector<std::string> saves = GetParam().saves(found);
  ASSERT_GE(whole.savesDone, saves.empty() ? 0 : 1);
  ExpectFileAfter(found, saves, whole.savesDone, true);

  std::mt19937 random(kRandomSeed);
  int killedInsideASave = 0;
  for (int round = 0; round < kKillRounds; ++round) {
    SCOPED_TRACE("kill round " + std::to_string(round));
    found = OnDisk();
    saves = GetParam().saves(found);
    KillMoment moment;
    moment.afterSaveBegins = round % 2 == 1;
    moment.delay = std::chrono::duration_cast<Clock::duration>(
        runTime * std::uniform_real_distribution<double>(0.0, 1.0)(random));
    moment.save = std::uniform_int_distribution<int>(1, static_cast<int>(saves.size()))(random);
    moment.extraMicros = std::uniform_int_distribution<int>(0, kMaxExtraMicros)(random);

    const std::vector<std::string> leftBefore = Leftovers();
    const Round played = Play(moment);
    ASSERT_TRUE(played.killed || played.status == 0) << "the game failed on its own: " << played.status;
    for (const std::string& name : Leftovers()) {
      if (std::find(leftBefore.begin(), leftBefore.end(), name) == leftBefore.end()) ++killedInsideASave;
    }
    ExpectFileAfter(found, saves, played.savesDone, !played.killed);
    if (HasFatalFailure()) return;
  }
  std::cout << "[ info ] " << killedInsideASave << " of " << kKillRounds << " kills landed inside a save of "
            << GetParam().file << "\n";

  // And the game starts once more from what the last kill left, and saves on from it.
  // Its first save clears what the killed saves left beside the file.
  found = OnDisk();
  whole = Play(std::nullopt);
  ASSERT_EQ(whole.status, 0);
  ExpectFileAfter(found, GetParam().saves(found), whole.savesDone, true);
  EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

INSTANTIATE_TEST_SUITE_P(Files, KilledSave, ::testing::ValuesIn(kSavedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
