// The sound catalogue: its tables against the package, and the traffic its play and stop
// rules send to the audio engine, with the sound option on and off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "engine/file_utils.h"
#include "recording_audio.h"

namespace front_end_test {
namespace {

// The loop runs from -1 up to and including kGameSoundCount, so the numbers just outside the
// catalogue are checked as well: neither may pass as music.
TEST(SoundCatalogue, TheMusicIndicesAreExactlyTheSixTunes) {
  const std::set<int> music = {0, 1, 9, 10, 11, 27};
  for (int index = -1; index <= kGameSoundCount; ++index) {
    EXPECT_EQ(GAME_SOUND_IsMusic(index), music.count(index) == 1) << index;
  }
}

// Walks the games in id order and demands that each run starts where the one before it ended. Game
// 0 holds 12, 13 and 14, so game 1 has to start at 15, and the last run has to end exactly at
// kGameSoundCount. A gap, an overlap or an empty run fails.
TEST(SoundCatalogue, MinigameRunsLieBackToBackFrom12To144) {
  int next = 12;
  for (int gameId = 0; gameId < kGameSoundMinigameCount; ++gameId) {
    // Preset to values no answer may have, so a call that leaves the array alone fails instead of
    // passing on old contents.
    int run[2] = {-1, -1};
    GAME_SOUND_MINIGAME_Get(gameId, run);
    EXPECT_EQ(run[0], next) << "GAMEID " << gameId;
    EXPECT_GE(run[1], 1) << "GAMEID " << gameId;
    next = run[0] + run[1];
  }
  EXPECT_EQ(next, kGameSoundCount);
  struct Expected {
    int gameId, first, count;
  };
  // The walk above would still pass if one game's run grew and its neighbour's shrank by as much,
  // so a few runs are pinned by number. Ids 55 and -1 lie outside the table and must give first 0
  // and count 0 rather than leave the -1s.
  for (const Expected& e : {Expected{0, 12, 3}, Expected{54, 143, 2}, Expected{7, 27, 2}, Expected{55, 0, 0},
                            Expected{-1, 0, 0}}) {
    int run[2] = {-1, -1};
    GAME_SOUND_MINIGAME_Get(e.gameId, run);
    EXPECT_EQ(run[0], e.first) << "GAMEID " << e.gameId;
    EXPECT_EQ(run[1], e.count) << "GAMEID " << e.gameId;
  }
}

TEST(SoundCatalogue, EveryIndexNamesASoundOfThePackage) {
  for (int index = 0; index < kGameSoundCount; ++index) {
    const std::string path = GAME_SOUND_Path(index);
    // ASSERT rather than EXPECT: with a path shorter than four characters the subtraction below
    // would wrap around and substr would throw. Being longer than four also means there is a name
    // before the ending.
    ASSERT_GT(path.size(), 4u) << index;
    EXPECT_EQ(path.substr(path.size() - 4), ".ogg") << index;
    struct stat info;
    EXPECT_EQ(::stat((std::string(MINIGAMES_ASSET_DIR) + "/" + path).c_str(), &info), 0) << index << " " << path;
  }
  struct Named {
    int index;
    const char* file;
  };
  // Two swapped table entries would still name existing files, so these indices are tied to their
  // exact names.
  for (const Named& n : {Named{0, "mg_sound_title.ogg"}, Named{6, "mg_sound_ready_count.ogg"},
                         Named{12, "mg_sound_gun.ogg"}, Named{15, "mg_sound_002_hammer.ogg"},
                         Named{27, "mg_sound_008_racing.ogg"}, Named{84, "mg_sound_032_pop.ogg"},
                         Named{144, "mg_sound_055_fairydead.ogg"}}) {
    EXPECT_EQ(GAME_SOUND_Path(n.index), n.file) << n.index;
  }
  EXPECT_EQ(GAME_SOUND_Path(kGameSoundCount), "");
  EXPECT_EQ(GAME_SOUND_Path(-1), "");
}

// One row of the table: act runs under the given sound option, then three results are compared.
// They differ on purpose: a preload shows in calls but not in started, and a stopped tune stays in
// started while music goes back to kGameSoundNoMusic.
struct TrafficCase {
  const char* name;
  bool soundOn;
  std::function<void()> act;
  std::vector<std::string> calls;  // what reaches the audio engine
  std::vector<int> started;        // what the trace shows as started
  int music;                       // what the trace shows as playing
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const TrafficCase& c, std::ostream* os) { *os << c.name; }

class SoundTraffic : public ::testing::TestWithParam<TrafficCase> {
 protected:
  void SetUp() override { audio.Start(); }
  void TearDown() override { audio.Stop(); }
  CatalogueFixture audio;
};

TEST_P(SoundTraffic, ReachesTheEngineAsTheRulesSay) {
  const TrafficCase& c = GetParam();
  // Written straight into the saved state, because TRUMBELOX_DATABASE_OPTION_SOUND_Set sends stops
  // and starts of its own, which would mix with the traffic of act. It has to come before act,
  // whose calls depend on it.
  TRUMBELOX_Get()->saved.sound = c.soundOn ? 1 : 0;
  c.act();
  EXPECT_EQ(audio.calls, c.calls);
  EXPECT_EQ(GAME_SOUND_TRACE_Started(), c.started);
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), c.music);
}

