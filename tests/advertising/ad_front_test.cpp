// The advertising front: the platform's codes, when an interstitial may be shown, the pacing
// rules of the logo, the ready state and the menus, the play-time clock and the banner calls.
#include <cmath>
#include <limits>
#include <ostream>

#include "ad_fixture.h"

namespace ad_test {
namespace {

// Serves both as the starting states of the callback test's loop and as the parameters of
// ShowTest, so a state added here is covered by both.
constexpr int kAllStates[] = {ZrAdMob::kInterstitialIdle,   ZrAdMob::kInterstitialLoadRequested,
                              ZrAdMob::kInterstitialLoaded, ZrAdMob::kInterstitialFailed,
                              ZrAdMob::kInterstitialShown,  ZrAdMob::kInterstitialClosed};

// ---- The platform's codes ----

struct CodeCase {
  int code;
  bool taken;  // becomes the state
};
// gtest finds PrintTo by the argument's type, so it must stay in the namespace of CodeCase.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << "code " << c.code; }
class NativeCallbackTest : public AdTest, public ::testing::WithParamInterface<CodeCase> {};

// Runs each code against every starting state, so a refused code is seen to keep whatever state
// was there and not to fall back to a fixed one. The callback is given no front; its effect is
// read through the shared one that SetUp put in ads.
TEST_P(NativeCallbackTest, OnlyCodesTwoToFiveBecomeTheState) {
  const CodeCase c = GetParam();
  for (int before : kAllStates) {
    ads->BannerInterstitial_State_Set(before);
    ZrAdMob_NativeCallback(c.code);
    EXPECT_EQ(ads->BannerInterstitial_State(), c.taken ? c.code : before) << "from state " << before;
    const std::string expected =
        "Java_com_trumbelox_ZrPlatformAndroid_AdMob_ZrPlatformAndroidAdMob_nativeZrPlatformAndroidAdMobDelegator "
        "called : " + std::to_string(c.code);
    // The line is expected for refused codes too. Taking the log also empties it, which keeps the
    // count at one on each pass of the loop.
    EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), expected), 1);
  }
}

// 1 and 6 lie just outside the accepted range, 2 and 5 are its ends.
INSTANTIATE_TEST_SUITE_P(Codes, NativeCallbackTest,
                         ::testing::Values(CodeCase{-1, false}, CodeCase{0, false}, CodeCase{1, false},
                                           CodeCase{2, true}, CodeCase{3, true}, CodeCase{4, true},
                                           CodeCase{5, true}, CodeCase{6, false}, CodeCase{100, false}));

// 6 and -1 are the nearest values outside the range. Starting from loaded shows that a refused
// value leaves the earlier state alone and is neither clamped nor turned into idle.
TEST_F(AdTest, StateSetterRefusesStatesOutsideZeroToFive) {
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialLoaded);
  ads->BannerInterstitial_State_Set(6);
  ads->BannerInterstitial_State_Set(-1);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoaded);
}

// ---- Showing ----

class ShowTest : public AdTest, public ::testing::WithParamInterface<int> {};

// The recording provider only counts the call and never answers, so the change to shown has to
// come from the front itself and not from a platform callback.
TEST_P(ShowTest, OnlyALoadedInterstitialIsShown) {
  const int state = GetParam();
  const bool loaded = state == ZrAdMob::kInterstitialLoaded;
  ads->BannerInterstitial_State_Set(state);
  ads->BannerInterstitial_Show();
  EXPECT_EQ(ads->BannerInterstitial_State(), loaded ? ZrAdMob::kInterstitialShown : state);
  EXPECT_EQ(requests.shows, loaded ? 1 : 0);
}

