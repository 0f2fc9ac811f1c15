/*
 * Turns the snapshot taken after each frame into the inputs for the next one. Decide is the entry
 * point: it first settles advertising answers, the background and the exit question, and with none
 * of those in the way it lets Think pick an action for the screen on show. Taps and swipes go into
 * a queue sorted by frame and are handed out as their frames come, and no new action starts while
 * one is in flight. The mission chosen at the main menu steers the other screens until it is done.
 * Round results are recorded per minigame and feed the choice of how densely to tap. Random
 * choices draw from one generator, so adding or reordering a draw changes the rest of a seeded
 * run.
 */
#include "soak_player.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace soak {
namespace {

// Converts random waits into frame counts. The times of the next trip and the next back key are
// compared with the snapshot's game clock instead.
constexpr double kFramesPerSecond = 60.0;
constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 320.0f;
// Taps land this far inside a button's edge.
constexpr int kButtonInset = 3;

// The buttons of the front end's screens, screen points (x, y, width, height).
enum class Button {
  kMainOnePlayer, kMainTwoPlayers, kMainSettings, kMainPublisherPage, kMainGamePage,
  kSettingNickname, kSettingSound, kSettingHand, kSettingBack,
  kInGameSound, kInGameQuit, kInGameResume,
  kPlayMenuBack, kPlayMenuAlbum, kPlayMenuRemix,
  kAlbumBack, kAlbumPreviousPage, kAlbumNextPage, kAlbumStart, kAlbumClose,
  kPopupAgain, kPopupLeave, kPopupStore,
  kCount,
};
// Entries follow the order of the Button enumerators, which index this table, so a new button
// needs its rectangle at the same position. An entry left out at the end would be all zeros, and
// TapRect would then ask Int for a range whose low end lies above its high end.
constexpr VemoRect kButtons[static_cast<int>(Button::kCount)] = {
    // Main menu.
    {65, 64, 140, 140}, {274, 64, 140, 140}, {27, 237, 127, 65}, {177, 237, 127, 65}, {328, 237, 127, 65},
    // Settings opened from the main menu.
    {197, 61, 245, 24}, {286, 84, 145, 45}, {286, 173, 145, 45}, {360, 250, 106, 56},
    // Settings opened from a run: the in-game menu.
    {59, 180, 145, 45}, {295, 97, 106, 106}, {360, 250, 106, 56},
    // Play menu.
    {360, 0, 120, 50}, {13, 55, 218, 253}, {247, 55, 218, 253},
    // Mini album, and its game popup.
    {360, 0, 120, 50}, {0, 275, 163, 45}, {317, 275, 163, 45}, {130, 247, 107, 41}, {242, 247, 107, 41},
    // Game-over popups.
    {93, 163, 146, 40}, {243, 163, 146, 40}, {88, 215, 306, 62},
};
const VemoRect& ButtonRect(Button button) { return kButtons[static_cast<int>(button)]; }

// The album's icon grid: icon (row, column) of a page.
constexpr int kAlbumIconLeft = 12;
constexpr int kAlbumIconTop = 74;
constexpr int kAlbumIconStepX = 94;
constexpr int kAlbumIconStepY = 95;
constexpr int kAlbumIconSize = 79;
// Slots run row by row. Slot 0 starts at (12, 74), and the icon at row 1, column 2 starts at (12 +
// 188, 74 + 95) = (200, 169). The steps exceed the icon size, so neighbours don't overlap.
VemoRect AlbumIcon(int slot) {
  const int row = slot / kTrumbeloxAlbumIconColumns;
  const int column = slot % kTrumbeloxAlbumIconColumns;
  return {kAlbumIconLeft + kAlbumIconStepX * column, kAlbumIconTop + kAlbumIconStepY * row, kAlbumIconSize, kAlbumIconSize};
}
// A swipe: the finger's way across the album, and its steps.
constexpr float kSwipeDistance = 160.0f;
// One step per frame, so each move covers 160 / 4 = 40 points. With the touch down and up the
// swipe spans six frames.
constexpr int kSwipeSteps = 4;

// How often the player does what a restless player does, in seconds of game time.
constexpr double kFirstTripLow = 10.0, kFirstTripHigh = 40.0;
constexpr double kTripGapLow = 45.0, kTripGapHigh = 120.0;
constexpr double kTripLengthLow = 0.2, kTripLengthHigh = 4.0;
constexpr double kFirstBackLow = 20.0, kFirstBackHigh = 60.0;
constexpr double kBackGapLow = 60.0, kBackGapHigh = 150.0;
constexpr double kAnswerLow = 0.3, kAnswerHigh = 3.0;
constexpr double kReactionLow = 0.15, kReactionHigh = 0.9;
// Advertising answers: a load is answered as loaded this often, else as failed.
constexpr double kAdLoadedChance = 0.6;
constexpr double kAdAnswerLow = 0.5, kAdAnswerHigh = 6.0;
constexpr double kAdCloseLow = 1.0, kAdCloseHigh = 8.0;
constexpr int kAdCodeLoaded = 2;
constexpr int kAdCodeFailed = 3;
constexpr int kAdCodeClosed = 5;
// Chances, per decision.
constexpr double kMenuStrayChance = 0.04;
constexpr double kRunStrayChance = 0.25;
constexpr double kPlayMenuBackChance = 0.03;
constexpr double kAlbumExploreChance = 0.15;
constexpr double kPopupStoreChance = 0.2;
constexpr double kPopupAgainChance = 0.3;
constexpr double kInGameMenuChance = 0.12;
constexpr double kInGameSoundChance = 0.3;
constexpr double kInGameQuitChance = 0.15;
constexpr double kReadyWaitChance = 0.1;
constexpr double kPolicyExploreChance = 0.25;
constexpr int kMaxSettingToggles = 3;
// Limits the "again" answer in ThinkPopup: once two runs of the mission have started, the popup is
// left.
constexpr int kMaxRunsPerMission = 2;

// The first round of missions goes through every mode once, cheap ones first.
constexpr Mission kFirstMissions[] = {
    Mission::kSettings, Mission::kStorePages, Mission::kRemixOnePlayer,
    Mission::kAlbumOnePlayer, Mission::kRemixTwoPlayers, Mission::kAlbumTwoPlayers,
};

bool TwoPlayerMission(Mission m) { return m == Mission::kRemixTwoPlayers || m == Mission::kAlbumTwoPlayers; }
bool AlbumMission(Mission m) { return m == Mission::kAlbumOnePlayer || m == Mission::kAlbumTwoPlayers; }
bool RunMission(Mission m) { return AlbumMission(m) || m == Mission::kRemixOnePlayer || m == Mission::kRemixTwoPlayers; }

// Packs what identifies a screen into one number that Decide only compares for equality. Each
// factor leaves room for the field added after it, so popup must stay below 10 and the round below
// 1000, or two screens could share a key. Outside a run the round flow counts as 99 and the round
// as 0, so leftover values there don't look like a new screen. For example, front end 3 with no
// popup, run, settings or album flags gives 300099000 * 8 = 2400792000, already too large for a
// signed 32-bit integer.
long long ScreenKey(const Snapshot& s) {
  long long key = s.frontEnd;
  key = key * 10 + s.popup;
  key = key * 100 + (s.frontEnd == TRUMBELOX_STATE_SETTING ? s.frontEndOld : 0);
  key = key * 100 + (InRun(s) ? s.roundFlow : 99);
  key = key * 1000 + (InRun(s) ? s.round : 0);
  key = key * 2 + (s.albumSelection >= 0);
  key = key * 2 + s.albumSliding;
  key = key * 2 + s.openAnimation;
  return key;
}

}  // namespace

