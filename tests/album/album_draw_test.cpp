// The album as it is drawn, read back from real frames over fixture pictures: a plain colour
// per page, a lock strip whose four frames have four colours, and plain popup pictures. The
// locks of a prepared save file per play mode, the unlock animation, both pages during a slide,
// and the popup with the pictures it holds.
#include <functional>
#include <string>

#include "Vemo/VemoGraphic.h"
#include "engine/image_cache.h"
#include "engine/perf.h"
#include "engine/texture.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "album_fixture.h"
#include "gl_test_context.h"

namespace album_test {
namespace {

using gltest::Picture;
using gltest::Rgba;

constexpr int kTolerance = 4;  // rounding of the GL pipeline and of the blends
constexpr double kLockAlpha = 0.7;
constexpr Rgba kBackground{0, 0, 0, 255};
constexpr Rgba kPageColours[kTrumbeloxAlbumPageCount] = {
    {250, 250, 250, 255}, {160, 250, 250, 255}, {250, 160, 250, 255},
    {250, 250, 160, 255}, {160, 160, 250, 255}, {160, 250, 160, 255},
};
// The lock strip's frames, closed to open.
constexpr Rgba kLockFrames[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
constexpr Rgba kPopupColour{255, 0, 255, 255};
constexpr Rgba kHelpColour{0, 255, 255, 255};
constexpr Rgba kPopupLockColour{255, 128, 0, 255};

// A point of the page strip above the icons, and points inside the popup's picture window and
// its lock banner.
constexpr int kPageStripY = 66;
constexpr Point kHelpPoint = {180, 200};
constexpr Point kBannerPoint = {240, 88};
// The round flow's pictures: background, windows, READY, GO, gates, results, game over, bombs,
// the explosion and the stamp.
constexpr int kRoundFlowFirstPicture = 43;
constexpr int kRoundFlowLastPicture = 88;

Rgba Over(Rgba top, double alpha, Rgba below) {
  const auto mix = [alpha](int a, int b) { return static_cast<std::uint8_t>(alpha * a + (1.0 - alpha) * b + 0.5); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}
Rgba LockOver(int frame, int page) { return Over(kLockFrames[frame], kLockAlpha, kPageColours[page]); }

std::string Show(Rgba c) { return gltest::ToString(c); }

class AlbumDraw : public AlbumBench {
 protected:
  void SetUp() override {
    AlbumBench::SetUp();
    ctx_ = &gltest::GlTestContext::Shared();
    ASSERT_TRUE(ctx_->ok()) << "no headless GL context: " << ctx_->error();
    static bool written = false;  // the package directory lives as long as the process
    if (!written) WritePictures();
    written = true;
    VemoGraphic_FreeAllImgFromResourceStock();
    VemoGraphic_ResetScreenClip();
    VemoGraphic_Alpha_Reset();
  }

  void WritePictures() {
    // The screens before the album: the title, the main menu, settings, the play menu.
    for (int id : {13, 14, 16, 17, 18, 20, 21, 22, 23, 24}) Write(id, Picture(480, 320, {40, 40, 40, 255}));
    Write(25, Picture(480, 320, kBackground));
    Write(26, Picture(480, 320, {30, 30, 30, 255}));
    for (int page = 0; page < kTrumbeloxAlbumPageCount; ++page) Write(29 + page, Picture(480, 208, kPageColours[page]));
    Picture strip(4 * 79, 79);
    for (int frame = 0; frame < 4; ++frame) strip.Fill(79 * frame, 0, 79, 79, kLockFrames[frame]);
    Write(35, strip);
    Write(37, Picture(140, 19, {90, 90, 90, 255}));
    Write(28, Picture(240, 280, kPopupColour));
    Write(27, Picture(205, 40, kPopupLockColour));
    // The round flow's frames, see-through, so that what lies under them shows.
    for (int id = kRoundFlowFirstPicture; id <= kRoundFlowLastPicture; ++id) Write(id, Picture(240, 297, {0, 0, 0, 0}));
    for (int gameId = 0; gameId < kMinigameCount; ++gameId) {  // a challenge's rounds play any of them
      Write(471 + gameId, Picture(240, 250, kHelpColour));
      Write(526 + gameId, Picture(240, 250, kHelpColour));
    }
  }

  // A one-player challenge of Duck hunting up to its first READY (not drawn yet), with no
  // picture decoded or kept beforehand.
  void EnterFirstReadyWithNothingDecoded() {
    engine::KeptTextures::releaseAll();
    engine::ImageCache::shared()->clear();
    EnterAlbum(kTrumbeloxPlayModeOnePlayer);
    Frame();
    StartChallenge(0);
    while (TRUMBELOX_STATE_Get() != TRUMBELOX_STATE_MINIGAME || MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_READY)
      Frame();
  }
  void Write(int id, const Picture& picture) { ASSERT_TRUE(ctx_->WritePicture(VemoGraphic_GetImageFileName(id), picture)); }

  Picture Draw() {
    ctx_->BeginFrame(kBackground);
    TRUMBELOX_Draw();
    return ctx_->ReadFrame();
  }
  static bool Near(Rgba actual, Rgba expected) { return gltest::NearRgb(actual, expected, kTolerance); }
  static Rgba At(const Picture& frame, Point p) { return frame.At(p.x, p.y); }

  // Every icon of the page shown is locked (frame 0) or open as expected.
  void ExpectLocks(const Picture& frame, int page, const std::vector<bool>& locked) {
    for (int slot = 0; slot < kTrumbeloxAlbumIconsPerPage; ++slot) {
      const Rgba want = locked[slot] ? LockOver(0, page) : kPageColours[page];
      EXPECT_TRUE(Near(At(frame, IconCentre(slot)), want))
          << "icon " << slot << ": got " << Show(At(frame, IconCentre(slot))) << ", want " << Show(want);
    }
  }

  gltest::GlTestContext* ctx_ = nullptr;
};

class AlbumLocks : public AlbumDraw, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AlbumLocks, ShowTheClearsOfTheChosenPlayModeFromTheSaveFile) {
  const int mode = GetParam().mode;
  const std::vector<std::pair<int, int>> clears = {
      {0, kTrumbeloxPlayModeOnePlayer}, {1, kTrumbeloxPlayModeOnePlayer}, {1, kTrumbeloxPlayModeTwoPlayers},
      {2, kTrumbeloxPlayModeTwoPlayers}, {12, kTrumbeloxPlayModeOnePlayer}};
  PrepareSaveFile(clears);
  EnterAlbum(mode);
  // Open: cleared in this play mode, and its minigame built.
  const auto locked = [&](int gameId) {
    bool cleared = false;
    for (const auto& [id, clearMode] : clears) cleared = cleared || (id == gameId && clearMode == mode);
    return !(cleared && MINIGAME_TABLE_IsBuilt(gameId));
  };
  for (int page : {0, 1}) {
    TRUMBELOX_Get()->albumSelection = kTrumbeloxNoAlbumSelection;
    VemoCursor_Set(0, kTrumbeloxAlbumPageCount - 1, page, true);
    std::vector<bool> expected;
    for (int slot = 0; slot < kTrumbeloxAlbumIconsPerPage; ++slot) {
      const int gameId = page * kTrumbeloxAlbumIconsPerPage + slot;
      expected.push_back(locked(gameId));
      EXPECT_EQ(TRUMBELOX_MINIALBUM_ICON_IsLocked(gameId), locked(gameId)) << "GAMEID " << gameId;
    }
    SCOPED_TRACE("page " + std::to_string(page + 1));
    ExpectLocks(Draw(), page, expected);
  }
  // Duck hunting's popup: its lock banner only where the clear is missing.
  VemoCursor_Set(0, kTrumbeloxAlbumPageCount - 1, 0, true);
  Tap(IconCentre(0));
  const Picture popup = Draw();
  EXPECT_TRUE(Near(At(popup, kBannerPoint), locked(0) ? kPopupLockColour : kHelpColour)) << Show(At(popup, kBannerPoint));
  // The start button plays the challenge where the minigame is locked, else its replay.
  Tap(kStart);
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MINIGAME);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetClear(), locked(0) ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, AlbumLocks, ::testing::ValuesIn(kPlayModes), ModeCaseName);

TEST_F(AlbumDraw, TheUnlockedIconsLockOpensInFourStepsThenShowsTheIcon) {
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  TRUMBELOX_MINIALBUM_Set(kTrumbeloxPlayModeOnePlayer, 0);
  TRUMBELOX_MINIALBUM_OPENANIMATION_Set();  // as the round flow does on its return with a clear
  struct Step {
    double seconds;
    int frame;  // -1: the animation is over and the icon shows
  };
  double shown = 0.0;
  for (const Step step : {Step{0.1, 0}, Step{0.5, 1}, Step{0.9, 2}, Step{1.3, 3}, Step{1.7, -1}}) {
    Frames(static_cast<int>((step.seconds - shown) * kFramesPerSecond));
    shown = step.seconds;
    const Picture frame = Draw();
    const Rgba want = step.frame >= 0 ? LockOver(step.frame, 0) : kPageColours[0];
    EXPECT_TRUE(Near(At(frame, IconCentre(0)), want))
        << "at " << step.seconds << " s: got " << Show(At(frame, IconCentre(0))) << ", want " << Show(want);
    EXPECT_TRUE(Near(At(frame, IconCentre(1)), LockOver(0, 0))) << "the others stay locked";
  }
}

// The play menu has the album's pictures decoded ahead: the album's first frame decodes none.
TEST_F(AlbumDraw, ThePlayMenuHasTheAlbumsPicturesDecodedAhead) {
  engine::ImageCache::shared()->clear();
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
  engine::ImageCache::shared()->waitForPrefetch();
  const std::uint64_t decodes = engine::perf::Images().decodes;
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  const Picture frame = Draw();
  EXPECT_TRUE(Near(At(frame, {100, kPageStripY}), kPageColours[0])) << Show(At(frame, {100, kPageStripY}));
  EXPECT_EQ(engine::perf::Images().decodes, decodes);
}

// A challenge's round: its how-to-play page is decoded in the background from the round's start,
// left undrawn while READY's gate is shut over it, and drawn once the gate opens, with no decode
// in that frame.
TEST_F(AlbumDraw, ARoundsHowToPlayPageIsDecodedAheadAndShownOnceItsGateOpens) {
  EnterFirstReadyWithNothingDecoded();
  engine::ImageCache::shared()->waitForPrefetch();
  const Point page = {120, 200};  // on the board the player does not play on (the default hand's left)
  const Picture shut = Draw();  // decodes the frames READY shows first, but not the page
  const std::uint64_t decodes = engine::perf::Images().decodes;
  EXPECT_FALSE(Near(At(shut, page), kHelpColour)) << "drawn under the shut gate";
  Frames(kFramesPerSecond / 4);  // the gate has begun to open
  const Picture opening = Draw();
  EXPECT_TRUE(Near(At(opening, page), kHelpColour)) << Show(At(opening, page));
  EXPECT_EQ(engine::perf::Images().decodes, decodes) << "the page decoded in the frame";
}

// Once a round's first frame is drawn, each step of the round flow has the pictures of the steps
// after it decoded while it shows (given the background decoder the time a step lasts): no
// later frame of the round decodes one, up to the next round's READY.
TEST_F(AlbumDraw, TheRoundFlowsNextStepsAreDecodedAheadOfTheirFrames) {
  EnterFirstReadyWithNothingDecoded();
  const int round = MINIGAME_BASE_ROUND_Get();
  Draw();  // READY's first frame decodes what it shows
  engine::ImageCache::shared()->waitForPrefetch();
  const std::uint64_t decodes = engine::perf::Images().decodes;
  Tap({360, 160});  // off the menu button: the round starts
  std::vector<int> seen;
  for (int frame = 0; frame < 30 * kFramesPerSecond && InRun() && MINIGAME_BASE_ROUND_Get() == round; ++frame) {
    const int state = MINIGAME_BASE_STATE_Get();
    if (seen.empty() || seen.back() != state) {
      seen.push_back(state);
      engine::ImageCache::shared()->waitForPrefetch();
    }
    Draw();
    EXPECT_EQ(engine::perf::Images().decodes, decodes) << "decoded in a frame of round-flow state " << state;
    if (HasFailure()) break;
    Frame();
  }
  EXPECT_EQ(seen, (std::vector<int>{MINIGAME_STATE_READY_GO, MINIGAME_STATE_PLAY, MINIGAME_STATE_SHOW_CLOSEGATE,
                                    MINIGAME_STATE_SHOW_RESULT}));
}

// Each screen has the pictures of the next ones decoded while it shows: the logo the title's,
// the title the main menu's, the main menu the play menu's and settings'.
TEST_F(AlbumDraw, EachScreenHasTheNextOnesPicturesDecodedAhead) {
  struct Step {
    int from, to;
  };
  for (const Step step : {Step{TRUMBELOX_STATE_LOGO, TRUMBELOX_STATE_TITLE},
                          Step{TRUMBELOX_STATE_TITLE, TRUMBELOX_STATE_REQUEST_MAINMENU},
                          Step{TRUMBELOX_STATE_MAINMENU, TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY},
                          Step{TRUMBELOX_STATE_MAINMENU, TRUMBELOX_STATE_REQUEST_SETTING}}) {
    SCOPED_TRACE(step.to);
    engine::KeptTextures::releaseAll();
    engine::ImageCache::shared()->clear();
    TRUMBELOX_DATABASE_Initialize();
    TRUMBELOX_STATE_Set(step.from);
    engine::ImageCache::shared()->waitForPrefetch();
    const std::uint64_t decodes = engine::perf::Images().decodes;
    TRUMBELOX_STATE_Set(step.to);
    Draw();
    EXPECT_GT(ZrCCTexture2DManager::SharedObject()->Count(), 0) << "the screen drew its pictures";
    EXPECT_EQ(engine::perf::Images().decodes, decodes);
  }
}

// While a screen shows, its frames make the next screens' textures ahead, one a frame, from the
// pictures decoded for them: the next screen's first frame neither loads nor uploads a picture.
TEST_F(AlbumDraw, EachScreenMakesTheNextOnesTexturesAhead) {
  struct Step {
    int from, to;
  };
  for (const Step step : {Step{TRUMBELOX_STATE_LOGO, TRUMBELOX_STATE_TITLE},
                          Step{TRUMBELOX_STATE_TITLE, TRUMBELOX_STATE_REQUEST_MAINMENU},
                          Step{TRUMBELOX_STATE_MAINMENU, TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY}}) {
    SCOPED_TRACE(step.to);
    engine::KeptTextures::releaseAll();
    engine::ImageCache::shared()->clear();
    TRUMBELOX_DATABASE_Initialize();
    TRUMBELOX_STATE_Set(step.from);
    engine::ImageCache::shared()->waitForPrefetch();
    Draw();
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) TRUMBELOX_Process(kFrame);
    const engine::perf::ImageTotals before = engine::perf::Images();
    TRUMBELOX_STATE_Set(step.to);
    Draw();
    const engine::perf::ImageTotals& after = engine::perf::Images();
    EXPECT_GT(after.keptReuses, before.keptReuses) << "the screen drew its pictures";
    EXPECT_EQ(after.fileLoads, before.fileLoads);
    EXPECT_EQ(after.uploads, before.uploads);
  }
}

// A run's first frame is a tap away from the play menu and from the album's popup: both have the
// round flow's pictures of that frame decoded while they show, so it decodes none.
TEST_F(AlbumDraw, ARunsFirstFrameIsDecodedAheadByTheScreensARunStartsFrom) {
  const auto startsWithoutDecoding = [&](const char* from, const std::function<void()>& start) {
    SCOPED_TRACE(from);
    engine::ImageCache::shared()->waitForPrefetch();
    const std::uint64_t decodes = engine::perf::Images().decodes;
    start();
    while (TRUMBELOX_STATE_Get() != TRUMBELOX_STATE_MINIGAME || MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_READY)
      Frame();
    Draw();
    EXPECT_EQ(engine::perf::Images().decodes, decodes);
  };
  engine::KeptTextures::releaseAll();
  engine::ImageCache::shared()->clear();
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_Get()->playMode = kTrumbeloxPlayModeOnePlayer;
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
  Draw();
  startsWithoutDecoding("the play menu", [] {
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // as its non-stop remix button does
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
  });
  engine::KeptTextures::releaseAll();
  engine::ImageCache::shared()->clear();
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  Draw();
  Tap(IconCentre(0));
  Draw();
  startsWithoutDecoding("the album's popup", [&] { Tap(kStart); });
}

// Leaving the menus for a run, their textures go at once: they do not push out of a tight budget
// the kept textures of the run's first frame, which takes them all back with no load at all.
TEST_F(AlbumDraw, ARunFromTheMenusKeepsItsFirstFramesTexturesOverTheMenus) {
  EnterFirstReadyWithNothingDecoded();
  Draw();  // the run's first frame: its textures are made
  MINIGAME_BASE_Finalize();
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);  // they are kept: the album lists them
  const std::size_t firstFrameBytes = engine::KeptTextures::bytesKept();
  ASSERT_GT(firstFrameBytes, 0u);
  engine::KeptTextures::setByteBudget(firstFrameBytes);  // room for them alone
  Draw();
  Tap(IconCentre(0));
  Draw();
  const engine::perf::ImageTotals before = engine::perf::Images();
  Tap(kStart);
  while (TRUMBELOX_STATE_Get() != TRUMBELOX_STATE_MINIGAME || MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_READY)
    Frame();
  Draw();
  engine::KeptTextures::setByteBudget(engine::KeptTextures::kDefaultByteBudget);
  const engine::perf::ImageTotals& after = engine::perf::Images();
  EXPECT_GT(after.keptReuses, before.keptReuses);
  // The how-to-play page of the challenge's minigame is the one picture the album did not show.
  EXPECT_LE(after.fileLoads - before.fileLoads, 1u) << "first-frame pictures loaded again";
}

