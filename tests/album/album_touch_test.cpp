// The album screen's touches: page slides by the arrows and by swipes, icons that open the
// popup, the popup's buttons, and the back button.
#include <string>

#include "album_fixture.h"

namespace album_test {
namespace {

// A slide covers the 480-point screen at 720 points per second: 40 frames.
constexpr int kFramesBeforeSlideEnds = 39;
// One frame of slack lies on each side of the computed 40, so a test passes whether rounding in
// the summed frame times ends the slide a frame early or late.
constexpr int kFramesUntilSlideEnded = 41;

enum class PageMove { SwipeLeft, SwipeRight, NextArrow, PreviousArrow };

struct SlideCase {
  const char* name;
  PageMove move;
  int fromPage;
  int toPage;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlideCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class AlbumSlide : public AlbumBench, public ::testing::WithParamInterface<SlideCase> {
 protected:
  // Both swipes travel 100 points and begin on an icon of the first row, so they also show that a
  // drag across an icon does not select it.
  void Move(PageMove move) {
    switch (move) {
      case PageMove::SwipeLeft: Swipe({300, 150}, {200, 150}); break;
      case PageMove::SwipeRight: Swipe({200, 150}, {300, 150}); break;
      case PageMove::NextArrow: Tap(kNextArrow); break;
      case PageMove::PreviousArrow: Tap(kPreviousArrow); break;
    }
  }
};

TEST_P(AlbumSlide, ChangesThePageWhenTheSlideHasCrossedTheScreen) {
  const SlideCase& c = GetParam();
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  ASSERT_EQ(VemoCursor_Get(), 0) << "the album opens on its first page";
  // Setting the cursor puts the page in place without a slide, so the only slide that runs is the
  // one started by Move.
  VemoCursor_Move(c.fromPage);
  Move(c.move);
  ASSERT_TRUE(TRUMBELOX_MINIALBUM_SLIDE_IsActive());
  Frames(kFramesBeforeSlideEnds);
  EXPECT_EQ(VemoCursor_Get(), c.fromPage);
  // At 12 points per frame, 39 frames make 468 points, which the bounds of 460 and 480 enclose; 38
  // frames (456) would fall short.
  const int offset = TRUMBELOX_MINIALBUM_SLIDE_GetOffset();
  EXPECT_GT(std::abs(offset), 460);
  EXPECT_LE(std::abs(offset), 480);
  EXPECT_EQ(offset < 0, c.move == PageMove::SwipeLeft || c.move == PageMove::NextArrow)
      << "the page leaves to the left when the next one comes in";
  // A second swipe and a tap during the slide are ignored.
  Move(c.move);
  Tap(IconCentre(0));
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, kTrumbeloxNoAlbumSelection);
  // These two frames bring the total to 41 since the first move. Had the second move been queued
  // or restarted the slide, the page would be wrong or a slide would still be active here.
  Frames(kFramesUntilSlideEnded - kFramesBeforeSlideEnds);
  EXPECT_EQ(VemoCursor_Get(), c.toPage);
  EXPECT_FALSE(TRUMBELOX_MINIALBUM_SLIDE_IsActive());
  EXPECT_EQ(TRUMBELOX_MINIALBUM_SLIDE_GetOffset(), 0);
  EXPECT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
}

// Pages run from 0 to 5, and the two middle cases cover the wrap at either end: back from 0 to 5
// and on from 5 to 0.
INSTANTIATE_TEST_SUITE_P(Moves, AlbumSlide,
                         ::testing::Values(SlideCase{"SwipeLeftShowsTheNextPage", PageMove::SwipeLeft, 0, 1},
                                           SlideCase{"SwipeRightFromTheFirstPageShowsTheLast", PageMove::SwipeRight, 0, 5},
                                           SlideCase{"NextArrowFromTheLastPageShowsTheFirst", PageMove::NextArrow, 5, 0},
                                           SlideCase{"PreviousArrowShowsThePreviousPage", PageMove::PreviousArrow, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

using AlbumTouch = AlbumBench;

// The limit is exclusive: a drag of 20 points does nothing, one of 21 starts a slide.
TEST_F(AlbumTouch, AShortDragSlidesNothing) {
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  Swipe({200, 150}, {220, 150});
  EXPECT_FALSE(TRUMBELOX_MINIALBUM_SLIDE_IsActive()) << "20 points is not yet a swipe";
  Swipe({200, 150}, {221, 150});
  EXPECT_TRUE(TRUMBELOX_MINIALBUM_SLIDE_IsActive());
}

struct IconCase {
  const char* name;
  int page;
  Point at;
  // The GAMEID expected in albumSelection, which is page * 10 + slot: slot 7 of page 2 gives 27.
  // Taps that hit no icon expect kTrumbeloxNoAlbumSelection.
  int selection;
};
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class AlbumIcon : public AlbumBench, public ::testing::WithParamInterface<IconCase> {};

TEST_P(AlbumIcon, OpensThePopupOfItsMinigame) {
  const IconCase& c = GetParam();
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  VemoCursor_Move(c.page);
  Tap(c.at);
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, c.selection);
  EXPECT_FALSE(TRUMBELOX_MINIALBUM_SLIDE_IsActive());
}

// An icon takes offsets 0 to 78 from its top left corner, and columns start 94 points apart, rows
// 95. So x = 90 still hits the first column, 91 to 105 is gap, and 106 begins the second. Page 5
// holds only 50 to 54, which leaves its slot 5 blank.
INSTANTIATE_TEST_SUITE_P(
    Taps, AlbumIcon,
    ::testing::Values(IconCase{"FirstIcon", 0, IconCentre(0), 0}, IconCase{"SecondRowOfPage3", 2, IconCentre(7), 27},
                      IconCase{"IconTopLeftCorner", 1, {12 + 94, 74}, 11},
                      IconCase{"IconBottomRightCorner", 1, {12 + 94 * 4 + 78, 74 + 95 + 78}, 19},
                      IconCase{"LastMinigame", 5, IconCentre(4), 54},
                      IconCase{"BlankSecondRowOfPage6", 5, IconCentre(5), kTrumbeloxNoAlbumSelection},
                      IconCase{"GapBetweenIcons", 0, {12 + 79 + 5, 100}, kTrumbeloxNoAlbumSelection},
                      IconCase{"JustPastAnIcon", 0, {12 + 79, 74 + 79}, kTrumbeloxNoAlbumSelection},
                      IconCase{"AboveTheIcons", 0, {60, 60}, kTrumbeloxNoAlbumSelection}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumTouch, ThePopupClosesAndASwipeStillSlidesUnderIt) {
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  Tap(IconCentre(3));
  ASSERT_EQ(TRUMBELOX_Get()->albumSelection, 3);
  Tap(IconCentre(6));
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, 3) << "the icons below the popup take no tap";
  Swipe({300, 150}, {200, 150});
  EXPECT_TRUE(TRUMBELOX_MINIALBUM_SLIDE_IsActive());
  // The slide runs to its end first, so the close button is tried on a page at rest, with the
  // popup still open from the page before.
  Frames(kFramesUntilSlideEnded);
  EXPECT_EQ(VemoCursor_Get(), 1);
  Tap(kClose);
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, kTrumbeloxNoAlbumSelection);
  EXPECT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
}

TEST_F(AlbumTouch, BackReturnsToThePlayMenuAndEndsTheAlbumRun) {
  EnterAlbum(kTrumbeloxPlayModeOnePlayer);
  StartChallenge(0);
  // An ASSERT that fails inside StartChallenge leaves only that helper, not the test, so the state
  // is asserted again before rounds are played.
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MINIGAME);
  // Three lost rounds use up the three hearts, the quickest way for a run to leave for the album
  // by itself.
  for (int round = 0; round < 3; ++round) PlayRound(false);
  ASSERT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetActive(), 1) << "the run stays marked until the play menu";
  Tap(kBack);
  EXPECT_EQ(TRUMBELOX_STATE_Get(), TRUMBELOX_STATE_MAINMENU_PLAY);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetActive(), 0);
}

}  // namespace
}  // namespace album_test