Player::Player(unsigned seed, std::vector<int> builtGames, double endTime)
    : rng_(seed), builtGames_(std::move(builtGames)), endTime_(endTime) {
  // The trip time is drawn before the back-key time; swapping the two would give the same seed a
  // different run.
  nextTripAt_ = Uniform(kFirstTripLow, kFirstTripHigh);
  nextBackAt_ = Uniform(kFirstBackLow, kFirstBackHigh);
}

double Player::Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
// Both ends are included, and low must not exceed high.
int Player::Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
// The draw lies in [0, 1), and one is used up whatever p is.
bool Player::Chance(double p) { return Uniform(0.0, 1.0) < p; }
// Rounds to the nearest frame but never below one, so a wait ends in a later frame: 0.15 s gives 9
// frames, 0.004 s gives 1.
long long Player::Frames(double seconds) const { return std::max(1LL, static_cast<long long>(std::lround(seconds * kFramesPerSecond))); }

void Player::Schedule(long long frame, const Input& input) {
  // upper_bound finds the place behind entries of the same frame, so inputs for one frame keep the
  // order they were scheduled in. The sorting matters because Decide takes touches from the front
  // only.
  auto at = std::upper_bound(queue_.begin(), queue_.end(), frame,
                             [](long long f, const std::pair<long long, Input>& e) { return f < e.first; });
  queue_.insert(at, {frame, input});
}