// The game-over popup stays until a button is pressed: while it shows, the play menu its
// "leave" leads to is decoded, so that menu's first frame decodes nothing, though the menu's
// textures went when the run began.
TEST_F(AlbumDraw, TheGameOverPopupHasThePlayMenuDecodedAhead) {
  engine::KeptTextures::releaseAll();
  engine::ImageCache::shared()->clear();
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_Get()->playMode = kTrumbeloxPlayModeOnePlayer;
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
  Draw();
  MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // as its non-stop remix button does
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
  constexpr int kFramesAtMost = 120 * kFramesPerSecond;
  for (int frame = 0; frame < kFramesAtMost && TRUMBELOX_Get()->popupType == 0; ++frame) {
    if (MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_SHOW_CLOSEGATE) MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Frame();
    if (frame % kFramesPerSecond == 0) Draw();
  }
  ASSERT_NE(TRUMBELOX_Get()->popupType, 0) << "the run did not end";
  Draw();
  engine::ImageCache::shared()->waitForPrefetch();
  const std::uint64_t decodes = engine::perf::Images().decodes;
  Tap(kPopupLeave);
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY);
  Draw();
  EXPECT_EQ(engine::perf::Images().decodes, decodes);
}

// A challenge lost on its last heart leaves for the album from its result: the album's pictures
// are decoded while that result shows, so its first frame decodes none, though its textures went
// when the challenge began.
TEST_F(AlbumDraw, AChallengesLastResultHasTheAlbumDecodedAhead) {
  EnterFirstReadyWithNothingDecoded();
  std::uint64_t decodes = 0;
  int shown = -1;
  constexpr int kFramesAtMost = 120 * kFramesPerSecond;
  for (int frame = 0; frame < kFramesAtMost && InRun(); ++frame) {
    const int state = MINIGAME_BASE_STATE_Get();
    if (state == MINIGAME_STATE_SHOW_CLOSEGATE) MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    if (state == MINIGAME_STATE_SHOW_RESULT && shown != state) {
      engine::ImageCache::shared()->waitForPrefetch();
      decodes = engine::perf::Images().decodes;
    }
    shown = state;
    Frame();
  }
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM) << "the challenge did not end";
  Draw();
  EXPECT_EQ(engine::perf::Images().decodes, decodes);
}

