// The desktop audio engine on SDL_mixer's dummy driver, with real OGG files made for the test,
// and the sound manager's key paths over it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ZrLib/ZrCC/SoundEngine.h"
#include "ZrLib/ZrCC/ZrCCSoundManager.h"
#include "engine/audio_engine.h"
#include "engine/perf.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sdl/window.h"
#include "ogg_fixture.h"
#include "sound_test_support.h"

namespace {

using Handle = engine::AudioEngine::Handle;
constexpr Handle kNoHandle = engine::AudioEngine::kInvalidHandle;

constexpr double kBlipSeconds = 0.05;  // ends almost at once
constexpr double kToneSeconds = 30.0;  // outlasts any test
const char* const kBlip = "blip.ogg";
const char* const kTone = "tone.ogg";
const char* const kOtherTone = "tone_b.ogg";
const char* const kCorrupt = "corrupt.ogg";
const char* const kMissing = "missing.ogg";

// Waits for the mixer to finish a sound of its own accord; bounded so a stuck sound fails.
constexpr auto kEndWaitLimit = std::chrono::seconds(10);
constexpr auto kPollStep = std::chrono::milliseconds(5);

class MixerEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/sound_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_TRUE(sound_test::WriteToneOgg(dir_ + "/" + kBlip, kBlipSeconds));
    ASSERT_TRUE(sound_test::WriteToneOgg(dir_ + "/" + kTone, kToneSeconds));
    ASSERT_TRUE(sound_test::WriteToneOgg(dir_ + "/" + kOtherTone, kToneSeconds));
    // An OGG header cut short: the file opens, the decoder gives up.
    std::FILE* file = std::fopen((dir_ + "/" + kCorrupt).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const char kCutHeader[] = "OggS\0\x02 not really vorbis";
    std::fwrite(kCutHeader, 1, sizeof kCutHeader - 1, file);
    std::fclose(file);
  }
  static void TearDownTestSuite() {
    for (const char* name : {kBlip, kTone, kOtherTone, kCorrupt}) std::remove((dir_ + "/" + name).c_str());
    rmdir(dir_.c_str());
  }

  void SetUp() override {
    saved_package_dir_ = engine::FileUtils::shared()->getPackageDirectory();
    engine::FileUtils::shared()->setPackageDirectory(dir_);
    std::string error;
    ASSERT_TRUE(engine::sdl::InstallAudio(true, &error)) << error;
    sound_test::ResetSoundManager();
    engine::TakeFrameLog();
  }
  void TearDown() override {
    sound_test::ResetSoundManager();
    engine::sdl::ShutdownAudio();
    engine::FileUtils::shared()->setPackageDirectory(saved_package_dir_);
  }

  static engine::AudioEngine* Audio() { return engine::AudioEngine::shared(); }

  static bool WaitUntilEnded(Handle handle) {
    const auto limit = std::chrono::steady_clock::now() + kEndWaitLimit;
    while (Audio()->isEffectPlaying(handle)) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(kPollStep);
    }
    return true;
  }

  static std::string dir_;
  std::string saved_package_dir_;
};

std::string MixerEngineTest::dir_;

// How an instance comes to an end before the next sound takes its channel.
enum class EndOf { kStopped, kFinished };

class StaleHandleTest : public MixerEngineTest, public ::testing::WithParamInterface<EndOf> {};

TEST_P(StaleHandleTest, StaleHandleLeavesTheNextSoundOnItsChannelAlone) {
  Audio()->stopAllEffects();  // every channel free: the next two plays share the first one
  const Handle first = Audio()->playEffect(kBlip, false);
  ASSERT_NE(first, kNoHandle);
  if (GetParam() == EndOf::kStopped) {
    Audio()->stopEffect(first);
  } else {
    ASSERT_TRUE(WaitUntilEnded(first));
  }
  EXPECT_FALSE(Audio()->isEffectPlaying(first));

  const Handle second = Audio()->playEffect(kTone, false);
  ASSERT_NE(second, kNoHandle);
  EXPECT_NE(second, first);
  Audio()->pauseEffect(first);
  Audio()->stopEffect(first);
  EXPECT_TRUE(Audio()->isEffectPlaying(second));

  Audio()->stopEffect(second);
  EXPECT_FALSE(Audio()->isEffectPlaying(second));
}