// A button press: the touch begins in this frame and ends in the next, where it began.
void Player::Tap(float x, float y) {
  Input down;
  down.kind = Input::Kind::kDown;
  down.x = x;
  down.y = y;
  Input up = down;
  up.kind = Input::Kind::kUp;
  // Think runs before Decide flushes the queue, so the touch goes down in the frame being decided.
  // The pending release keeps TouchIdle false, which holds back other actions until the finger is
  // up.
  Schedule(frame_, down);
  Schedule(frame_ + 1, up);
  counts_.taps++;
}

// Picks a whole-number point at least kButtonInset inside each edge. The settings' back button
// {360, 250, 106, 56} gives x from 363 to 462 and y from 253 to 302. A rectangle must be at least
// 7 points wide and high for the range to hold a value.
void Player::TapRect(const VemoRect& rect) {
  const float x = static_cast<float>(Int(rect.x + kButtonInset, rect.x + rect.width - 1 - kButtonInset));
  const float y = static_cast<float>(Int(rect.y + kButtonInset, rect.y + rect.height - 1 - kButtonInset));
  Tap(x, y);
}

// The point may land on a real button. Nothing notes what was hit, since the next decision goes by
// the snapshot. Tap counts it too, so strayTaps is a part of taps.
void Player::StrayTap() {
  Tap(static_cast<float>(Uniform(0.0, kScreenWidth)), static_cast<float>(Uniform(0.0, kScreenHeight)));
  counts_.strayTaps++;
}

// A finger drawn across the album: to the left shows the next page, to the right the previous.
void Player::Swipe(bool towardsNext) {
  const float y = static_cast<float>(Uniform(90.0, 250.0));
  const float from = towardsNext ? 400.0f : 80.0f;
  const float way = towardsNext ? -kSwipeDistance : kSwipeDistance;
  Input e;
  e.kind = Input::Kind::kDown;
  e.x = from;
  e.y = y;
  Schedule(frame_, e);
  e.kind = Input::Kind::kMove;
  for (int step = 1; step <= kSwipeSteps; ++step) {
    // Towards the next page x goes 400, 360, 320, 280, 240; the other way it goes from 80 up to
    // 240.
    e.x = from + way * step / kSwipeSteps;
    Schedule(frame_ + step, e);
  }
  // The event still holds the last move's position, so the finger lifts where it stopped.
  e.kind = Input::Kind::kUp;
  Schedule(frame_ + kSwipeSteps + 1, e);
}

// Overwrites the earlier wait, so the last call in a frame decides when the player thinks again.
void Player::ThinkIn(double low, double high) { thinkAt_ = frame_ + Frames(Uniform(low, high)); }