// A round's board pictures and the round steps a run draws no more are let go as soon as they
// are hidden: textures drawn but no longer shown would hold memory outside every budget.
class AlbumDrawRelease : public AlbumDraw {
 protected:
  static constexpr int kDuckHunting = 0;

  // The minigame's board pictures, written once (the fixture's other minigames have none).
  std::vector<int> BoardPictures(int gameId) {
    const std::string help = VemoGraphic_GetImageFileName(471 + gameId);
    const std::string prefix = help.substr(0, help.rfind("howtoplay.png"));
    std::vector<int> ids;
    for (int id = 1; id < 471; ++id) {
      const char* file = VemoGraphic_GetImageFileName(id);
      if (file != nullptr && std::string(file).rfind(prefix, 0) == 0) ids.push_back(id);
    }
    static bool written = false;
    if (!written) {
      for (int id : ids) Write(id, Picture(16, 16, {200, 100, 50, 255}));
      written = true;
    }
    return ids;
  }
  static bool HasTexture(int id) { return ZrCCTexture2DManager::SharedObject()->Get(VemoGraphic_GetImageFileName(id)) != nullptr; }
  static bool IsKept(int id) {
    return engine::KeptTextures::isKept(
        ZrCCDirectoryManager::FullPathFromRelativePath(VemoGraphic_GetImageFileName(id)).StandardString());
  }
  // Runs frames, drawing each, until the round flow is at `state` (or the run left).
  void DrawUntil(int state) {
    for (int frame = 0; frame < 60 * kFramesPerSecond && InRun() && MINIGAME_BASE_STATE_Get() != state; ++frame) {
      Draw();
      Frame();
    }
    ASSERT_TRUE(InRun() && MINIGAME_BASE_STATE_Get() == state) << "the run did not reach state " << state;
    Draw();
  }
  // A one-player non-stop remix run from the play menu, as its button starts it.
  void StartOnePlayerRemix() {
    TRUMBELOX_DATABASE_Initialize();
    TRUMBELOX_Get()->playMode = kTrumbeloxPlayModeOnePlayer;
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
  }
  // The board pictures that PLAY made textures of.
  static std::vector<int> Drawn(const std::vector<int>& ids) {
    std::vector<int> drawn;
    for (int id : ids)
      if (HasTexture(id)) drawn.push_back(id);
    return drawn;
  }
};

