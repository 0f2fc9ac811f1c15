// The sound manager's rules, read off the engine calls they make (a recording audio engine).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/SoundEngine.h"
#include "ZrLib/ZrCC/ZrCCSoundManager.h"
#include "sound_test_support.h"

namespace {

using sound_test::RecordingAudioEngine;
using Calls = std::vector<std::string>;

// The process-wide manager that ResetSoundManager also clears. Scenarios use it to reach
// operations they don't call through SoundEngine functions, such as Effect_Pause and
// Effect_Active.
ZrCCSoundManager* Manager() { return ZrProtocolSharedObject<ZrCCSoundManager>::SharedObject(); }

// Gives each test an emptied shared manager and an engine whose call log holds only what the test
// itself caused.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Install(engine::AudioEngine::kInvalidHandle); }
  // The manager is reset while the recording engine is still installed, because the reset makes
  // engine calls. The engine must then go before the fixture does, since it writes through a
  // pointer to calls_.
  void TearDown() override {
    sound_test::ResetSoundManager();
    engine::AudioEngine::setShared(nullptr);
  }
  // A fresh recording engine whose next instance handle follows `last_handle`, over a fresh
  // manager.
  void Install(engine::AudioEngine::Handle last_handle) {
    // The reset itself causes engine calls, at least a "stop all", so a throwaway engine logs them
    // to scratch_. Without this step those lines would stand at the front of calls_ and break
    // every exact comparison. It also lets a test call Install again before it makes any sound.
    engine::AudioEngine::setShared(std::make_unique<RecordingAudioEngine>(&scratch_));
    sound_test::ResetSoundManager();
    engine::AudioEngine::setShared(std::make_unique<RecordingAudioEngine>(&calls_, last_handle));
  }
  Calls calls_;
  Calls scratch_;
};