std::vector<Input> Player::Decide(const Snapshot& s) {
  // The snapshot describes the frame that has finished; inputs are chosen for the one after it.
  frame_ = s.frame + 1;
  if (s.frontEnd == TRUMBELOX_STATE_MINIGAME) gamesSeen_.insert(s.gameId);
  std::vector<Input> out;
  // backSentFrame_ is the frame the back key was sent for, so this looks at the first snapshot
  // that can show its effect. Only the first problem is kept.
  if (backSentFrame_ == s.frame && !s.exitQuestion && problem_.empty())
    problem_ = "the back key at frame " + std::to_string(s.frame) + " opened no exit question";

  // Advertising answers come whenever the platform has them.
  if (adAnsweredState_ != s.adState) adAnsweredState_ = -1;
  // adAnsweredState_ holds the state already answered, so a state that lasts several frames gets
  // one answer; the line above clears it once the state changes. A load request is answered after
  // 30 to 360 frames. This block comes before the early returns below, so answers arrive in the
  // background and under the exit question too.
  if (!adAnswerPending_ && adAnsweredState_ < 0) {
    if (s.adState == ZrAdMob::kInterstitialLoadRequested) {
      adAnswerPending_ = true;
      adAnswerCode_ = Chance(kAdLoadedChance) ? kAdCodeLoaded : kAdCodeFailed;
      adAnswerAt_ = frame_ + Frames(Uniform(kAdAnswerLow, kAdAnswerHigh));
    } else if (s.adState == ZrAdMob::kInterstitialShown) {
      adAnswerPending_ = true;
      adAnswerCode_ = kAdCodeClosed;
      adAnswerAt_ = frame_ + Frames(Uniform(kAdCloseLow, kAdCloseHigh));
    }
  }
  if (adAnswerPending_ && frame_ >= adAnswerAt_) {
    Input ad;
    ad.kind = Input::Kind::kAd;
    ad.code = adAnswerCode_;
    out.push_back(ad);
    adAnswerPending_ = false;
    adAnsweredState_ = s.adState;
    counts_.adAnswers++;
  }

  // Hands out the touches that are due. It is reached only at the end of Decide, yet the early
  // returns can't cut a gesture in half, because the back key and the trips start only when the
  // queue is empty.
  const auto flushTouches = [&] {
    while (!queue_.empty() && queue_.front().first <= frame_) {
      out.push_back(queue_.front().second);
      queue_.pop_front();
    }
  };
  // After the final yes only advertising answers still go out.
  if (yesSent_) return out;

  // Away from the game: nothing reaches it until it is back.
  if (background_) {
    // The trip's length is counted in frames, and the player waits a fresh reaction time after
    // coming back.
    if (frame_ >= foregroundAt_) {
      Input e;
      e.kind = Input::Kind::kForeground;
      out.push_back(e);
      background_ = false;
      thinkAt_ = frame_ + Frames(Uniform(kReactionLow, kReactionHigh));
    }
    return out;
  }
  // The exit question covers the game until it is answered.
  if (questionAsked_) {
    // questionAsked_ is set when the back key is sent, not read from the snapshot, so the answer
    // follows 18 to 180 frames later either way.
    if (frame_ >= answerAt_) {
      Input e;
      e.kind = finalBack_ ? Input::Kind::kExitYes : Input::Kind::kExitNo;
      out.push_back(e);
      questionAsked_ = false;
      if (finalBack_) {
        yesSent_ = true;
        counts_.backYes++;
      } else {
        counts_.backNo++;
      }
    }
    return out;
  }
  if (TouchIdle()) {
    const bool ending = s.gameTime >= endTime_;
    // The back key is tested before the trip, so when both are due the trip waits until the
    // question is answered. From endTime_ on, the next idle moment sends the final back key,
    // whatever nextBackAt_ says.
    if (ending || s.gameTime >= nextBackAt_) {
      Input e;
      e.kind = Input::Kind::kBack;
      out.push_back(e);
      questionAsked_ = true;
      finalBack_ = ending;
      backSentFrame_ = frame_;
      answerAt_ = frame_ + Frames(Uniform(kAnswerLow, kAnswerHigh));
      nextBackAt_ = s.gameTime + Uniform(kBackGapLow, kBackGapHigh);
      return out;
    }
    if (s.gameTime >= nextTripAt_) {
      Input e;
      e.kind = Input::Kind::kBackground;
      out.push_back(e);
      background_ = true;
      foregroundAt_ = frame_ + Frames(Uniform(kTripLengthLow, kTripLengthHigh));
      // The gap is measured from the departure, not from the return.
      nextTripAt_ = s.gameTime + Uniform(kTripGapLow, kTripGapHigh);
      counts_.trips++;
      return out;
    }
  }

  // A new screen (or a new state of the round flow): take it in, then act.
  const long long key = ScreenKey(s);
  // A changed key replaces any wait still running, such as a long one set during play.
  if (key != screenKey_) {
    screenKey_ = key;
    thinkAt_ = frame_ + Frames(Uniform(kReactionLow, kReactionHigh));
    // The mark lasts while a popup is up and falls when it closes. Testing it only on a key change
    // is enough, since the popup is part of the key.
    storeTappedThisPopup_ = storeTappedThisPopup_ && s.popup != TRUMBELOX_POPUP_NONE;
    // lastRound_ still holds the previous frame's round here, as it is updated further down.
    // Returning from the in-game menu to the same READY screen therefore keeps the mark, and the
    // menu isn't opened again.
    if (InRun(s) && s.roundFlow == MINIGAME_STATE_READY && s.round != lastRound_) menuOpenedThisRound_ = false;
    // A policy is drawn only once the previous one has been scored, so interrupting play with the
    // in-game menu doesn't change it midway.
    if (InRun(s) && s.roundFlow == MINIGAME_STATE_PLAY && s.frontEnd == TRUMBELOX_STATE_MINIGAME && policyScored_) {
      policy_ = ChoosePolicy(s.gameId);
      policyGame_ = s.gameId;
      policyScored_ = false;
    }
    if (InRun(s) && s.roundFlow == MINIGAME_STATE_SHOW_RESULT && !policyScored_) {
      PolicyRecord& record = policies_[policyGame_][static_cast<int>(policy_)];
      record.tries++;
      // Only the first player's success counts, in two-player runs as well.
      record.wins += s.success[0] != 0;
      policyScored_ = true;
    }
  }
  // Runs of the mission: one more at every run start (a new run also restarts the rounds).
  if (InRun(s) && (!inRun_ || s.round < lastRound_)) missionRuns_++;
  if (!InRun(s) && inRun_) missionDone_ = missionDone_ || missionRuns_ > 0;
  inRun_ = InRun(s);
  lastRound_ = InRun(s) ? s.round : 0;

  // Thinking comes before flushing, so a tap decided now begins in this same frame.
  if (TouchIdle() && frame_ >= thinkAt_) Think(s);
  flushTouches();
  return out;
}