TEST_F(AlbumDrawRelease, AResultDeletesTheBoardsTexturesAndPracticeKeepsThemForItsNextRound) {
  const std::vector<int> board = BoardPictures(kDuckHunting);
  ASSERT_FALSE(board.empty());
  // A challenge's round: the next one is another minigame.
  EnterFirstReadyWithNothingDecoded();
  Tap({360, 160});
  DrawUntil(MINIGAME_STATE_SHOW_CLOSEGATE);
  const std::vector<int> drawn = Drawn(board);
  ASSERT_FALSE(drawn.empty()) << "the round drew none of its board pictures";
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 1);
  DrawUntil(MINIGAME_STATE_SHOW_RESULT);
  for (int id : drawn) EXPECT_FALSE(HasTexture(id) || IsKept(id)) << "picture " << id << " of the board held";
  MINIGAME_BASE_Finalize();

  // Practice of the same minigame: kept, and its next round takes them back.
  ASSERT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(kDuckHunting, 1));
  StartOnePlayerRemix();
  DrawUntil(MINIGAME_STATE_READY);
  Tap({360, 160});
  DrawUntil(MINIGAME_STATE_SHOW_CLOSEGATE);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 1);
  DrawUntil(MINIGAME_STATE_SHOW_RESULT);
  for (int id : Drawn(board)) EXPECT_FALSE(HasTexture(id)) << "picture " << id << " still drawn";
  for (int id : drawn) EXPECT_TRUE(IsKept(id)) << "picture " << id << " not kept for the next round";
  DrawUntil(MINIGAME_STATE_READY);
  Tap({360, 160});
  const engine::perf::ImageTotals before = engine::perf::Images();
  DrawUntil(MINIGAME_STATE_SHOW_CLOSEGATE);
  EXPECT_EQ(engine::perf::Images().fileLoads, before.fileLoads) << "the next round loaded its board again";
  TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
}