TEST_P(ShowTest, MenuRuleShowsOnlyALoadedOneAndRearmsThePlayTime) {
  const int state = GetParam();
  const bool loaded = state == ZrAdMob::kInterstitialLoaded;
  ads->BannerInterstitial_State_Set(state);
  // Any value clearly different from the rearm value would do: it lets the check below tell a play
  // time left alone from one that was rearmed.
  ads->PlayTime_Set(95.0f);
  EXPECT_EQ(ads->Pacing_ShowIfLoaded(true), loaded);
  EXPECT_EQ(ads->BannerInterstitial_State(), loaded ? ZrAdMob::kInterstitialShown : state);
  EXPECT_FLOAT_EQ(ads->PlayTime(), loaded ? ZrAdMob::kPacingRearmPlayTime : 95.0f);
  EXPECT_EQ(requests.shows, loaded ? 1 : 0);
  EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), "Admob Show"), loaded ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, ShowTest, ::testing::ValuesIn(kAllStates));

// The argument governs only the log line; the interstitial is still shown and the result is still
// true.
TEST_F(AdTest, BackKeyFormOfTheMenuRuleDoesNotLog) {
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialLoaded);
  EXPECT_TRUE(ads->Pacing_ShowIfLoaded(false));
  EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), "Admob Show"), 0);
  EXPECT_EQ(requests.shows, 1);
}

// ---- Pacing rules ----

struct PacingCase {
  // Becomes part of the gtest name through the lambda at the end of each instantiation, so it must
  // be unique within its list and hold only letters, digits or underscores.
  const char* name;
  int state;
  float playTime;
  bool requests;     // a load goes out
  int stateAfter;    // when no load goes out
  float playAfter;   // when no load goes out
};
void PrintTo(const PacingCase& c, std::ostream* out) {
  *out << c.name << " (state " << c.state << ", play time " << c.playTime << ")";
}

// Runs one pacing rule from the case's state and play time: a load goes out only when due, and
// otherwise the rule leaves the state and play time the case expects.
class PacingRuleTest : public AdTest, public ::testing::WithParamInterface<PacingCase> {
 protected:
  // A template so that each suite can pass a lambda calling its own rule. The rule runs exactly
  // once, after the case's state and play time are in place.
  template <class Rule>
  void ExpectLoadOnlyWhenDue(Rule rule) {
    const PacingCase c = GetParam();
    ads->BannerInterstitial_State_Set(c.state);
    ads->PlayTime_Set(c.playTime);
    rule();
    if (c.requests) {
      // Must be an ASSERT: with no load recorded, the next line would index an empty vector.
      ASSERT_EQ(requests.loads.size(), 1u);
      EXPECT_EQ(requests.loads[0], kZrAdMobInterstitialUnit);
      EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoadRequested);
      EXPECT_FLOAT_EQ(ads->PlayTime(), ZrAdMob::kPacingRearmPlayTime);
    } else {
      EXPECT_TRUE(requests.loads.empty());
      EXPECT_EQ(ads->BannerInterstitial_State(), c.stateAfter);
      EXPECT_FLOAT_EQ(ads->PlayTime(), c.playAfter);
    }
  }
};

// An empty subclass gives the rule a suite name of its own, so its case list is instantiated for
// this rule and not for the logo's.
class ReadyStateTest : public PacingRuleTest {};

TEST_P(ReadyStateTest, RequestsALoadOnlyWhenDue) {
  ExpectLoadOnlyWhenDue([this] { ads->Pacing_ReadyState(); });
}

