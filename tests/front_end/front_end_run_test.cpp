// The front end as a new player meets it, in the real binary: logo, title, main menu,
// settings and back, the play-mode buttons, the store pages and the back key's question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/image.h"
#include "headless_run.h"

namespace front_end_test {
namespace {

// Game time is checked as a whole number of these steps, so a run that advanced its clock by any
// other step would fail the clock checks below.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLogoSeconds = 3.0;

// Mean of the red, green and blue of every pixel of a shot, 0 to 255.
double Brightness(const std::string& file) {
  engine::Image image;
  // An unreadable shot gives -1, which lies under every limit the callers set, so a missing
  // picture fails its check and does not pass for a black one.
  if (!image.initWithImageFile(file)) return -1.0;
  const unsigned char* p = image.pixels().data();
  // The width is widened first, so the product is formed in 64 bits.
  const long long count = static_cast<long long>(image.width()) * image.height();
  double sum = 0;
  // Pixels are four bytes apart and the fourth byte is left out: a pure red pixel adds 255 and so
  // averages 85.
  for (long long i = 0; i < count; ++i) sum += p[4 * i] + p[4 * i + 1] + p[4 * i + 2];
  return sum / (3.0 * count);
}

// Drops only neighbouring repeats, so lines with states 4, 4, 20, 4 give 4, 20, 4. A return to an
// earlier state stays visible, which a set of states would hide.
std::vector<int> StatesInOrder(const std::vector<TraceLine>& trace) {
  std::vector<int> states;
  for (const TraceLine& line : trace) {
    if (states.empty() || states.back() != line.fe) states.push_back(line.fe);
  }
  return states;
}

using FrontEndRun = HeadlessGame;

TEST_F(FrontEndRun, LaunchThroughLogoTitleAndMainMenuToSettingsAndBack) {
  const std::string shots = root + "/";
  // Frame N ends with N + 1 steps on the clock, so the logo shots at 29, 89 and 149 fall at 0.5,
  // 1.5 and 2.5 seconds: halfway in, full, and halfway out.
  const RunResult run = Play(
      "29 shot " + shots + "logo_fading_in.png\n"
      "89 shot " + shots + "logo_full.png\n"
      "149 shot " + shots + "logo_fading_out.png\n"
      "258 shot " + shots + "title_plain.png\n"
      "291 shot " + shots + "title_blink.png\n"
      "# a drag on the title is no tap\n"
      "300 down 100 100\n301 move 200 100\n302 up 200 100\n"
      "320 tap 240 160\n"
      "327 shot " + shots + "menu_1.png\n"
      "357 shot " + shots + "menu_2.png\n"
      "380 tap 90 270\n"
      "400 shot " + shots + "settings.png\n"
      "440 tap 410 278\n"
      "470 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<TraceLine> trace = Trace();
  ASSERT_FALSE(trace.empty());

  EXPECT_EQ(StatesInOrder(trace), (std::vector<int>{1, 2, 4, 20, 4}));
  for (const TraceLine& line : trace) {
    if (line.t < kLogoSeconds) {
      EXPECT_EQ(line.fe, 1) << line.raw;
      EXPECT_EQ(line.bgm, -1) << "the logo is silent: " << line.raw;
    }
  }
  // The title at the first frame with t >= 3.0, with its music.
  const TraceLine* title = FirstLine(trace, [](const TraceLine& l) { return l.fe == 2; });
  ASSERT_NE(title, nullptr);
  EXPECT_GE(title->t, kLogoSeconds);
  // One step earlier the clock was still short of the limit, so with the check above this pins the
  // very first frame that qualifies, not just a later one.
  EXPECT_LT(title->t - kFrameSeconds, kLogoSeconds);
  EXPECT_EQ(title->feOld, 1);
  EXPECT_EQ(title->sfx, std::vector<int>{0});
  EXPECT_EQ(title->bgm, 0);
  // The drag pressed nothing: the title was left by the tap's release.
  const TraceLine* menu = FirstLine(trace, [](const TraceLine& l) { return l.fe == 4; });
  ASSERT_NE(menu, nullptr);
  // Input scripted for one frame shows in the trace on the next: the tap at 320 gives 321. Had the
  // drag's release at 302 counted as a tap, the menu would have come at 303.
  EXPECT_EQ(menu->frame, 321);
  EXPECT_EQ(menu->feOld, 2);
  EXPECT_EQ(menu->sfx, std::vector<int>{1});
  EXPECT_EQ(menu->bgm, 1);
  const TraceLine* settings = FirstLine(trace, [](const TraceLine& l) { return l.fe == 20; });
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->frame, 381);
  EXPECT_EQ(settings->feOld, 4);
  EXPECT_EQ(settings->bgm, 1) << "the menu music goes on in the settings";
  // State 4 alone would find the first visit, which came from the title, so the old state is part
  // of the search.
  const TraceLine* back = FirstLine(trace, [](const TraceLine& l) { return l.fe == 4 && l.feOld == 20; });
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->frame, 441);
  EXPECT_EQ(back->bgm, 1);
  EXPECT_TRUE(back->sfx.empty()) << "the music already playing is not started again";
  EXPECT_EQ(trace.back().players, 0);
  EXPECT_EQ(trace.back().popup, 0);