// A run that ends in game over: from its last result the bomb and the explosion go, from the
// game-over frames the result frames and the how-to-play page too; READY's pictures, a next
// run's first, stay, and the run started again from the popup takes its first frame back with
// no load.
TEST_F(AlbumDrawRelease, ARunThatEndsLetsGoOfTheRoundStepsItDrawsNoMore) {
  constexpr int kReady = 57, kBombFirst = 78, kExplosion = 86, kResultFirst = 67, kResultLast = 70;
  const auto gone = [](int id) { return !HasTexture(id) && !IsKept(id); };
  engine::KeptTextures::releaseAll();
  engine::ImageCache::shared()->clear();
  StartOnePlayerRemix();
  for (int heart = MINIGAME_BASE_PLAYER_HEART_Get(0); heart > 1; --heart) {
    DrawUntil(MINIGAME_STATE_SHOW_CLOSEGATE);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    DrawUntil(MINIGAME_STATE_READY);
  }
  DrawUntil(MINIGAME_STATE_SHOW_CLOSEGATE);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  DrawUntil(MINIGAME_STATE_SHOW_RESULT);
  ASSERT_TRUE(MINIGAME_STATE_SHOW_RESULT_GameOverFollows());
  const int help = MINIGAME_BASE_HELP_ImageID();
  EXPECT_TRUE(HasTexture(kResultFirst) || HasTexture(kResultFirst + 2));
  EXPECT_TRUE(gone(kExplosion) && gone(kBombFirst)) << "the bomb or the explosion held";
  DrawUntil(MINIGAME_STATE_GAMEOVER_CLOSE);
  for (int id = kResultFirst; id <= kResultLast; ++id) EXPECT_TRUE(gone(id)) << "result frame " << id << " held";
  EXPECT_TRUE(gone(help)) << "the how-to-play page held";
  EXPECT_TRUE(HasTexture(kReady)) << "READY's picture let go";
  for (int frame = 0; frame < 30 * kFramesPerSecond && TRUMBELOX_Get()->popupType == 0; ++frame) Frame();
  ASSERT_NE(TRUMBELOX_Get()->popupType, 0) << "no game-over popup";
  Draw();
  engine::ImageCache::shared()->waitForPrefetch();
  const std::uint64_t loads = engine::perf::Images().fileLoads;
  Tap(kPopupAgain);
  ASSERT_TRUE(InRun() && MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_READY);
  Draw();
  EXPECT_EQ(engine::perf::Images().fileLoads, loads) << "the new run's first frame loaded pictures";
}

