// Album challenges played through the front end and the round flow: failing out on the last
// heart, surviving to the result of round 15 with the clear saved in the play mode, the unlock
// animation, and the free replay of a cleared minigame.
#include <algorithm>
#include <string>

#include "Minigame/MinigameRoundFlow.h"
#include "album_fixture.h"

namespace album_test {
namespace {

// Its icon is on the album's first page, so StartChallenge can tap it right after EnterAlbum
// without moving a page.
constexpr int kChosen = 0;  // duck hunting
constexpr int kChallengeRounds = 15;
constexpr double kUnlockSeconds = 1.6;

class AlbumChallenge : public AlbumBench, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AlbumChallenge, FailingOnTheLastHeartReturnsToTheAlbumWithNothingStored) {
  const int mode = GetParam().mode;
  EnterAlbum(mode);
  const std::vector<std::uint8_t> before = SavedBytes();
  // A missing file would read as an empty vector, and the comparison at the end could then pass
  // with nothing to compare. The size check rules that out.
  ASSERT_EQ(before.size(), static_cast<size_t>(kTrumbeloxSaveRecordBytes));
  StartChallenge(kChosen);
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MINIGAME);
  EXPECT_EQ(MINIGAME_BASE_PLAYMODE_Get(), mode);
  PlayRound(true);
  PlayRound(false);
  PlayRound(false);
  ASSERT_TRUE(InRun()) << "two hearts lost of three";
  PlayRound(false);
  EXPECT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
  EXPECT_EQ(TRUMBELOX_Get()->popupType, 0) << "no game-over popup after an album run";
  // One round won and three lost: the run ends in round 4, and its counter still holds that round
  // after the return to the album.
  EXPECT_EQ(TRUMBELOX_Get()->albumRun.round, 4);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 0);
  EXPECT_TRUE(SavedBytes() == before) << "no clear, high score or best round is stored";
  EXPECT_TRUE(TRUMBELOX_MINIALBUM_ICON_IsLocked(kChosen));
}

TEST_P(AlbumChallenge, SurvivingRound15ClearsUnlocksAndSavesTheClearOfThePlayMode) {
  const int mode = GetParam().mode;
  // Gives the other mode only as long as the two modes are numbered 0 and 1.
  const int otherMode = 1 - mode;
  EnterAlbum(mode);
  // Taken before the run and left non-const: the one byte that the clear should change is patched
  // in later, and the result is compared with the whole file.
  std::vector<std::uint8_t> expected = SavedBytes();
  StartChallenge(kChosen);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 0);
  std::vector<int> levels;
  for (int round = 1; round <= kChallengeRounds; ++round) {
    ASSERT_TRUE(InRun()) << "round " << round;
    ASSERT_EQ(MINIGAME_BASE_ROUND_Get(), round);
    EXPECT_EQ(TRUMBELOX_Get()->albumRun.round, round);
    // Rounds count from 1 but gameIds from 0, so round 1 plays gameIds[0].
    EXPECT_EQ(MINIGAME_BASE_GAMEID_Get(), TRUMBELOX_Get()->albumRun.gameIds[round - 1]);
    levels.push_back(MINIGAME_STATE_ROUND_LEVEL_Get());
    // The first round is lost (two hearts left); so is the last, which still clears.
    PlayRound(round != 1 && round != kChallengeRounds);
  }
  // The level is (round - 1) / 3 + 1 in whole numbers: round 7 gives 6 / 3 + 1 = 3.
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}));
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
  // Has to be read before another frame runs, since the trace covers only the last front-end
  // update. PlayRound stops on the very frame in which the run leaves, so the unlock sound must
  // start in that frame.
  const std::vector<int> sounds = LastFrameSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), GAME_SOUND_ANSWER_RIGHT), sounds.end()) << "the unlock sound";
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, kTrumbeloxNoAlbumSelection) << "the popup is closed to show the unlock";

  // The file holds the clear byte of this play mode and nothing else new.
  expected[ClearOffset(kChosen, mode)] = 1;
  const std::vector<std::uint8_t> saved = SavedBytes();
  EXPECT_EQ(saved[ClearOffset(kChosen, mode)], 1);
  EXPECT_EQ(saved[ClearOffset(kChosen, otherMode)], 0);
  EXPECT_TRUE(saved == expected);

  // 1.6 s is 96 frames. After 94 the animation must still run, and after 97 it must be over, which
  // leaves a little room for rounding.
  Frames(static_cast<int>(kUnlockSeconds * kFramesPerSecond) - 2);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  Frames(3);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 0) << "the unlock lasts 1.6 s";
  EXPECT_FALSE(TRUMBELOX_MINIALBUM_ICON_IsLocked(kChosen));
  // The mode is switched directly, without entering the album again: the lock is looked up for
  // whatever play mode is current.
  TRUMBELOX_Get()->playMode = otherMode;
  EXPECT_TRUE(TRUMBELOX_MINIALBUM_ICON_IsLocked(kChosen)) << "a clear counts in its own play mode only";
}

INSTANTIATE_TEST_SUITE_P(PlayModes, AlbumChallenge, ::testing::ValuesIn(kPlayModes), ModeCaseName);

using ClearedReplayRun = AlbumBench;

TEST_F(ClearedReplayRun, GoesOnPastRound15UntilTheLastHeartIsLost) {
  // Must come before EnterAlbum, which loads the save data; a clear written to the file later
  // would not be seen by this run.
  PrepareSaveFile({{kChosen, kTrumbeloxPlayModeOnePlayer}});
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  const std::vector<std::uint8_t> before = SavedBytes();
  StartChallenge(kChosen);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 1);
  // Sixteen rounds, one more than a challenge has, so the run must get past the point where a
  // challenge would end. Winning them all keeps the three hearts for the losses below.
  for (int round = 1; round <= kChallengeRounds + 1; ++round) {
    ASSERT_TRUE(InRun()) << "round " << round;
    EXPECT_EQ(MINIGAME_BASE_GAMEID_Get(), kChosen);
    // From round 6 on a replay draws its level at random, so only the first five have a fixed
    // value to check.
    if (round <= 5) {
      EXPECT_EQ(MINIGAME_STATE_ROUND_LEVEL_Get(), round);
    }
    PlayRound(true);
  }
  ASSERT_TRUE(InRun()) << "a replay has no last round";
  EXPECT_EQ(MINIGAME_BASE_ROUND_Get(), kChallengeRounds + 2);
  for (int lost = 0; lost < 3; ++lost) PlayRound(false);
  EXPECT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 0) << "a replay unlocks nothing";
  // The file already held the clear, so it must come out unchanged, even after a run of nineteen
  // rounds.
  EXPECT_TRUE(SavedBytes() == before);
}

}  // namespace
}  // namespace album_test