INSTANTIATE_TEST_SUITE_P(Backend, StaleHandleTest, ::testing::Values(EndOf::kStopped, EndOf::kFinished),
                         [](const ::testing::TestParamInfo<EndOf>& info) {
                           return info.param == EndOf::kStopped ? "AfterStop" : "AfterFinish";
                         });

TEST_F(MixerEngineTest, LoopingEffectOutlivesTheSameSoundPlayedOnce) {
  const Handle looped = Audio()->playEffect(kBlip, true);
  const Handle once = Audio()->playEffect(kBlip, false);
  ASSERT_NE(looped, kNoHandle);
  ASSERT_NE(once, kNoHandle);
  ASSERT_TRUE(WaitUntilEnded(once));
  EXPECT_TRUE(Audio()->isEffectPlaying(looped));
}

TEST_F(MixerEngineTest, PausedEffectIsNotPlayingUntilResumed) {
  const Handle tone = Audio()->playEffect(kTone, false);
  ASSERT_NE(tone, kNoHandle);
  Audio()->pauseEffect(tone);
  EXPECT_FALSE(Audio()->isEffectPlaying(tone));
  Audio()->resumeEffect(tone);
  EXPECT_TRUE(Audio()->isEffectPlaying(tone));
  Audio()->pauseAllEffects();
  EXPECT_FALSE(Audio()->isEffectPlaying(tone));
  Audio()->resumeAllEffects();
  EXPECT_TRUE(Audio()->isEffectPlaying(tone));
  Audio()->stopAllEffects();
  EXPECT_FALSE(Audio()->isEffectPlaying(tone));
}

TEST_F(MixerEngineTest, UnloadStopsWhatPlaysItAndALaterPlayLoadsItAgain) {
  const Handle tone = Audio()->playEffect(kTone, true);
  const Handle other = Audio()->playEffect(kOtherTone, true);
  Audio()->unloadEffect(kTone);
  EXPECT_FALSE(Audio()->isEffectPlaying(tone));
  EXPECT_TRUE(Audio()->isEffectPlaying(other));
  const Handle again = Audio()->playEffect(kTone, false);
  ASSERT_NE(again, kNoHandle);
  EXPECT_TRUE(Audio()->isEffectPlaying(again));
}

// A preload decodes ahead, off the frame; an effect let go keeps its decoded chunk, so a round
// that wants it again decodes nothing.
TEST_F(MixerEngineTest, PreloadsDecodeAheadAndAnUnloadedEffectStaysDecoded) {
  const std::uint64_t before = engine::perf::EffectDecodes();
  const std::uint64_t inFrameBefore = engine::perf::EffectDecodesInFrame();
  Audio()->preloadEffect(kBlip);
  const Handle first = Audio()->playEffect(kBlip, false);
  ASSERT_NE(first, kNoHandle);
  Audio()->unloadEffect(kBlip);
  EXPECT_FALSE(Audio()->isEffectPlaying(first)) << "letting it go still stops it";
  Audio()->preloadEffect(kBlip);
  const Handle again = Audio()->playEffect(kBlip, false);
  ASSERT_NE(again, kNoHandle);
  EXPECT_EQ(engine::perf::EffectDecodes(), before + 1) << "decoded once";
  EXPECT_EQ(engine::perf::EffectDecodesInFrame(), inFrameBefore) << "never in the frame that played it";
}