TEST_F(AlbumDraw, BothPagesShowWhileSliding) {
  struct Case {
    Point from, to;
    int comingPage;
  };
  for (const Case c : {Case{{300, 150}, {200, 150}, 1}, Case{{200, 150}, {300, 150}, 5}}) {
    EnterAlbum(kTrumbeloxPlayModeOnePlayer);
    Swipe(c.from, c.to);
    Frames(20);  // a third of a second: the pages have moved by half the screen
    const Picture frame = Draw();
    const bool nextComes = c.comingPage == 1;
    const Point leftHalf = {100, kPageStripY};
    const Point rightHalf = {380, kPageStripY};
    EXPECT_TRUE(Near(At(frame, nextComes ? leftHalf : rightHalf), kPageColours[0])) << "page 1 leaving";
    EXPECT_TRUE(Near(At(frame, nextComes ? rightHalf : leftHalf), kPageColours[c.comingPage])) << "the page coming in";
    // Its locks come with it.
    const Point comingIcon = {IconCentre(nextComes ? 1 : 3).x + (nextComes ? 240 : -240), IconCentre(0).y};
    EXPECT_TRUE(Near(At(frame, comingIcon), LockOver(0, c.comingPage))) << Show(At(frame, comingIcon));
    Frames(30);
    EXPECT_TRUE(Near(At(Draw(), leftHalf), kPageColours[c.comingPage])) << "the slide is over";
  }
}

