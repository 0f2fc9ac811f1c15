// The soak's player: decides each frame's input from what the game shows, as a restless
// person would. It works through the game's modes in turn (one- and two-player non-stop remix,
// one- and two-player album challenges, the settings, the store pages), taps the buttons of the
// screen it is on, taps the boards at random during play, and now and then sends the game to
// the background and back, presses the back key and answers the exit question with no, and
// answers the advertising requests as the platform would. At the end it presses back and
// answers yes.
//
// Everything it does comes from its own seeded generator, so a run is repeatable.
#pragma once

#include <deque>
#include <set>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "soak_snapshot.h"

namespace soak {

// One input to the game, delivered before a frame.
struct Input {
  enum class Kind { kDown, kMove, kUp, kBack, kBackground, kForeground, kExitNo, kExitYes, kAd };
  Kind kind = Kind::kDown;
  float x = 0.0f;  // screen points, origin top left
  float y = 0.0f;
  int code = 0;  // advertising callback code
};

// The modes the player works through, one visit to the main menu each.
enum class Mission { kRemixOnePlayer, kAlbumOnePlayer, kRemixTwoPlayers, kAlbumTwoPlayers, kSettings, kStorePages, kCount };

// What the player did, for the summary and the coverage.
struct PlayerCounts {
  int trips = 0;
  int backNo = 0;
  int backYes = 0;
  int inGameMenus = 0;
  int inGameResumes = 0;
  int inGameQuits = 0;
  int settingsVisits = 0;
  int optionToggles = 0;
  int storeTaps = 0;
  int popupAgain = 0;
  int popupLeave = 0;
  int albumPageTurns = 0;
  int albumPopupsClosed = 0;
  int adAnswers = 0;
  long long taps = 0;
  long long strayTaps = 0;
};

class Player {
 public:
  // builtGames: the GAMEIDs whose minigames exist (the album starts only those).
  // endTime: the game time from which the player heads for the exit.
  Player(unsigned seed, std::vector<int> builtGames, double endTime);

  // The input for the coming frame, decided from the state after the last one. The player
  // keeps track of what it sent (the background, the exit question it asked).
  std::vector<Input> Decide(const Snapshot& now);
  bool InBackground() const { return background_; }
  // The final "yes" was sent.
  bool Done() const { return yesSent_; }
  // Something the game did that a player would call broken (a back key that asked nothing).
  const std::string& Problem() const { return problem_; }
  const PlayerCounts& counts() const { return counts_; }

 private:
  // Tap policies during play, tried per minigame; the one that wins most is played most.
  enum class TapPolicy { kIdle, kSparse, kDense, kCount };
  struct PolicyRecord {
    int tries = 0;
    int wins = 0;
  };

  double Uniform(double low, double high);
  int Int(int low, int high);
  bool Chance(double p);
  long long Frames(double seconds) const;

  bool TouchIdle() const { return queue_.empty(); }
  void Schedule(long long frame, const Input& input);
  void Tap(float x, float y);
  void TapRect(const VemoRect& rect);
  void StrayTap();
  void Swipe(bool towardsNext);
  void ThinkIn(double low, double high);

  void Think(const Snapshot& s);
  void ThinkMainMenu(const Snapshot& s);
  void ThinkSettings(const Snapshot& s);
  void ThinkInGameMenu(const Snapshot& s);
  void ThinkPlayMenu(const Snapshot& s);
  void ThinkAlbum(const Snapshot& s);
  void ThinkPopup(const Snapshot& s);
  void ThinkRun(const Snapshot& s);
  void ThinkPlay(const Snapshot& s);
  Mission NextMission();
  TapPolicy ChoosePolicy(int gameId);
  void TapBoard(const Snapshot& s);

  std::mt19937 rng_;
  std::vector<int> builtGames_;
  std::set<int> gamesSeen_;  // minigames played so far: album challenges go for the others first
  double endTime_;
  long long frame_ = 0;  // the frame being decided
  std::deque<std::pair<long long, Input>> queue_;  // touches in flight, by frame
  long long thinkAt_ = 0;
  long long screenKey_ = -1;

  // The mission under way and how far it got.
  Mission mission_ = Mission::kCount;
  int missionsStarted_ = 0;
  int missionCounts_[static_cast<int>(Mission::kCount)] = {};
  int missionRuns_ = 0;      // runs started in this mission
  bool missionDone_ = true;  // head back to the main menu for the next one
  int togglesLeft_ = 0;
  int albumTarget_ = -1;
  bool menuOpenedThisRound_ = false;
  bool storeTappedThisPopup_ = false;
  int lastRound_ = 0;
  bool inRun_ = false;

  // Play.
  std::map<int, PolicyRecord[static_cast<int>(TapPolicy::kCount)]> policies_;
  TapPolicy policy_ = TapPolicy::kIdle;
  int policyGame_ = -1;
  bool policyScored_ = true;

  // The trips, the back key and the advertising answers.
  bool background_ = false;
  long long foregroundAt_ = 0;
  double nextTripAt_ = 0.0;
  double nextBackAt_ = 0.0;
  bool questionAsked_ = false;
  long long answerAt_ = 0;
  long long backSentFrame_ = -1;
  bool finalBack_ = false;
  bool yesSent_ = false;
  bool adAnswerPending_ = false;
  long long adAnswerAt_ = 0;
  int adAnswerCode_ = 0;
  int adAnsweredState_ = -1;

  std::string problem_;
  PlayerCounts counts_;
};

}  // namespace soak