  // The logo fades in over the first second and out over the third; the background is black.
  const double full = Brightness(shots + "logo_full.png");
  // This has to stop the test on failure, because the next two checks divide by the value.
  ASSERT_GT(full, 100.0);
  // The ratio makes the check independent of the picture's own brightness: with a full logo of
  // 200, anything from 84 to 116 passes.
  EXPECT_NEAR(Brightness(shots + "logo_fading_in.png") / full, 0.5, 0.08);
  EXPECT_NEAR(Brightness(shots + "logo_fading_out.png") / full, 0.5, 0.08);
  // The title blinks, the menu's two pictures alternate, and every screen shows something.
  for (const char* shot : {"title_plain.png", "title_blink.png", "menu_1.png", "menu_2.png", "settings.png"}) {
    EXPECT_GT(Brightness(shots + shot), 60.0) << shot;
  }
  // Whole files are compared, so any difference is enough. Two missing shots would both read as
  // empty text, compare equal and fail here.
  EXPECT_NE(Slurp(shots + "title_plain.png"), Slurp(shots + "title_blink.png"));
  EXPECT_NE(Slurp(shots + "menu_1.png"), Slurp(shots + "menu_2.png"));
  EXPECT_NE(Slurp(shots + "settings.png"), Slurp(shots + "menu_1.png"));
}

// The last field is the traced play mode and not a head count: 0 stands for one player and 1 for
// two.
struct PlayModeButton {
  const char* name;
  int x, y;
  int players;
};

// GoogleTest finds this by argument type and prints the name in failure messages in place of the
// struct's raw bytes.
void PrintTo(const PlayModeButton& c, std::ostream* os) { *os << c.name; }

class PlayModeRun : public HeadlessGame, public ::testing::WithParamInterface<PlayModeButton> {};

TEST_P(PlayModeRun, TheButtonChoosesThePlayModeAndRequestsThePlayMenu) {
  const PlayModeButton& button = GetParam();
  // The logo ends near frame 180, so the tap at 200 meets the title and opens the main menu well
  // before the button is pressed at 230.
  const RunResult run = Play("200 tap 240 160\n230 tap " + std::to_string(button.x) + " " + std::to_string(button.y) +
                             "\n260 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<TraceLine> trace = Trace();
  const TraceLine* playMenu = FirstLine(trace, [](const TraceLine& l) { return l.fe == 6; });
  ASSERT_NE(playMenu, nullptr);
  EXPECT_EQ(playMenu->frame, 231);
  EXPECT_EQ(playMenu->feOld, 4);
  EXPECT_EQ(playMenu->players, button.players);
  EXPECT_EQ(playMenu->bgm, 1) << "the menu music goes on into the play menu";
}

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, PlayModeRun,
                         ::testing::Values(PlayModeButton{"OnePlayer", 135, 134, 0},
                                           PlayModeButton{"TwoPlayers", 344, 134, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontEndRun, StoreButtonsOpenTheirPagesAndTheMenuStays) {
  const RunResult run = Play("200 tap 240 160\n230 tap 240 270\n250 tap 390 270\n270 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<TraceLine> trace = Trace();
  const TraceLine* publisher = LineAt(trace, 231);
  const TraceLine* app = LineAt(trace, 251);
  ASSERT_NE(publisher, nullptr);
  ASSERT_NE(app, nullptr);
  // LineAt falls back to an earlier line when the frame has none, so the frame number is checked
  // as well.
  EXPECT_EQ(publisher->frame, 231);
  EXPECT_NE(publisher->raw.find("Trumbelox"), std::string::npos) << publisher->raw;
  EXPECT_EQ(app->frame, 251);
  EXPECT_NE(app->raw.find("com.trumbelox.fizzabout"), std::string::npos) << app->raw;
  EXPECT_EQ(trace.back().fe, 4);
}

TEST_F(FrontEndRun, TheMainMenuShowsALoadedInterstitialAndTheTitleDoesNot) {
  // The ad is scripted while the title is up and the tap follows 40 frames later, so a title that
  // showed ads would be caught with an earlier frame and state 2.
  const RunResult run = Play("190 ad 2\n230 tap 240 160\n260 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<TraceLine> trace = Trace();
  const TraceLine* shown =
      FirstLine(trace, [](const TraceLine& l) { return l.raw.find("Admob Show") != std::string::npos; });
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->frame, 231) << "shown on the main menu's first frame";
  EXPECT_EQ(shown->fe, 4);
}

// The back key asks in every state; "no" goes on where the game was, with the clock stopped
// while the question was open; "yes" ends the game.
TEST_F(FrontEndRun, TheBackKeyAsksBeforeLeavingInEveryState) {
  struct Ask {
    int backFrame;
    int state;
  };
  // These frames must match the first four "back" lines of the script. The fifth question, at 400,
  // is answered with yes and is checked after the loop.
  const Ask asks[] = {{30, 1}, {240, 2}, {300, 4}, {360, 20}};
  const RunResult run = Play(
      "30 back\n40 exit-no\n"
      "240 back\n250 exit-no\n"
      "270 tap 240 160\n"
      "300 back\n310 exit-no\n"
      "330 tap 90 270\n"
      "360 back\n370 exit-no\n"
      "400 back\n410 exit-yes\n"
      "500 quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // An answer given with no question open would leave this message, so its absence shows that each
  // answer met a question.
  EXPECT_EQ(run.err.find("no exit question is open"), std::string::npos) << run.err;
  constexpr int kQuestionFrames = 10;  // each question is answered ten frames after the key
  const std::vector<TraceLine> trace = Trace();
  int stoodStill = 0;
  for (const Ask& ask : asks) {
    const TraceLine* answered = LineAt(trace, ask.backFrame + kQuestionFrames);
    ASSERT_NE(answered, nullptr);
    // The pauses add up over the run: at frame 250 two questions have taken 20 frames, so 251 - 20
    // = 231 steps have run and the clock should read 3.85 seconds.
    stoodStill += kQuestionFrames;
    EXPECT_EQ(answered->frame, ask.backFrame + kQuestionFrames) << "the answer is logged in its frame";
    EXPECT_EQ(answered->fe, ask.state) << answered->raw;
    EXPECT_NE(answered->raw.find("DelegatorNo called"), std::string::npos) << answered->raw;
    // The clock stood still while each question was open.
    const long long framesRun = answered->frame + 1 - stoodStill;
    EXPECT_NEAR(answered->t, framesRun * kFrameSeconds, 1e-3) << answered->raw;
  }
  // The script's own quit waits at 500, so a last line at 410 can only come from the answer.
  EXPECT_EQ(trace.back().frame, 410) << "leaving ends the game after the answer's frame";
  EXPECT_EQ(trace.back().fe, 20);
}

}  // namespace
}  // namespace front_end_test