// An effect decoded ahead is ready for its first play, whenever it comes, and an unload still
// lets it go as usual; decoding ahead again what is known decodes nothing more.
TEST_F(MixerEngineTest, AnEffectDecodedAheadPlaysWithoutDecodingInTheFrame) {
  const std::uint64_t before = engine::perf::EffectDecodes();
  const std::uint64_t inFrameBefore = engine::perf::EffectDecodesInFrame();
  Audio()->decodeEffectAhead(kBlip);
  Audio()->decodeEffectAhead(kBlip);
  const Handle first = Audio()->playEffect(kBlip, false);
  ASSERT_NE(first, kNoHandle);
  Audio()->decodeEffectAhead(kBlip);
  EXPECT_EQ(engine::perf::EffectDecodes(), before + 1) << "decoded once";
  EXPECT_EQ(engine::perf::EffectDecodesInFrame(), inFrameBefore) << "not in the frame that played it";
  Audio()->unloadEffect(kBlip);
  EXPECT_FALSE(Audio()->isEffectPlaying(first));
  EXPECT_NE(Audio()->playEffect(kBlip, false), kNoHandle);
  Audio()->decodeEffectAhead(kMissing);  // logged when it is played, as any missing file
  EXPECT_EQ(Audio()->playEffect(kMissing, false), kNoHandle);
  EXPECT_EQ(engine::TakeFrameLog().size(), 1u);
}

TEST_F(MixerEngineTest, MusicPausesResumesAndStops) {
  Audio()->playBackgroundMusic(kTone, true);
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  Audio()->pauseBackgroundMusic();
  EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
  Audio()->resumeBackgroundMusic();
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  Audio()->stopBackgroundMusic(false);
  EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
  Audio()->playBackgroundMusic(kTone, false);  // the kept data plays again
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  Audio()->stopBackgroundMusic(true);
  EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
  EXPECT_TRUE(engine::TakeFrameLog().empty());
}

// Music opened ahead starts without opening its file in the frame; a wish for other music lets
// it go, the music that plays goes on whatever is opened ahead of it, and a start of other
// music leaves what is opened ahead for its own start.
TEST_F(MixerEngineTest, MusicOpenedAheadStartsWithoutOpeningInTheFrame) {
  const std::uint64_t opens = engine::perf::MusicOpens();
  const std::uint64_t inFrame = engine::perf::MusicOpensInFrame();
  Audio()->openMusicAhead(kTone);
  Audio()->openMusicAhead(kTone);  // the same wish again opens nothing more
  Audio()->playBackgroundMusic(kTone, true);
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(engine::perf::MusicOpens(), opens + 1);
  EXPECT_EQ(engine::perf::MusicOpensInFrame(), inFrame);
  Audio()->openMusicAhead(kTone);  // playing already: nothing to open
  Audio()->openMusicAhead(kOtherTone);
  Audio()->openMusicAhead(kBlip);  // takes the place of the other
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  Audio()->playBackgroundMusic(kOtherTone, true);
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(engine::perf::MusicOpensInFrame(), inFrame + 1) << "the music let go is opened in the frame";
  Audio()->playBackgroundMusic(kBlip, false);  // waits for its opening ahead, if still under way
  EXPECT_EQ(engine::perf::MusicOpens(), opens + 4) << "the one opened ahead waited for its start";
  EXPECT_EQ(engine::perf::MusicOpensInFrame(), inFrame + 1);
  EXPECT_TRUE(engine::TakeFrameLog().empty());
}

// A file that is not there, or not a sound: one log line naming it, then silence, no failure.
class BadFileTest : public MixerEngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // One line was logged since the last look, and it names the file.
  static void ExpectOneLineNamingIt() {
    const std::vector<std::string> lines = engine::TakeFrameLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(GetParam()), std::string::npos) << lines[0];
  }
  // The music that failed plays nothing; good music still plays after it.
  static void ExpectSilenceThenGoodMusicPlays() {
    EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
    ExpectOneLineNamingIt();
    Audio()->playBackgroundMusic(kTone, true);
    EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
  }
};

TEST_P(BadFileTest, EffectLogsOnceAndPlaysNothing) {
  Audio()->preloadEffect(GetParam());
  EXPECT_EQ(Audio()->playEffect(GetParam(), false), kNoHandle);
  EXPECT_EQ(Audio()->playEffect(GetParam(), true), kNoHandle);
  ExpectOneLineNamingIt();
  EXPECT_NE(Audio()->playEffect(kBlip, false), kNoHandle);  // the others still play
}