// Music and effects differ on a repeat: tune 0 asked for twice gives one engine call and one
// start, while effect 12 gives play, stop, play and two starts. The number in "stop 1" is not a
// catalogue index, since index 12 here and the ready count further down both lead to it.
const TrafficCase kTrafficCases[] = {
    {"TitleMusicPlayingIsNotRestarted", true, [] { GAME_SOUND_Play(0); GAME_SOUND_Play(0); },
     {"music mg_sound_title.ogg loop"}, {0}, 0},
    {"MenuMusicReplacesTheTitleMusic", true, [] { GAME_SOUND_Play(0); GAME_SOUND_Play(1); },
     {"music mg_sound_title.ogg loop", "music stop", "music mg_sound_mainmenu.ogg loop"}, {0, 1}, 1},
    {"AnEffectPlayedTwiceRestarts", true, [] { GAME_SOUND_Play(12); GAME_SOUND_Play(12); },
     {"play mg_sound_gun.ogg", "stop 1", "play mg_sound_gun.ogg"}, {12, 12}, kGameSoundNoMusic},
    {"AnyMusicIndexStopsTheMusicPlaying", true, [] { GAME_SOUND_Play(0); GAME_SOUND_Stop(9); },
     {"music mg_sound_title.ogg loop", "music stop"}, {0}, kGameSoundNoMusic},
    {"TheRacingEngineIsMusic", true, [] { GAME_SOUND_Play(27); }, {"music mg_sound_008_racing.ogg loop"}, {27}, 27},
    {"StopLoopingSoundStopsTheMusic", true, [] { GAME_SOUND_Play(1); GAME_SOUND_StopLoopingSound(); },
     // One stop per music index; the later ones find no music playing.
     {"music mg_sound_mainmenu.ogg loop", "music stop", "music stop", "music stop", "music stop", "music stop",
      "music stop"},
     {1},
     kGameSoundNoMusic},
    {"AMinigamesEffectsLoadInOrder", true, [] { GAME_SOUND_MINIGAME_Load(0); },
     {"preload mg_sound_gun.ogg", "preload mg_sound_035_success.ogg", "preload mg_sound_answer_wrong.ogg"}, {},
     kGameSoundNoMusic},
    {"SoundOffIsSilentAndLoadsNothing", false,
     [] {
       // With the option off the stops and the free must be silent too, not just the plays, and a
       // suppressed play must not be listed as started.
       GAME_SOUND_Play(0);
       GAME_SOUND_Play(12);
       GAME_SOUND_Stop(1);
       GAME_SOUND_StopLoopingSound();
       GAME_SOUND_MINIGAME_Load(0);
       GAME_SOUND_MINIGAME_Free(0);
     },
     {}, {}, kGameSoundNoMusic},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, SoundTraffic, ::testing::ValuesIn(kTrafficCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SoundOption : public ::testing::Test {
 protected:
  // The writable path moves to a new folder before any test body runs, so what the option's setter
  // may save stays out of other tests. Starting the audio is left to each test, as each needs a
  // different game state.
  void SetUp() override {
    char dir[] = "/tmp/front-end-sound-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    root = dir;
    engine::FileUtils::shared()->setWritablePath(root + "/");
  }
  void TearDown() override {
    audio.Stop();
    std::system(("rm -rf '" + root + "'").c_str());
  }
  CatalogueFixture audio;
  std::string root;
};

TEST_F(SoundOption, InTheSettingsOffStopsTheMusicAndOnRestartsTheMenuMusic) {
  audio.Start(TRUMBELOX_STATE_MAINMENU);
  GAME_SOUND_Play(GAME_SOUND_MAINMENU);
  TRUMBELOX_DATABASE_OPTION_SOUND_Set(0);
  EXPECT_EQ(TRUMBELOX_DATABASE_OPTION_SOUND_Get(), 0);
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), kGameSoundNoMusic);
  GAME_SOUND_Play(GAME_SOUND_MAINMENU);  // the menu asks again: silence
  // One play plus six stops, one per music index, makes 7; an eighth call would mean the play made
  // while the option is off got through. ASSERT, because the next line indexes into the list.
  ASSERT_EQ(audio.calls.size(), 7u) << "the music, then one stop per music index";
  EXPECT_EQ(audio.calls[1], "music stop");
  TRUMBELOX_DATABASE_OPTION_SOUND_Set(1);
  EXPECT_EQ(audio.calls.back(), "music mg_sound_mainmenu.ogg loop");
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), GAME_SOUND_MAINMENU);
}

