// A whole game in the test: the game layer with the real front end, stepped frame by frame at
// 1/60 s, its trace collected after every frame as the headless runner writes it, touches
// delivered as the platform would, and a fresh save directory per test. Bots play the
// minigames they know, to win or to lose.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "App/GameScene.h"
#include "App/GameTrace.h"
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame000.h"
#include "Minigames/Minigame045.h"
#include "Minigames/Minigame050.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Vemo/VemoTime.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/file_utils.h"

namespace remix_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kScreenHeight = 320.0f;
constexpr int kTitleState = 2;
constexpr int kMainMenuState = 4;
constexpr int kPlayMenuState = 6;
constexpr int kRunState = 18;
constexpr int kSettingState = 20;

// One frame of the trace: the field values as JSON text.
struct TraceFrame {
  long long frame = 0;
  double t = 0.0;
  std::map<std::string, std::string> fields;

  int Int(const std::string& name) const { return std::stoi(fields.at(name)); }
  double Double(const std::string& name) const { return std::stod(fields.at(name)); }
  // "[a,b]" fields.
  std::vector<int> Ints(const std::string& name) const {
    std::vector<int> values;
    std::string text = fields.at(name);
    for (char& c : text) {
      if (c == '[' || c == ']' || c == ',') c = ' ';
    }
    std::istringstream in(text);
    for (int v; in >> v;) values.push_back(v);
    return values;
  }
  int Of(const std::string& name, int player) const { return Ints(name).at(static_cast<size_t>(player)); }
};

// Screen points of the front end's buttons.
struct Point {
  float x;
  float y;
};
constexpr Point kTitleTap = {240, 160};
constexpr Point kOnePlayerButton = {135, 134};
constexpr Point kTwoPlayersButton = {344, 134};
constexpr Point kNonstopButton = {356, 180};
constexpr Point kPopupAgain = {166, 183};
constexpr Point kPopupLeave = {316, 183};
constexpr Point kPopupStore = {241, 246};
constexpr Point kInGameResume = {413, 278};
constexpr Point kInGameQuit = {348, 150};

// ---- Space war as a bot sees it ------------------------------------------------------------
// The ship's 28 x 24 box at y 147 steps 28 points at 200 points a second between x 8 and 204.
// Saucers fly between x 0 and 190, bouncing off the sides, and drop 9 x 16 beams from (20, 40)
// on their sprite at the firing times of the game data; a beam falls at 100 points a second
// and is gone once it reaches y 171. A way is -1 (a step left), 0 (stay) or 1 (a step right).
namespace spacewar {

constexpr double kShipTop = 147.0;
constexpr double kShipBottom = 171.0;
constexpr double kShipWidth = 28.0;
constexpr double kShipStep = 28.0;
constexpr double kShipSpeed = 200.0;
constexpr double kShipLeftmost = 8.0;
constexpr double kShipRightmost = 204.0;
constexpr double kSaucerLeftmost = 0.0;
constexpr double kSaucerRightmost = 190.0;
constexpr double kEmitterX = 20.0;
constexpr double kEmitterY = 40.0;
constexpr double kBeamWidth = 9.0;
constexpr double kBeamHeight = 16.0;
constexpr double kBeamSpeed = 100.0;
constexpr double kBoxRoom = 1.0;        // the game truncates boxes to whole points
constexpr double kForeseenRoom = 3.0;   // a saucer's place at a later shot is foreseen roughly
constexpr int kStepFrames = 10;         // from the tap until the step has covered its 28 points
constexpr int kHorizonFrames = 90;      // how far ahead the dodger looks

// A beam in flight (delay 0) or one a saucer fires `delay` seconds from now, from (x, y).
struct Beam {
  double x;
  double y;
  double delay;
  double room;
};

inline double Bounced(double x) {
  const double span = kSaucerRightmost - kSaucerLeftmost;
  double p = std::fmod(x - kSaucerLeftmost, 2 * span);
  if (p < 0) p += 2 * span;
  return kSaucerLeftmost + (p > span ? 2 * span - p : p);
}

inline std::vector<Beam> BeamsOf(const MINIGAME_045_GAMEDATA* war) {
  std::vector<Beam> beams;
  for (const MINIGAME_045_BEAM& beam : war->saucerBeams) {
    if (beam.active) beams.push_back({beam.x, beam.y, 0.0, kBoxRoom});
  }
  const double now = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  for (const MINIGAME_045_SAUCER& saucer : war->saucers) {
    if (saucer.state != SPACEWAR_SAUCER_FLYING) continue;
    for (int shot = saucer.shots; shot < kSpaceWarSaucerShots; ++shot) {
      const double delay = std::max(0.0, saucer.fireTimes[shot] - now);
      if (delay > kHorizonFrames * kFrame) break;
      const double x = Bounced(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&saucer.motion) +
                               MINIGAME_PHYSICS_OBJECT_GetSpeedX(&saucer.motion) * delay);
      beams.push_back({x + kEmitterX, MINIGAME_PHYSICS_OBJECT_GetCurrentY(&saucer.motion) + kEmitterY, delay, kForeseenRoom});
    }
  }
  return beams;
}