// Sets the ordinary reaction wait first; a handler that wants another pace calls ThinkIn again and
// overrides it. The settings screen has two layouts, told apart by the front end state it was
// opened from.
void Player::Think(const Snapshot& s) {
  ThinkIn(kReactionLow, kReactionHigh);
  switch (s.frontEnd) {
    case TRUMBELOX_STATE_LOGO: break;
    case TRUMBELOX_STATE_TITLE: StrayTap(); break;
    case TRUMBELOX_STATE_MAINMENU: ThinkMainMenu(s); break;
    case TRUMBELOX_STATE_SETTING:
      if (s.frontEndOld == TRUMBELOX_STATE_MINIGAME) ThinkInGameMenu(s);
      else ThinkSettings(s);
      break;
    case TRUMBELOX_STATE_MAINMENU_PLAY: ThinkPlayMenu(s); break;
    case TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM: ThinkAlbum(s); break;
    case TRUMBELOX_STATE_MINIGAME:
      if (s.popup != TRUMBELOX_POPUP_NONE) ThinkPopup(s);
      else ThinkRun(s);
      break;
    default: StrayTap(); break;
  }
}

Mission Player::NextMission() {
  constexpr int kMissions = static_cast<int>(Mission::kCount);
  Mission next;
  // kFirstMissions needs an entry for each mission, because this index runs up to kMissions - 1.
  if (missionsStarted_ < kMissions) {
    next = kFirstMissions[missionsStarted_];
  } else if (Chance(0.3)) {
    next = static_cast<Mission>(Int(0, kMissions - 1));
  } else {
    // The least visited mode, ties broken at random.
    const int fewest = *std::min_element(std::begin(missionCounts_), std::end(missionCounts_));
    std::vector<int> candidates;
    // With visit counts 2, 1, 1, 2, 2, 2 the fewest is 1, so missions 1 and 2 are the candidates.
    for (int m = 0; m < kMissions; ++m) {
      if (missionCounts_[m] == fewest) candidates.push_back(m);
    }
    next = static_cast<Mission>(candidates[Int(0, static_cast<int>(candidates.size()) - 1)]);
  }
  missionsStarted_++;
  missionCounts_[static_cast<int>(next)]++;
  return next;
}

void Player::ThinkMainMenu(const Snapshot& s) {
  if (Chance(kMenuStrayChance)) return StrayTap();
  // Missions change only here. One that isn't done when the player returns to the main menu is
  // simply taken up again, with its run count and album target intact.
  if (missionDone_) {
    mission_ = NextMission();
    missionDone_ = false;
    missionRuns_ = 0;
    albumTarget_ = -1;
    togglesLeft_ = Int(0, kMaxSettingToggles);
  }
  switch (mission_) {
    case Mission::kSettings: TapRect(ButtonRect(Button::kMainSettings)); break;
    case Mission::kStorePages:
      TapRect(ButtonRect(Chance(0.5) ? Button::kMainPublisherPage : Button::kMainGamePage));
      counts_.storeTaps++;
      // The tap itself completes this mission; no other screen has a part in it.
      missionDone_ = true;
      break;
    default:
      TapRect(ButtonRect(TwoPlayerMission(mission_) ? Button::kMainTwoPlayers : Button::kMainOnePlayer));
      break;
  }
}