// The counterpart of the main menu case: the same off and on, but in a minigame with an effect
// sounding. The full list is compared, so a music start on switching back on would show as an
// extra call.
TEST_F(SoundOption, InTheInGameMenuOffStopsTheReadyCountAndOnStartsNoMusic) {
  audio.Start(TRUMBELOX_STATE_MINIGAME);
  GAME_SOUND_Play(GAME_SOUND_READY_COUNT);
  TRUMBELOX_DATABASE_OPTION_SOUND_Set(0);
  TRUMBELOX_DATABASE_OPTION_SOUND_Set(1);
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"play mg_sound_ready_count.ogg", "stop 1"}));
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), kGameSoundNoMusic);
}

// Follows the list over three frames. A close leaves {12} readable, the first play after it begins
// a new list, so the result is {3} and not {12, 3}, and opening the frame keeps that early play. A
// close and an open with no play between them leave the list empty.
TEST(SoundTrace, TheStartedListHoldsOneFrameAndReadingKeepsIt) {
  CatalogueFixture audio;
  audio.Start();
  GAME_SOUND_Play(12);
  GAME_SOUND_TRACE_CloseFrame();  // the front end's update ends; the trace reads after it
  EXPECT_EQ(GAME_SOUND_TRACE_Started(), (std::vector<int>{12}));
  EXPECT_EQ(GAME_SOUND_TRACE_Started(), (std::vector<int>{12}));
  GAME_SOUND_Play(3);  // a touch of the next frame, before its update
  GAME_SOUND_TRACE_OpenFrame();
  EXPECT_EQ(GAME_SOUND_TRACE_Started(), (std::vector<int>{3}));
  GAME_SOUND_TRACE_CloseFrame();
  GAME_SOUND_TRACE_OpenFrame();  // a frame that starts nothing
  EXPECT_TRUE(GAME_SOUND_TRACE_Started().empty());
  audio.Stop();
}

}  // namespace
}  // namespace front_end_test