// One scenario through the game's sound interface and the engine calls it must cause, in order.
struct SoundCase {
  const char* name;
  // Runs inside the test body, after SetUp, so the engine and manager are already in place when
  // the calls are made.
  std::function<void()> steps;
  Calls expected;
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundEngineCallsTest : public SoundManagerTest, public ::testing::WithParamInterface<SoundCase> {};

// The whole log is compared, so a missing, extra or reordered engine call fails the case.
TEST_P(SoundEngineCallsTest, MakesExactlyTheseEngineCalls) {
  GetParam().steps();
  EXPECT_EQ(calls_, GetParam().expected);
}

// Instance numbers in the expected lines start at 1, because the engine increments its last handle
// before returning it. They count plays across all names, not per effect.
const SoundCase kSoundCases[] = {
    {"MusicStartedTwiceDoesNotRestart",
     [] {
       SoundEngine_StartBackgroundMusic("title.ogg");
       // The name matches the current music, so this call must leave no line at all.
       SoundEngine_StartBackgroundMusic("title.ogg");
     },
     {"music play title.ogg loop"}},
    {"NewMusicStopsTheOldWithRelease",
     [] {
       SoundEngine_StartBackgroundMusic("title.ogg");
       SoundEngine_StartBackgroundMusic("menu.ogg");
     },
     {"music play title.ogg loop", "music stop release", "music play menu.ogg loop"}},
    {"StopMusicWithoutReleaseFlagStillReleases",
     [] {
       SoundEngine_StartBackgroundMusic("title.ogg");
       // The false does not reach the engine: the log shows a release. The next case passes true
       // with no current music and gets "keep", so in neither case does the flag decide.
       SoundEngine_StopBackgroundMusic(false);
       SoundEngine_StartBackgroundMusic("title.ogg");  // forgotten, so it starts again
     },
     {"music play title.ogg loop", "music stop release", "music play title.ogg loop"}},
    {"StopMusicWhenNoneIsCurrentStopsWithoutRelease",
     [] { SoundEngine_StopBackgroundMusic(true); },
     {"music stop keep"}},
    {"LoadedOnceEffectPlaysOnceEvenWhenAskedToLoop",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       // The flag stored at load time wins over the one given here.
       SoundEngine_StartEffect("gun.ogg", true);
     },
     {"preload gun.ogg", "effects volume 1.00", "play gun.ogg once -> 1"}},
    {"LoadedLoopingEffectLoopsEvenWhenAskedOnce",
     [] {
       SoundEngine_LoadLoopingEffect("engine.ogg", 0);
       SoundEngine_StartEffect("engine.ogg", false);
     },
     {"preload engine.ogg", "effects volume 1.00", "play engine.ogg loop -> 1"}},
    {"LoadingAgainKeepsTheFirstLoopFlag",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       // The unit already exists, so there is neither a second preload nor a change of its loop
       // flag.
       SoundEngine_LoadLoopingEffect("gun.ogg", 0);
       SoundEngine_StartEffect("gun.ogg", true);
     },
     {"preload gun.ogg", "effects volume 1.00", "play gun.ogg once -> 1"}},
    {"UnloadedEffectTakesTheLoopFlagOfItsFirstPlay",
     [] {
       // With no earlier load, this play creates the unit and fixes its flag to looping, without a
       // preload line. The second play asks for once and still loops.
       SoundEngine_StartEffect("gun.ogg", true);
       SoundEngine_StartEffect("gun.ogg", false);
     },
     {"effects volume 1.00", "play gun.ogg loop -> 1", "effects volume 1.00", "play gun.ogg loop -> 2"}},
    {"RemoveWhilePlayingStopsUnloadsAndForgets",
     [] {
       SoundEngine_StartEffect("gun.ogg", false);
       // The stop must come before the unload. The later play gets handle 2 because the engine's
       // count runs on even though the unit is new.
       SoundEngine_RemoveEffect("gun.ogg");
       SoundEngine_StartEffect("gun.ogg", true);  // a new unit with the new flag
     },
     {"effects volume 1.00", "play gun.ogg once -> 1", "stop 1", "unload gun.ogg", "effects volume 1.00",
      "play gun.ogg loop -> 2"}},
    {"RemoveOfLoadedNeverPlayedEffectOnlyUnloads",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       SoundEngine_RemoveEffect("gun.ogg");
     },
     {"preload gun.ogg", "unload gun.ogg"}},
    {"StopOfLoadedNeverPlayedEffectDoesNothing",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       SoundEngine_StopEffect("gun.ogg", true);
     },
     {"preload gun.ogg"}},
    {"StopReachesOnlyTheNewestInstance",
     [] {
       SoundEngine_StartEffect("gun.ogg", false);
       SoundEngine_StartEffect("gun.ogg", false);
       // A unit remembers one handle and each play overwrites it, so only instance 2 is stopped
       // and instance 1 plays on.
       SoundEngine_StopEffect("gun.ogg", false);
     },
     {"effects volume 1.00", "play gun.ogg once -> 1", "effects volume 1.00", "play gun.ogg once -> 2", "stop 2"}},
    {"UnitVolumeIsSetJustBeforeEachOfItsPlays",
     [] {
       SoundEngine_StartEffect("gun.ogg", false);
       // The engine has a single effects volume, so the unit's level is held back until its next
       // play. Playing pop.ogg in between at 1.00 shows that one unit's level does not leak into
       // another's.
       SoundEngine_SetEffectLevel("gun.ogg", 0.25f);  // no engine call of its own
       SoundEngine_StartEffect("pop.ogg", false);
       SoundEngine_StartEffect("gun.ogg", false);
     },
     {"effects volume 1.00", "play gun.ogg once -> 1", "effects volume 1.00", "play pop.ogg once -> 2",
      "effects volume 0.25", "play gun.ogg once -> 3"}},
    {"VolumeSetOnLoadedEffectAppliesAtItsFirstPlay",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       SoundEngine_SetEffectLevel("gun.ogg", 0.5f);
       SoundEngine_StartEffect("gun.ogg", false);
     },
     {"preload gun.ogg", "effects volume 0.50", "play gun.ogg once -> 1"}},
    {"UnknownNamesDoNothing",
     [] {
       SoundEngine_StopEffect("nothing.ogg", false);
       SoundEngine_RemoveEffect("nothing.ogg");
       SoundEngine_SetEffectLevel("nothing.ogg", 0.5f);
       Manager()->Effect_Pause("nothing.ogg");
     },
     {}},
    {"MusicVolumeGoesStraightToTheEngine",
     [] { SoundEngine_SetBackgroundMusicVolume(0.75f); },
     {"music volume 0.75"}},
    {"InactiveEffectsIgnorePlayButStillLoad",
     [] {
       // ResetSoundManager turns effects on again, so this does not carry over to later cases.
       Manager()->Effect_Active(false);
       SoundEngine_StartEffect("gun.ogg", false);
       SoundEngine_LoadEffect("pop.ogg", 0);
       SoundEngine_StartEffect("pop.ogg", false);
     },
     {"preload pop.ogg"}},
    {"PauseByNameReachesTheLastInstance",
     [] {
       SoundEngine_StartEffect("gun.ogg", false);
       Manager()->Effect_Pause("gun.ogg");
       // Without a name, pause and stop address every instance through one engine call each.
       Manager()->Effect_Pause();
       Manager()->Effect_Stop();
     },
     {"effects volume 1.00", "play gun.ogg once -> 1", "pause 1", "pause all", "stop all"}},
    {"FreeAllStopsEverythingThenUnloadsNewestFirst",
     [] {
       SoundEngine_LoadEffect("gun.ogg", 0);
       SoundEngine_StartEffect("pop.ogg", false);
       // One "stop all" replaces single stops. pop.ogg was created last, by its play, so it is
       // unloaded before gun.ogg.
       Manager()->Effect_Free();
     },
     {"preload gun.ogg", "effects volume 1.00", "play pop.ogg once -> 1", "stop all", "unload pop.ogg",
      "unload gun.ogg"}},
};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, SoundEngineCallsTest, ::testing::ValuesIn(kSoundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST_F(SoundManagerTest, UnitsAreKeptByNameNewestFirstAndForgottenOnFree) {
  char name[] = "gun.ogg";
  SoundEngine_LoadLoopingEffect(name, 0);
  // The replacement has the same length, so it fits the array, and a unit that merely pointed at
  // the caller's buffer would now answer to xxx.ogg.
  std::strcpy(name, "xxx.ogg");  // the unit keeps its own copy of the name
  SoundEngine_StartEffect("pop.ogg", false);

  ZrCCSoundManager::TAG_SoundUnit* gun = Manager()->SoundUnit_Get("gun.ogg");
  ASSERT_NE(gun, nullptr);
  EXPECT_STREQ(gun->name, "gun.ogg");
  EXPECT_TRUE(gun->loop);
  // Loading alone must leave this marker, which is how a later stop or remove knows there is no
  // instance to stop.
  EXPECT_EQ(gun->handle, ZrCCSoundManager::kHandle_NeverPlayed);
  EXPECT_FLOAT_EQ(gun->volume, ZrCCSoundManager::kVolume_Full);
  EXPECT_EQ(Manager()->SoundUnit_Get("xxx.ogg"), nullptr);

  ZrCCSoundManager::TAG_SoundUnit* pop = Manager()->SoundUnit_Get("pop.ogg");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->handle, 1);
  EXPECT_FALSE(pop->loop);

  SoundEngine_RemoveEffect("gun.ogg");
  EXPECT_FALSE(Manager()->Effect_Loaded("gun.ogg"));
  EXPECT_TRUE(Manager()->Effect_Loaded("pop.ogg"));
}