// A load is due from idle or closed once play time is above 180 s; exactly 180 is not enough. A
// failed state is turned into idle with play time set to 120, even from 500, which leaves 60 s to
// wait. The trailing zeros of the rows that load are never read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadyStateTest,
    ::testing::Values(PacingCase{"ClosedAndDue", ZrAdMob::kInterstitialClosed, 180.5f, true, 0, 0},
                      PacingCase{"IdleAndDue", ZrAdMob::kInterstitialIdle, 500.0f, true, 0, 0},
                      PacingCase{"IdleAtThreshold", ZrAdMob::kInterstitialIdle, 180.0f, false,
                                 ZrAdMob::kInterstitialIdle, 180.0f},
                      PacingCase{"FailedBacksOff", ZrAdMob::kInterstitialFailed, 500.0f, false,
                                 ZrAdMob::kInterstitialIdle, 120.0f},
                      PacingCase{"Requested", ZrAdMob::kInterstitialLoadRequested, 500.0f, false,
                                 ZrAdMob::kInterstitialLoadRequested, 500.0f},
                      PacingCase{"Loaded", ZrAdMob::kInterstitialLoaded, 500.0f, false,
                                 ZrAdMob::kInterstitialLoaded, 500.0f},
                      PacingCase{"Shown", ZrAdMob::kInterstitialShown, 500.0f, false,
                                 ZrAdMob::kInterstitialShown, 500.0f}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

// The logo's rule has the same shape with a threshold of 10 s, again exclusive. Unlike the ready
// state it leaves a failed state and its play time untouched.
class LogoTest : public PacingRuleTest {};

TEST_P(LogoTest, RequestsALoadOnlyWhenDue) { ExpectLoadOnlyWhenDue([this] { ads->Pacing_Logo(); }); }

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoTest,
    ::testing::Values(PacingCase{"IdleAndDue", ZrAdMob::kInterstitialIdle, 10.5f, true, 0, 0},
                      PacingCase{"ClosedAndDue", ZrAdMob::kInterstitialClosed, 60.0f, true, 0, 0},
                      PacingCase{"IdleAtThreshold", ZrAdMob::kInterstitialIdle, 10.0f, false,
                                 ZrAdMob::kInterstitialIdle, 10.0f},
                      PacingCase{"Requested", ZrAdMob::kInterstitialLoadRequested, 60.0f, false,
                                 ZrAdMob::kInterstitialLoadRequested, 60.0f},
                      PacingCase{"Loaded", ZrAdMob::kInterstitialLoaded, 60.0f, false,
                                 ZrAdMob::kInterstitialLoaded, 60.0f},
                      PacingCase{"Failed", ZrAdMob::kInterstitialFailed, 60.0f, false,
                                 ZrAdMob::kInterstitialFailed, 60.0f},
                      PacingCase{"Shown", ZrAdMob::kInterstitialShown, 60.0f, false,
                                 ZrAdMob::kInterstitialShown, 60.0f}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

constexpr int kLogoFrames = 120;  // two seconds of logo at 60 frames per second

// Play time starts well above the logo's 10 s and no update runs in the loop. The first call moves
// the state to load requested, and that state holds back the other 119 calls.
TEST_F(AdTest, LogoRequestsOnceOverAllItsFrames) {
  ads->PlayTime_Set(40.0f);
  for (int frame = 0; frame < kLogoFrames; ++frame) ads->Pacing_Logo();
  EXPECT_EQ(requests.loads.size(), 1u);
}

TEST_F(AdTest, LogoRequestsOnceWhenTheLoadFailsAtOnce) {
  // Replaces the recorder, so requests no longer sees the loads and the provider's log lines are
  // counted instead. This provider answers with a failure during the load call, so the state is
  // already failed when the next frame asks.
  ZrAdMobAndroid::Provider_Set(std::make_unique<ZrAdMobDesktopProvider>());
  ads->PlayTime_Set(40.0f);
  int loadLogs = 0;
  for (int frame = 0; frame < kLogoFrames; ++frame) {
    ads->Pacing_Logo();
    // Each pass takes only its own frame's lines, so the sum counts every load once.
    loadLogs += CountLinesWith(engine::TakeFrameLog(), "answered as failed");
  }
  EXPECT_EQ(loadLogs, 1);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialFailed);
}

// After a failure the next request waits about 60 s of play; after a show about 170 s.
TEST_F(AdTest, RetryAfterAFailureComesSixtySecondsOfPlayLater) {
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialFailed);
  // This call makes no request: it turns failed into idle and sets play time to 120. The updates
  // then bring it to 179, still under the threshold of 180, and to 181, which is due.
  ads->Pacing_ReadyState();
  ads->Event_Update(59.0f);
  ads->Pacing_ReadyState();
  EXPECT_TRUE(requests.loads.empty());
  ads->Event_Update(2.0f);
  ads->Pacing_ReadyState();
  EXPECT_EQ(requests.loads.size(), 1u);
}