// A stray tap can lead here during another mission; the player then just goes back, and the
// mission stays open.
void Player::ThinkSettings(const Snapshot& s) {
  if (Chance(kMenuStrayChance)) return StrayTap();
  if (mission_ == Mission::kSettings && togglesLeft_ > 0) {
    static constexpr Button kToggles[] = {Button::kSettingNickname, Button::kSettingSound, Button::kSettingHand};
    const Button toggle = kToggles[Int(0, 2)];
    TapRect(ButtonRect(toggle));
    if (toggle != Button::kSettingNickname) counts_.optionToggles++;
    togglesLeft_--;
    return;
  }
  TapRect(ButtonRect(Button::kSettingBack));
  counts_.settingsVisits++;
  if (mission_ == Mission::kSettings) missionDone_ = true;
}

void Player::ThinkInGameMenu(const Snapshot& s) {
  if (Chance(kInGameSoundChance)) {
    TapRect(ButtonRect(Button::kInGameSound));
    counts_.optionToggles++;
    return;
  }
  // The first visit resumes; a quit comes first in an album run, where it costs the least.
  const bool quit = counts_.inGameResumes > 0 &&
                    ((counts_.inGameQuits == 0 && s.albumActive) || Chance(kInGameQuitChance));
  // With one resume counted and no quit yet, a visit in an album run quits for certain. After the
  // first quit the chance is 15 percent.
  TapRect(ButtonRect(quit ? Button::kInGameQuit : Button::kInGameResume));
  (quit ? counts_.inGameQuits : counts_.inGameResumes)++;
}

void Player::ThinkPlayMenu(const Snapshot& s) {
  if (Chance(kMenuStrayChance)) return StrayTap();
  // The random step back leaves missionDone_ unset, so the main menu sends the player here again
  // for the same mission.
  if (missionDone_ || !RunMission(mission_) || Chance(kPlayMenuBackChance)) {
    TapRect(ButtonRect(Button::kPlayMenuBack));
    return;
  }
  TapRect(ButtonRect(AlbumMission(mission_) ? Button::kPlayMenuAlbum : Button::kPlayMenuRemix));
}

void Player::ThinkAlbum(const Snapshot& s) {
  // Taps wait until the album has come to rest. The end of either movement changes the screen key,
  // which starts a new reaction wait.
  if (s.albumSliding || s.openAnimation) return;
  if (Chance(kMenuStrayChance)) return StrayTap();
  if (missionDone_ || !AlbumMission(mission_)) {
    TapRect(ButtonRect(Button::kAlbumBack));
    return;
  }
  if (albumTarget_ < 0 && !builtGames_.empty()) {
    // A minigame not played yet, while there is one: a long soak then meets every minigame.
    std::vector<int> unseen;
    for (int id : builtGames_)
      if (gamesSeen_.count(id) == 0) unseen.push_back(id);
    const std::vector<int>& from = unseen.empty() ? builtGames_ : unseen;
    // The target is kept until a new mission resets it to -1, so page turns and wrong popups don't
    // change the goal.
    albumTarget_ = from[Int(0, static_cast<int>(from.size()) - 1)];
  }
  if (s.albumSelection >= 0) {
    // The game popup: start the chosen one, close any other.
    if (s.albumSelection == albumTarget_) {
      TapRect(ButtonRect(Button::kAlbumStart));
    } else {
      TapRect(ButtonRect(Button::kAlbumClose));
      counts_.albumPopupsClosed++;
    }
    return;
  }
  // Minigame ids fill the pages in order: the quotient is the page and the remainder, used below,
  // the slot.
  const int targetPage = albumTarget_ / kTrumbeloxAlbumIconsPerPage;
  if (s.albumPage != targetPage) {
    // The shorter way round the six pages.
    const int ahead = (targetPage - s.albumPage + kTrumbeloxAlbumPageCount) % kTrumbeloxAlbumPageCount;
    const bool next = ahead <= kTrumbeloxAlbumPageCount / 2;
    if (Chance(0.5)) {
      TapRect(ButtonRect(next ? Button::kAlbumNextPage : Button::kAlbumPreviousPage));
    } else {
      Swipe(next);
    }
    counts_.albumPageTurns++;
    return;
  }
  // Exploring can open another minigame's popup, which the branch above closes before the target
  // is tried again.
  const int slot = Chance(kAlbumExploreChance) ? Int(0, kTrumbeloxAlbumIconsPerPage - 1)
                                               : albumTarget_ % kTrumbeloxAlbumIconsPerPage;
  TapRect(AlbumIcon(slot));
}