TEST_P(BadFileTest, MusicLogsAndPlaysNothing) {
  Audio()->playBackgroundMusic(kTone, true);
  Audio()->playBackgroundMusic(GetParam(), true);
  ExpectSilenceThenGoodMusicPlays();
}

TEST_P(BadFileTest, MusicOpenedAheadLogsOnceAndPlaysNothing) {
  Audio()->openMusicAhead(GetParam());
  Audio()->playBackgroundMusic(GetParam(), true);
  ExpectSilenceThenGoodMusicPlays();
}

INSTANTIATE_TEST_SUITE_P(Backend, BadFileTest, ::testing::Values(kMissing, kCorrupt),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return info.param == kMissing ? "Missing" : "Corrupt";
                         });

TEST_F(MixerEngineTest, ShutdownPutsTheSilentEngineBack) {
  engine::AudioEngine* mixer = Audio();
  Audio()->playBackgroundMusic(kTone, true);
  engine::sdl::ShutdownAudio();
  EXPECT_NE(Audio(), mixer);
  EXPECT_FALSE(Audio()->isBackgroundMusicPlaying());
  std::string error;
  ASSERT_TRUE(engine::sdl::InstallAudio(true, &error)) << error;
  Audio()->playBackgroundMusic(kTone, true);
  EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
}

// The sound manager's main paths over the real mixer.
ZrCCSoundManager* Manager() { return ZrProtocolSharedObject<ZrCCSoundManager>::SharedObject(); }

TEST_F(MixerEngineTest, ManagerMusicKeepsPlayingReplacesAndReleases) {
  SoundEngine_StartBackgroundMusic(kTone);
  SoundEngine_StartBackgroundMusic(kTone);
  EXPECT_TRUE(Manager()->Bgm_Playting());
  SoundEngine_StartBackgroundMusic(kOtherTone);
  EXPECT_TRUE(Manager()->Bgm_Playting());
  EXPECT_STREQ(Manager()->Bgm_CurrentFilePath(), kOtherTone);
  SoundEngine_StopBackgroundMusic(false);
  EXPECT_FALSE(Manager()->Bgm_Playting());
  EXPECT_EQ(Manager()->Bgm_CurrentFilePath(), nullptr);
}

TEST_F(MixerEngineTest, ManagerEffectLoopFlagStopAndRemoveWhilePlaying) {
  SoundEngine_LoadLoopingEffect(kBlip, 0);
  SoundEngine_StartEffect(kBlip, false);  // the unit loops: it is still sounding after a blip's length
  SoundEngine_StartEffect(kTone, false);
  const ZrCCSoundManager::TAG_SoundUnit* blip = Manager()->SoundUnit_Get(kBlip);
  const ZrCCSoundManager::TAG_SoundUnit* tone = Manager()->SoundUnit_Get(kTone);
  ASSERT_NE(blip, nullptr);
  ASSERT_NE(tone, nullptr);
  ASSERT_GE(blip->handle, 1);
  ASSERT_GE(tone->handle, 1);
  const Handle blip_handle = static_cast<Handle>(blip->handle);
  const Handle tone_handle = static_cast<Handle>(tone->handle);

  const Handle once = Audio()->playEffect(kBlip, false);
  ASSERT_TRUE(WaitUntilEnded(once));
  EXPECT_TRUE(Audio()->isEffectPlaying(blip_handle));

  SoundEngine_StopEffect(kBlip, false);
  EXPECT_FALSE(Audio()->isEffectPlaying(blip_handle));
  EXPECT_TRUE(Audio()->isEffectPlaying(tone_handle));

  SoundEngine_RemoveEffect(kTone);
  EXPECT_FALSE(Audio()->isEffectPlaying(tone_handle));
  EXPECT_FALSE(Manager()->Effect_Loaded(kTone));
  SoundEngine_StartEffect(kTone, false);
  ASSERT_TRUE(Manager()->Effect_Loaded(kTone));
  EXPECT_TRUE(Audio()->isEffectPlaying(static_cast<Handle>(Manager()->SoundUnit_Get(kTone)->handle)));
}

}  // namespace