TEST_F(AdTest, NextRequestAfterAShowComesAboutOneHundredSeventySecondsLater) {
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialLoaded);
  ads->Pacing_ShowIfLoaded(true);
  // Without this callback the state would stay shown, from which the ready state never requests a
  // load, however long the play time.
  ZrAdMob_NativeCallback(ZrAdMob::kInterstitialClosed);
  // Showing set play time to the rearm value. That value plus 168 must not pass 180 while the
  // value plus 170 must, so the test holds only for a rearm value above 10 and up to 12.
  ads->Event_Update(168.0f);
  ads->Pacing_ReadyState();
  EXPECT_TRUE(requests.loads.empty());
  ads->Event_Update(2.0f);
  ads->Pacing_ReadyState();
  EXPECT_EQ(requests.loads.size(), 1u);
}

// ---- Play time, preparing and banners ----

TEST_F(AdTest, UpdateAddsFrameTimeAndStartsAnUnusablePlayTimeFromZero) {
  // An unusable play time counts as zero before the frame time is added: -7 with a step of 0.5
  // gives 0.5, not -6.5. NaN needs its own case because a plain test for less than zero is false
  // for it.
  const struct {
    float before, dt, after;
  } cases[] = {{0.0f, 0.25f, 0.25f}, {30.0f, 1.0f / 60.0f, 30.0f + 1.0f / 60.0f}, {-7.0f, 0.5f, 0.5f},
               {std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.5f}};
  for (const auto& c : cases) {
    ads->PlayTime_Set(c.before);
    ads->Event_Update(c.dt);
    EXPECT_FLOAT_EQ(ads->PlayTime(), c.after) << "from " << c.before;
  }
}

// Preparing sets play time to zero, not to the rearm value the pacing rules use. SetUp does not
// reset the prepared flag or the unit of the shared front, so neither is checked beforehand.
TEST_F(AdTest, PrepareStartsOverAndLoadsTheUnit) {
  ads->PlayTime_Set(77.0f);
  ads->BannerInterstitial_Prepare("unit-under-test");
  EXPECT_FLOAT_EQ(ads->PlayTime(), 0.0f);
  EXPECT_TRUE(ads->Prepared());
  EXPECT_STREQ(ads->UnitID().CString(), "unit-under-test");
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoadRequested);
  ASSERT_EQ(requests.loads.size(), 1u);
  EXPECT_EQ(requests.loads[0], "unit-under-test");
}

TEST_F(AdTest, BannerCallsForwardAndTrackVisibility) {
  ads->BannerAd_Show("banner-unit");
  EXPECT_TRUE(ads->BannerVisible());
  ads->BannerAd_Hide();
  EXPECT_FALSE(ads->BannerVisible());
  // Shown again so that the destroy below has a visible banner to clear; after the hide alone the
  // flag would already be false.
  ads->BannerAd_Show("banner-unit");
  ads->BannerAd_Destroy();
  EXPECT_FALSE(ads->BannerVisible());
  ads->TestMode_Set();
  EXPECT_EQ(requests.banners, (std::vector<std::string>{"banner-unit", "banner-unit"}));
  EXPECT_EQ(requests.bannerHides, 1);
  EXPECT_EQ(requests.bannerDestroys, 1);
  EXPECT_EQ(requests.testModes, 1);
}

// A local front, separate from the shared one, goes out of scope here. It never showed a banner,
// yet its destructor still sends the destroy request, exactly once.
TEST_F(AdTest, FrontTakesTheBannerDownWhenDestroyed) {
  { ZrAdMob front; }
  EXPECT_EQ(requests.bannerDestroys, 1);
}

}  // namespace
}  // namespace ad_test