// Whether the beam meets a ship at x in the update `frame` frames from now, which tests the
// beam where the update before left it.
inline bool Hits(const Beam& beam, double x, int frame) {
  const double seconds = (frame - 1) * kFrame - beam.delay;
  if (seconds < 0.0) return false;
  const double y = beam.y + kBeamSpeed * seconds;
  return y < kShipBottom + kBoxRoom && y + kBeamHeight > kShipTop - kBoxRoom && beam.x < x + kShipWidth + beam.room &&
         beam.x + kBeamWidth > x - beam.room;
}

// Plays ahead: the most frames a ship at x can stay unhit from `frame` on (up to the horizon),
// waiting a frame or stepping either way at each choice.
class Dodger {
 public:
  explicit Dodger(std::vector<Beam> beams) : beams_(std::move(beams)) {}

  int Survive(double x, int frame) {
    if (frame >= kHorizonFrames) return kHorizonFrames;
    const auto key = std::make_pair(static_cast<int>(std::lround(x * 4)), frame);
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    int best = Hit(x, frame + 1) ? frame + 1 : Survive(x, frame + 1);
    for (int way = -1; way <= 1 && best < kHorizonFrames; way += 2) best = std::max(best, Step(x, frame, way));
    memo_[key] = best;
    return best;
  }
  // A step from x tapped in the frame after `frame`: the frames survived.
  int Step(double x, int frame, int way) {
    const double to = std::clamp(x + way * kShipStep, kShipLeftmost, kShipRightmost);
    if (to == x) return frame;  // against the edge: no step
    for (int f = 1; f <= kStepFrames; ++f) {
      const double moved = std::min(kShipStep, kShipSpeed * (f - 1) * kFrame);
      const double at = std::clamp(x + way * moved, kShipLeftmost, kShipRightmost);
      if (Hit(at, frame + f)) return frame + f;
    }
    return Survive(to, frame + kStepFrames);
  }
  bool Hit(double x, int frame) const {
    return std::any_of(beams_.begin(), beams_.end(), [&](const Beam& beam) { return Hits(beam, x, frame); });
  }

 private:
  std::vector<Beam> beams_;
  std::map<std::pair<int, int>, int> memo_;
};

// The dodger's choice for a ship that can be steered now: staying while that lasts as long as
// any step would.
inline int DodgeWay(const MINIGAME_045_GAMEDATA* war) {
  if (war == nullptr) return 0;
  Dodger dodger(BeamsOf(war));
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&war->ship);
  const int stay = dodger.Hit(x, 1) ? 1 : dodger.Survive(x, 1);
  const int left = dodger.Step(x, 0, -1);
  const int right = dodger.Step(x, 0, 1);
  if (stay >= left && stay >= right) return 0;
  return left > right ? -1 : 1;
}

// The loser's choice: a step towards the beam in flight that comes down first among those the
// ship can still get under; none while the ship is under it.
inline int MeetWay(const MINIGAME_045_GAMEDATA* war) {
  if (war == nullptr) return 0;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&war->ship);
  const double centre = x + kShipWidth / 2;
  const MINIGAME_045_BEAM* target = nullptr;
  for (const MINIGAME_045_BEAM& beam : war->saucerBeams) {
    if (!beam.active) continue;
    const double gap = std::max(0.0, std::abs(beam.x + kBeamWidth / 2 - centre) - kShipWidth / 2);
    const double stepsToGo = std::ceil(gap / kShipStep);
    const double secondsLeft = (kShipBottom - beam.y) / kBeamSpeed;
    if (stepsToGo * kStepFrames * kFrame < secondsLeft && (target == nullptr || beam.y > target->y)) target = &beam;
  }
  if (target == nullptr) return 0;
  if (target->x < x + kShipWidth && target->x + kBeamWidth > x) return 0;
  return target->x + kBeamWidth / 2 < centre ? -1 : 1;
}

}  // namespace spacewar