void Player::ThinkPopup(const Snapshot& s) {
  if (!storeTappedThisPopup_ && Chance(kPopupStoreChance)) {
    TapRect(ButtonRect(Button::kPopupStore));
    storeTappedThisPopup_ = true;
    counts_.storeTaps++;
    return;
  }
  // The first chance to play again is always taken, later ones 30 percent of the time.
  const bool again = missionRuns_ < kMaxRunsPerMission && (counts_.popupAgain == 0 || Chance(kPopupAgainChance));
  TapRect(ButtonRect(again ? Button::kPopupAgain : Button::kPopupLeave));
  (again ? counts_.popupAgain : counts_.popupLeave)++;
}

void Player::ThinkRun(const Snapshot& s) {
  const bool two = s.runPlayMode == kMinigamePlayModeTwoPlayers;
  switch (s.roundFlow) {
    case MINIGAME_STATE_READY:
      // Visits the menu at most once per READY screen, and only in one-player runs. It is certain
      // until the menu has been opened once, and in album runs until a quit has been made, which
      // gives ThinkInGameMenu its occasion to quit.
      if (!two && !menuOpenedThisRound_ &&
          (counts_.inGameMenus == 0 || (counts_.inGameQuits == 0 && s.albumActive) || Chance(kInGameMenuChance))) {
        TapRect(s.menuButton);
        menuOpenedThisRound_ = true;
        counts_.inGameMenus++;
      } else if (Chance(kReadyWaitChance)) {
        // Let the READY screen run out by itself.
        ThinkIn(kMinigameReadySecondsOnePlayer, kMinigameReadySecondsOnePlayer + 1.0);
      } else {
        TapBoard(s);
      }
      break;
    case MINIGAME_STATE_PLAY: ThinkPlay(s); break;
    default:
      // Other round states get a stray tap a quarter of the time, then a wait of 24 to 90 frames.
      if (Chance(kRunStrayChance)) StrayTap();
      ThinkIn(0.4, 1.5);
      break;
  }
}

void Player::ThinkPlay(const Snapshot& s) {
  switch (policy_) {
    case TapPolicy::kIdle:
      if (Chance(kMenuStrayChance)) StrayTap();
      ThinkIn(0.5, 1.0);
      break;
    case TapPolicy::kSparse:
      TapBoard(s);
      ThinkIn(0.3, 1.0);
      break;
    case TapPolicy::kDense:
      TapBoard(s);
      // This is 3 to 15 frames. A tap occupies two, so even the shortest wait finds the queue
      // empty again.
      ThinkIn(0.05, 0.25);
      break;
    case TapPolicy::kCount: break;
  }
}

Player::TapPolicy Player::ChoosePolicy(int gameId) {
  constexpr int kPolicies = static_cast<int>(TapPolicy::kCount);
  if (Chance(kPolicyExploreChance)) return static_cast<TapPolicy>(Int(0, kPolicies - 1));
  // Looking up a minigame with no record yet creates one with zero tries and wins.
  const PolicyRecord* records = policies_[gameId];
  int best = Int(0, kPolicies - 1);
  double bestRate = -1.0;
  for (int i = 0; i < kPolicies; ++i) {
    const int p = (best + i) % kPolicies;  // ties go to the random first one
    // The added 1 and 2 keep small samples moderate and avoid dividing by zero: untried gives 0.5,
    // no wins in two tries 0.25, three wins in four 0.67.
    const double rate = (records[p].wins + 1.0) / (records[p].tries + 2.0);
    if (rate > bestRate) {
      bestRate = rate;
      best = p;
    }
  }
  return static_cast<TapPolicy>(best);
}

void Player::TapBoard(const Snapshot& s) {
  // In two-player runs each tap picks one of the two boards at random, so one policy plays both
  // sides.
  const int player = s.runPlayMode == kMinigamePlayModeTwoPlayers ? Int(0, 1) : 0;
  TapRect(s.board[player]);
}

}  // namespace soak