TEST_F(SoundManagerTest, MusicRecordFollowsStopsWithAndWithoutRelease) {
  EXPECT_EQ(Manager()->Bgm_CurrentFilePath(), nullptr);
  SoundEngine_StartBackgroundMusic("title.ogg");
  EXPECT_STREQ(Manager()->Bgm_CurrentFilePath(), "title.ogg");
  EXPECT_TRUE(Manager()->Bgm_Playting());

  // Unlike SoundEngine_StopBackgroundMusic(false), which releases and forgets the current music,
  // the manager's own call honours the flag.
  Manager()->Bgm_Stop(false);  // stops but keeps the record
  EXPECT_STREQ(Manager()->Bgm_CurrentFilePath(), "title.ogg");
  EXPECT_FALSE(Manager()->Bgm_Playting());

  // The music is already stopped, yet its record still exists, so freeing sends a second stop,
  // this time with release.
  Manager()->Bgm_Free();
  EXPECT_EQ(Manager()->Bgm_CurrentFilePath(), nullptr);
  EXPECT_EQ(calls_, (Calls{"music play title.ogg loop", "music stop keep", "music stop release"}));
}

TEST_F(SoundManagerTest, DestroyingAManagerReleasesItsMusicAndUnits) {
  {
    // A separate manager, not the shared one. The inner block ends its life before the log is
    // checked, so the destructor's calls are included. Unlike Effect_Free, they contain no "stop
    // all", even though pop.ogg was played.
    ZrCCSoundManager local;
    local.Bgm_Play("title.ogg", false);
    local.Effect_Load("gun.ogg", false);
    local.Effect_Play("pop.ogg", false);
  }
  EXPECT_EQ(calls_, (Calls{"music play title.ogg once", "preload gun.ogg", "effects volume 1.00",
                           "play pop.ogg once -> 1", "music stop release", "unload pop.ogg", "unload gun.ogg"}));
}