class RunBench : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-remix-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    engine::FileUtils::shared()->setWritablePath(dir_);
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
    ZrRandom::SharedObject()->Randomize(Seed());
    TRUMBELOX_POPUP_ResetType();  // the front end's record outlives a test; a process starts without a popup
    layer_ = new GameSceneLayer();
  }
  void TearDown() override {
    layer_->release();
    VemoTime_CurrentLayer(nullptr);  // the game clock would still read the freed layer
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  virtual unsigned Seed() const { return 7u; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      layer_->update(kFrame);
      GameTraceValues values;
      GameTrace_Collect(&values);
      TraceFrame frame;
      frame.frame = frameCount_++;
      frame.t = values.t;
      for (const auto& field : values.fields) frame.fields[field.first] = field.second;
      trace_.push_back(frame);
    }
  }
  // Steps until the condition holds after a frame; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool(const TraceFrame&)>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (condition(trace_.back())) return true;
    }
    return false;
  }
  const TraceFrame& Now() const { return trace_.back(); }

  static ZrTemplatePoint2D<float> Engine(Point p) { return ZrTemplatePoint2D<float>(p.x, kScreenHeight - p.y); }
  // A touch that begins in this frame and ends in the next.
  void Tap(Point p) {
    Press(p);
    Release(p);
  }
  void Press(Point p) {
    layer_->ZrEventTouch_Begin(0, Engine(p));
    Step();
  }
  void Release(Point p) {
    layer_->ZrEventTouch_End(0, Engine(p));
    Step();
  }

  // From launch to the play menu in the play mode's button.
  void ToPlayMenu(Point playersButton) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    Tap(kTitleTap);
    ASSERT_EQ(Now().Int("fe"), kMainMenuState);
    Tap(playersButton);
    ASSERT_EQ(Now().Int("fe"), kPlayMenuState);
  }
  void StartRemix() {
    Tap(kNonstopButton);
    ASSERT_EQ(Now().Int("fe"), kRunState);
    ASSERT_EQ(Now().Int("mg"), MINIGAME_STATE_READY);
    ASSERT_EQ(Now().Int("round"), 1);
  }

  // The centre of a player's board, in screen points.
  static Point BoardCentre(int player) {
    double x = 0.0;
    double y = 0.0;
    MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &x, &y);
    return {static_cast<float>(x + kMinigameBoardWidth / 2), static_cast<float>(y + kMinigameBoardHeight / 2)};
  }

  // ---- Bots: players for the minigames the bench knows ------------------------------------
  // A bot plays the bound minigame for one player during PLAY, either to win the round or to
  // lose it on purpose; a minigame it does not know it leaves untouched. Call it every frame:
  // between rounds it forgets what it did in the last one. Returns whether it tapped in this
  // frame (a tap steps the two frames it takes).
  enum class Aim { kWin, kLose };
  bool Play(int player, Aim aim) {
    if (MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_PLAY) {
      ForgetRound(player);
      return false;
    }
    const Bot* bot = BotFor(MINIGAME_BASE_GAMEID_Get());
    if (bot == nullptr) return false;
    const Move move = aim == Aim::kWin ? bot->win : bot->lose;
    return move != nullptr && (this->*move)(player);
  }
  // Whether a bot knows the minigame.
  static bool KnowsGame(int gameId) { return BotFor(gameId) != nullptr; }

  // The bound row's game data of a player, read through the table as the round flow does.
  static void* BoundGameData(int player) {
    const int gameId = MINIGAME_BASE_GAMEID_Get();
    if (!MINIGAME_TABLE_IsBuilt(gameId)) return nullptr;
    return minigame_table[gameId].GetGameData(MINIGAME_BASE_PLAYERINFO_Get(player), nullptr);
  }

  // A duck hunter: it fires when a duck will cross the gun's line as the bullet gets there,
  // keeping the half-second between shots and holding fire while a UFO is near that line.
  bool HuntDucks(int player) {
    const MINIGAME_000_DUCKHUNTING* hunter = MINIGAME_000_DUCKHUNTING_Get(player);
    if (hunter == nullptr || hunter->header.gameData == nullptr) return false;
    const auto* data = static_cast<const MINIGAME_000_DUCKHUNTING_GAMEDATA*>(hunter->header.gameData);
    const double play = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    if (play - lastShot_[player] < kShotSpacing) return false;
    const double meet = play + kBulletRise;  // when a bullet fired now is level with the flyers
    bool duckInLine = false;
    for (const MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) {
      if (flyer.state != DUCKHUNTING_FLYER_FLYING) continue;
      const double x = flyer.startX + flyer.speed * meet;
      if (flyer.kind == DUCKHUNTING_KIND_UFO && x > kGunLine - kUfoKeepOff && x < kGunLine + kUfoKeepOff) return false;
      if (flyer.kind == DUCKHUNTING_KIND_DUCK && x > kGunLine - kAim && x < kGunLine + kAim) duckInLine = true;
    }
    if (!duckInLine) return false;
    lastShot_[player] = play;
    Press(BoardCentre(player));
    Release(BoardCentre(player));
    return true;
  }

  // Space war pilots: one dodges every beam it can, one steps under them.
  bool DodgeBeams(int player) { return StepShip(player, spacewar::DodgeWay(SpaceWarShipReady(player))); }
  bool MeetBeams(int player) { return StepShip(player, spacewar::MeetWay(SpaceWarShipReady(player))); }

  // A same card player that wins: it taps the two cards of each pair in turn.
  bool MatchPairs(int player) {
    const auto* cards = static_cast<const MINIGAME_050_GAMEDATA*>(BoundGameData(player));
    if (cards == nullptr) return false;
    int cell = kSameCardNoCell;
    if (cards->selecting) {
      cell = TwinOf(cards, cards->selected);
      if (cell == kSameCardNoCell) cell = cards->selected;  // no twin: a tap on it drops it
    } else {
      for (int i = 0; i < kSameCardCells && cell == kSameCardNoCell; ++i) {
        if (TwinOf(cards, i) != kSameCardNoCell) cell = i;
      }
    }
    if (cell == kSameCardNoCell) return false;
    TapCard(player, cell);
    return true;
  }

  // A same card player that loses: once a round it selects a card, then taps one of another
  // picture, which drops the selection; the pairs stay on the grid.
  bool MismatchCards(int player) {
    const auto* cards = static_cast<const MINIGAME_050_GAMEDATA*>(BoundGameData(player));
    if (cards == nullptr || mismatched_[player]) return false;
    const int selected = cards->selecting ? cards->selected : kSameCardNoCell;
    for (int i = 0; i < kSameCardCells; ++i) {
      const MINIGAME_050_CELL& cell = cards->cells[i];
      if (cell.state != SAMECARD_CELL_LYING || cell.picture == 0) continue;
      if (selected != kSameCardNoCell && cell.picture == cards->cells[selected].picture) continue;
      mismatched_[player] = selected != kSameCardNoCell;
      TapCard(player, i);
      return true;
    }
    return false;
  }

  // The save file as the game reads it.
  std::vector<std::uint8_t> SaveBytes() const {
    std::ifstream in(dir_ + "/" + kTrumbeloxSaveFileName, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
  }
  std::int32_t SavedInt(int offset) const {
    std::vector<std::uint8_t> bytes = SaveBytes();
    if (bytes.size() < static_cast<size_t>(kTrumbeloxSaveRecordBytes)) return -1;
    TRUMBELOX_DATABASE_Unscramble(bytes.data(), static_cast<int>(bytes.size()));
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);  // little-endian targets
    return value;
  }

  GameSceneLayer* layer_ = nullptr;
  std::string dir_;
  std::vector<TraceFrame> trace_;
  long long frameCount_ = 0;

 private:
  using Move = bool (RunBench::*)(int);
  struct Bot {
    int gameId;
    Move win;
    Move lose;  // null: an untouched round is lost
  };
  static const Bot* BotFor(int gameId) {
    static const Bot kBots[] = {
        // Untouched, a duck gets across; but a level-1 duck heading right from far off can
        // still be short of the edge when the 2.5 s run out, and that round is won.
        {0, &RunBench::HuntDucks, nullptr},
        {45, &RunBench::DodgeBeams, &RunBench::MeetBeams},
        {50, &RunBench::MatchPairs, &RunBench::MismatchCards},
    };
    for (const Bot& bot : kBots) {
      if (bot.gameId == gameId) return &bot;
    }
    return nullptr;
  }

  void TapBoard(int player, double x, double y) {
    double left = 0.0;
    double top = 0.0;
    MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &left, &top);
    const Point p = {static_cast<float>(left + x), static_cast<float>(top + y)};
    Press(p);
    Release(p);
  }
  void ForgetRound(int player) {
    lastShot_[player] = kNoShot;
    mismatched_[player] = false;
  }

  // Space war: the ship's game data while it can still be steered and no step is under way.
  static const MINIGAME_045_GAMEDATA* SpaceWarShipReady(int player) {
    const MINIGAME_045* war = MINIGAME_045_Get(player);
    if (war == nullptr || war->header.gameData == nullptr || war->shipHit) return nullptr;
    const auto* data = static_cast<const MINIGAME_045_GAMEDATA*>(war->header.gameData);
    return MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->ship) == 0.0 ? data : nullptr;
  }
  // Taps the panel's left or right button for a way of -1 or 1; nothing for 0.
  bool StepShip(int player, int way) {
    if (way == 0) return false;
    const VemoRect& b = kMinigameAnswerButtons3[way < 0 ? kSpaceWarLeft : kSpaceWarRight];
    TapBoard(player, b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }

  // Same card: the lying card of the same picture as the card at index, or kSameCardNoCell.
  static int TwinOf(const MINIGAME_050_GAMEDATA* cards, int index) {
    if (index < 0 || index >= kSameCardCells) return kSameCardNoCell;
    const MINIGAME_050_CELL& card = cards->cells[index];
    if (card.picture == 0 || card.state == SAMECARD_CELL_CLEARED) return kSameCardNoCell;
    for (int i = 0; i < kSameCardCells; ++i) {
      const MINIGAME_050_CELL& other = cards->cells[i];
      if (i != index && other.state == SAMECARD_CELL_LYING && other.picture == card.picture) return i;
    }
    return kSameCardNoCell;
  }
  void TapCard(int player, int index) {
    const int row = index / kSameCardGridSide;
    const int column = index % kSameCardGridSide;
    TapBoard(player, (column + 0.5) * kCardPlace, (row + 0.5) * kCardPlace);
  }

  // Duck hunting.
  static constexpr double kShotSpacing = 0.55;
  static constexpr double kBulletRise = 0.17;  // from the gun to the flyers' height
  static constexpr double kGunLine = 103.5;    // a flyer's left edge centred on the bullet
  static constexpr double kAim = 8.0;
  static constexpr double kUfoKeepOff = 70.0;
  static constexpr double kNoShot = -10.0;
  double lastShot_[2] = {kNoShot, kNoShot};

  // Space war: the panel's three buttons are left, fire and right.
  static constexpr int kSpaceWarLeft = 0;
  static constexpr int kSpaceWarRight = 2;

  // Same card: the grid's places are 60 points square from the board's corner.
  static constexpr double kCardPlace = 60.0;
  bool mismatched_[2] = {false, false};
};