TEST_F(AlbumDraw, ThePopupShowsTheHelpPictureAndClosingReleasesThePictures) {
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  Tap(IconCentre(4));
  ASSERT_EQ(TRUMBELOX_Get()->albumSelection, 4);
  const Picture popup = Draw();
  EXPECT_TRUE(Near(At(popup, kHelpPoint), kHelpColour)) << Show(At(popup, kHelpPoint));
  EXPECT_TRUE(Near(At(popup, kBannerPoint), kPopupLockColour)) << "GAMEID 4 is locked";
  EXPECT_TRUE(Near(At(popup, {125, 30}), kPopupColour)) << Show(At(popup, {125, 30}));
  EXPECT_TRUE(Near(At(popup, {40, kPageStripY}), Over(kBackground, 0.5, kPageColours[0])))
      << "the screen below is dimmed: " << Show(At(popup, {40, kPageStripY}));
  ZrCCTexture2DManager* textures = ZrCCTexture2DManager::SharedObject();
  EXPECT_GT(textures->Count(), 0);
  Tap(kClose);
  EXPECT_EQ(textures->Count(), 0) << "closing the popup releases every picture";
  const Picture after = Draw();
  EXPECT_TRUE(Near(At(after, {40, kPageStripY}), kPageColours[0])) << "the album draws itself again";
  EXPECT_TRUE(Near(At(after, IconCentre(4)), LockOver(0, 0)));
}

}  // namespace
}  // namespace album_test