TEST_F(SoundManagerTest, KeptUnitIsNotUnloadedWhenReleased) {
  SoundEngine_LoadEffect("gun.ogg", 0);
  // Set directly on the unit. Removal then still forgets the unit but skips the engine's unload,
  // so the preload stays the only line.
  Manager()->SoundUnit_Get("gun.ogg")->keepLoaded = 1;
  SoundEngine_RemoveEffect("gun.ogg");
  EXPECT_FALSE(Manager()->Effect_Loaded("gun.ogg"));
  EXPECT_EQ(calls_, (Calls{"preload gun.ogg"}));
}

// Engine instance counts beyond a unit's 32-bit range must not turn into "never played" or into
// another instance's number.
TEST_F(SoundManagerTest, EngineHandlesPastTheUnitRangeStopNothing) {
  constexpr auto kLastInRange = static_cast<engine::AudioEngine::Handle>(std::numeric_limits<std::int32_t>::max());
  // The engine increments before returning, so the next play gets exactly 2147483647, the largest
  // value a unit can hold.
  Install(kLastInRange - 1);
  SoundEngine_StartEffect("gun.ogg", false);
  EXPECT_EQ(Manager()->SoundUnit_Get("gun.ogg")->handle, std::numeric_limits<std::int32_t>::max());
  SoundEngine_StopEffect("gun.ogg", false);
  SoundEngine_StartEffect("gun.ogg", false);
  // The engine returned 2147483648, one past the range. The unit stores 0 instead of a wrapped
  // negative number, and the stop that follows goes out as "stop 0", a number this engine gives to
  // no instance.
  EXPECT_EQ(Manager()->SoundUnit_Get("gun.ogg")->handle, 0);
  SoundEngine_StopEffect("gun.ogg", false);
  EXPECT_EQ(calls_, (Calls{"effects volume 1.00", "play gun.ogg once -> 2147483647", "stop 2147483647",
                           "effects volume 1.00", "play gun.ogg once -> 2147483648", "stop 0"}));
}

}  // namespace