// The rounds of a run as its trace tells them.
struct RoundRecord {
  int round = 0;
  int gameId = -1;
  int level = 0;
  double limit = 0.0;
  std::vector<int> heartsAtResult;  // when the result shows
  std::vector<int> success;         // the result
  std::vector<int> scoreAtStart;    // at the round start, after the previous round's award
  std::vector<int> heartsAtStart;
  double playFrames = 0;            // frames spent in PLAY
};

inline std::vector<RoundRecord> RoundsOf(const std::vector<TraceFrame>& trace) {
  std::vector<RoundRecord> rounds;
  int lastMg = -1;
  int lastRound = 0;
  for (const TraceFrame& f : trace) {
    if (f.Int("fe") != kRunState) {
      lastMg = -1;
      continue;
    }
    const int mg = f.Int("mg");
    const int round = f.Int("round");
    if (mg == MINIGAME_STATE_READY && (lastMg != MINIGAME_STATE_READY || round != lastRound)) {
      RoundRecord r;
      r.round = round;
      r.gameId = f.Int("gameid");
      r.level = f.Int("level");
      r.scoreAtStart = f.Ints("score");
      r.heartsAtStart = f.Ints("hearts");
      rounds.push_back(r);
    }
    if (!rounds.empty() && mg == MINIGAME_STATE_PLAY) {
      rounds.back().playFrames += 1;
      rounds.back().limit = f.Double("limit");
    }
    if (!rounds.empty() && mg == MINIGAME_STATE_SHOW_RESULT && lastMg != MINIGAME_STATE_SHOW_RESULT) {
      rounds.back().heartsAtResult = f.Ints("hearts");
      rounds.back().success = f.Ints("success");
    }
    lastMg = mg;
    lastRound = round;
  }
  return rounds;
}

}  // namespace remix_test
