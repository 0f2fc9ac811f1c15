// The rest of the contract every built row meets, with real pictures on a real GL context: its
// pictures are all in the package, its Draw only reads, and it takes only the touches every
// minigame takes (a touch that has just begun on the player's own board), or those its row
// declares beside them. A minigame joins these tests by filling its row.
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Minigame/MinigameCommon.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoImageTable.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "gl_test_context.h"
#include "Minigames/Minigame050.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

std::vector<int> BuiltGameIds() {
  std::vector<int> ids;
  for (int id = 0; id < kMinigameCount; ++id) {
    if (MINIGAME_TABLE_IsBuilt(id)) ids.push_back(id);
  }
  return ids;
}

// The how-to-play page of GAMEID g is image 471 + g, named after the game's picture prefix.
constexpr int kFirstHelpPageId = 471;
constexpr int kFirstKoreanHelpPageId = 526;
constexpr const char* kHelpPageSuffix = "_howtoplay.png";
// A minigame's pictures are board-sized at most; strips of frames may be wider.
constexpr int kLargestPicturePixels = 2048;
constexpr const char* kMissingPictureLog = "cannot load picture";
constexpr int kLevels[] = {1, 5};
constexpr double kDragPoints = 12.0;  // beyond the 6 points within which a move is no drag
constexpr double kPlaySteps[] = {0.0, 0.3, 1.0, 2.5};  // seconds into PLAY at which it draws

std::string PrefixOf(int gameId) {
  const std::string page = kVemoGraphicImageTable[kFirstHelpPageId + gameId].file;
  return page.substr(0, page.size() - std::strlen(kHelpPageSuffix)) + "_";
}

// The image-table pictures of a GAMEID, its how-to-play pages aside.
std::vector<int> PicturesOf(int gameId) {
  const std::string prefix = PrefixOf(gameId);
  std::vector<int> ids;
  for (int id = kVemoGraphicFirstImageId; id <= kVemoGraphicLastImageId; ++id) {
    const char* file = kVemoGraphicImageTable[id].file;
    if (id >= kFirstHelpPageId || file == nullptr) continue;
    if (std::string(file).rfind(prefix, 0) == 0) ids.push_back(id);
  }
  return ids;
}

// The width and height a PNG file declares, or {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(head, kSignature, sizeof kSignature) != 0) return {0, 0};
  const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  return {be32(16), be32(20)};
}

// The bytes a row's instance and its blocks hold: the instance begins with its header, whose
// level GetGameLevel points at, and was allocated whole.
std::vector<std::uint8_t> StateOf(const MINIGAME_OPERATIONS& row, MINIGAME_PLAYERINFO* player) {
  std::vector<std::uint8_t> state;
  const auto append = [&](const void* p, size_t n) {
    const auto* bytes = static_cast<const std::uint8_t*>(p);
    state.insert(state.end(), bytes, bytes + n);
  };
  std::int32_t* level = row.GetGameLevel(player, nullptr);
  if (level == nullptr) return state;
  const auto* instance = reinterpret_cast<const std::uint8_t*>(level) - offsetof(MINIGAME_INSTANCE_HEADER, level);
  append(instance, malloc_usable_size(const_cast<std::uint8_t*>(instance)));
  const std::int32_t size = *row.GetGameDataSize(player, nullptr);
  if (row.GetGameData(player, nullptr) != nullptr) append(row.GetGameData(player, nullptr), static_cast<size_t>(size));
  if (row.GetGameDataBackup(player, nullptr) != nullptr)
    append(row.GetGameDataBackup(player, nullptr), static_cast<size_t>(size));
  return state;
}

// The checks, over a row and the GAMEID it is bound as; each returns what it found wrong.
class RowChecks : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    gltest::GlTestContext& gl = gltest::GlTestContext::Shared();
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
    VemoGraphic_FreeAllImgFromResourceStock();
    engine::TakeFrameLog();
  }
  void TearDown() override {
    VemoTouch_Initalize();
    VemoGraphic_FreeAllImgFromResourceStock();
    MinigameBench::TearDown();
  }
  const MINIGAME_OPERATIONS& Row() const { return *row_; }
  MINIGAME_PLAYERINFO* P(int player) { return MINIGAME_BASE_PLAYERINFO_Get(player); }
  // A two-player round of the row at `level`, both boards with the same block, PLAY begun.
  void StartRound(int level) {
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeTwoPlayers);
    MINIGAME_BASE_GAMEID_Set(gameId_);
    FixLevel(level);
    Row().Initialize(P(0), nullptr);
    Row().Initialize(P(1), nullptr);
    Row().GenerateGameData(P(0), nullptr);
    Row().SetGameData(P(1), Row().GetGameData(P(0), nullptr));
    MINIGAME_KEYMANAGER_Initialize();
    MINIGAME_TIMEMANAGER_Start();
  }
  // Plays on until `seconds` of play, both boards processed every frame, no touch.
  void PlayUntil(double seconds) {
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < seconds) {
      Advance(kFrame);
      Row().Process(P(0), nullptr);
      Row().Process(P(1), nullptr);
    }
  }
  // A screen point as the engine reports it (origin bottom left).
  static ZrTemplatePoint2D<float> Engine(double x, double y) {
    return ZrTemplatePoint2D<float>(static_cast<float>(x), static_cast<float>(320.0 - y));
  }

  // The game's pictures of the image table that `packageDir` lacks or holds at an implausible
  // size, its how-to-play pages among them.
  std::vector<std::string> MissingPictures(const std::string& packageDir) const {
    std::vector<std::string> missing;
    std::vector<int> ids = PicturesOf(gameId_);
    if (ids.empty()) missing.push_back("no picture in the image table starts with " + PrefixOf(gameId_));
    ids.push_back(kFirstHelpPageId + gameId_);
    ids.push_back(kFirstKoreanHelpPageId + gameId_);
    for (int id : ids) {
      const std::string file = kVemoGraphicImageTable[id].file;
      const std::pair<int, int> size = PngSize(packageDir + "/" + file);
      if (size.first <= 0 || size.second <= 0 || size.first > kLargestPicturePixels ||
          size.second > kLargestPicturePixels) {
        missing.push_back(file);
      }
    }
    return missing;
  }

  // The moments of a round at which Draw changed the instance or the blocks, and the
  // pictures it asked for that were not there.
  std::vector<std::string> DrawFaults() {
    std::vector<std::string> faults;
    gltest::GlTestContext& gl = gltest::GlTestContext::Shared();
    for (int level : kLevels) {
      StartRound(level);
      for (double at : kPlaySteps) {
        PlayUntil(at);
        for (int player = 0; player < kMinigamePlayers; ++player) {
          const std::vector<std::uint8_t> before = StateOf(Row(), P(player));
          if (before.empty()) faults.push_back("no instance to draw");
          gl.BeginFrame();
          Row().Draw(P(player), nullptr);
          if (StateOf(Row(), P(player)) != before) {
            faults.push_back("Draw of player " + std::to_string(player) + " at level " + std::to_string(level) +
                             ", " + std::to_string(at) + " s wrote");
          }
        }
      }
      for (const std::string& line : engine::TakeFrameLog()) {
        if (line.find(kMissingPictureLog) != std::string::npos) faults.push_back(line);
      }
    }
    return faults;
  }

  // The touches no minigame takes that changed the round: one off the player's own board (on
  // the other board or the top bar), and, unless the row declares that it takes drags, one
  // that did not just begin.
  std::vector<std::string> TouchesTakenThatNoMinigameTakes() {
    std::vector<std::string> taken;
    const bool drags = MINIGAME_TABLE_TouchRule(gameId_) == MINIGAME_TOUCHES_DRAGS;
    for (int level : kLevels) {
      StartRound(level);
      PlayUntil(0.2);
      double left = 0.0;
      double top = 0.0;
      MINIGAME_BASE_GetOffset(P(0), &left, &top);
      double otherLeft = 0.0;
      double otherTop = 0.0;
      MINIGAME_BASE_GetOffset(P(1), &otherLeft, &otherTop);
      struct Probe {
        const char* what;
        double x;
        double y;
        void (*deliver)(ZrTemplatePoint2D<float>);
        bool mayAct;
      };
      const Probe probes[] = {
          {"a press on the other board", otherLeft + 120, otherTop + 150, VemoTouch_Begin, false},
          {"a press on the other board's corner", otherLeft + 2, otherTop + 290, VemoTouch_Begin, false},
          {"a press on the top bar", left + 120, top - 10, VemoTouch_Begin, false},
          {"a move on the board", left + 120, top + 150, VemoTouch_Moved, drags},
          {"a release on the board", left + 120, top + 150, VemoTouch_Ended, drags},
      };
      for (const Probe& probe : probes) {
        if (probe.mayAct) continue;
        const std::vector<std::uint8_t> before = StateOf(Row(), P(0));
        const int success = MINIGAME_BASE_PLAYER_SUCCESS_Get(0);
        if (probe.deliver != VemoTouch_Begin) {
          // A touch that began on the board in an earlier frame, now moving or ending a little
          // further on.
          VemoTouch_Begin(Engine(probe.x - kDragPoints, probe.y - kDragPoints));
        }
        probe.deliver(Engine(probe.x, probe.y));
        Row().Touch(P(0), nullptr);
        if (StateOf(Row(), P(0)) != before || MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != success) {
          taken.push_back(std::string(probe.what) + " at level " + std::to_string(level));
        }
        VemoTouch_Initalize();
      }
    }
    return taken;
  }

  const MINIGAME_OPERATIONS* row_ = nullptr;
  int gameId_ = 0;
};

// Every built row.
class TablePlay : public RowChecks, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    RowChecks::SetUp();
    gameId_ = GetParam();
    row_ = &minigame_table[gameId_];
  }
};


TEST_P(TablePlay, EveryPictureOfTheGameIsInThePackageAtAPlausibleSize) {
  for (const std::string& file : MissingPictures(MINIGAMES_ASSET_DIR)) ADD_FAILURE() << file << " is missing or no PNG";
}

// Draw reads the round and changes nothing of it, at every stage of PLAY, and the pictures it
// asks for are all there.
TEST_P(TablePlay, DrawOnlyReadsAndFindsEveryPicture) {
  for (const std::string& fault : DrawFaults()) ADD_FAILURE() << fault;
}

TEST_P(TablePlay, WithoutGameDataTouchProcessAndDrawDoNothing) {
  MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
  MINIGAME_BASE_GAMEID_Set(GetParam());
  Row().Initialize(P(0), nullptr);
  MINIGAME_TIMEMANAGER_Start();
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  const std::vector<std::uint8_t> before = StateOf(Row(), P(0));
  double x = 0.0;
  double y = 0.0;
  MINIGAME_BASE_GetOffset(P(0), &x, &y);
  VemoTouch_Begin(Engine(x + kMinigameBoardWidth / 2, y + kMinigameBoardHeight / 2));
  Row().Touch(P(0), nullptr);
  Advance(kFrame);
  Row().Process(P(0), nullptr);
  gltest::GlTestContext::Shared().BeginFrame();
  Row().Draw(P(0), nullptr);
  EXPECT_TRUE(StateOf(Row(), P(0)) == before);
  EXPECT_EQ(MINIGAME_BASE_PLAYER_SUCCESS_Get(0), 0);
}

// Touches that no minigame takes change nothing.
TEST_P(TablePlay, TouchesOffTheBoardOrNotJustBegunChangeNothing) {
  for (const std::string& touch : TouchesTakenThatNoMinigameTakes()) ADD_FAILURE() << touch << " acted";
}

INSTANTIATE_TEST_SUITE_P(BuiltRows, TablePlay, ::testing::ValuesIn(BuiltGameIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "GAMEID" + std::to_string(info.param); });

// The checks catch the faults they are for: Same card's row with one fault put in at a time.
constexpr int kSameCard = 50;
MINIGAME_050_GAMEDATA* SameCardData(MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_050_GAMEDATA*>(minigame_table[kSameCard].GetGameData(player, nullptr));
}
// A Draw that also counts a pair as cleared.
void DrawThatWrites(MINIGAME_PLAYERINFO* player, void* unused) {
  minigame_table[kSameCard].Draw(player, unused);
  if (MINIGAME_050_GAMEDATA* data = SameCardData(player)) --data->pairsLeft;
}
// A Touch that takes any touch, wherever and whenever, as a cleared pair.
void TouchAnywhere(MINIGAME_PLAYERINFO* player, void*) {
  if (MINIGAME_050_GAMEDATA* data = SameCardData(player)) --data->pairsLeft;
}

class FaultyRow : public RowChecks {
 protected:
  void SetUp() override {
    RowChecks::SetUp();
    gameId_ = kSameCard;
    faulty_ = minigame_table[kSameCard];
    row_ = &faulty_;
  }
  MINIGAME_OPERATIONS faulty_{};
};

TEST_F(FaultyRow, TheChecksPassTheSoundRow) {
  EXPECT_TRUE(DrawFaults().empty());
  EXPECT_TRUE(TouchesTakenThatNoMinigameTakes().empty());
  EXPECT_TRUE(MissingPictures(MINIGAMES_ASSET_DIR).empty());
}

TEST_F(FaultyRow, ADrawThatWritesIsCaught) {
  faulty_.Draw = DrawThatWrites;
  EXPECT_FALSE(DrawFaults().empty());
}

TEST_F(FaultyRow, ATouchFromOffTheBoardOrNotJustBegunThatActsIsCaught) {
  faulty_.Touch = TouchAnywhere;
  const std::vector<std::string> taken = TouchesTakenThatNoMinigameTakes();
  const auto has = [&](const std::string& what) {
    for (const std::string& t : taken)
      if (t.rfind(what, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(has("a press on the other board"));
  EXPECT_TRUE(has("a press on the top bar"));
  EXPECT_TRUE(has("a move on the board"));
}

TEST_F(FaultyRow, APictureMissingFromThePackageIsCaught) {
  // A package of Same card's pictures but one: links to the real files in a folder of its own.
  const std::string package = dir_ + "/package";
  ASSERT_EQ(::mkdir(package.c_str(), 0755), 0);
  const std::vector<int> ids = PicturesOf(kSameCard);
  ASSERT_GT(ids.size(), 1u);
  const std::string left_out = kVemoGraphicImageTable[ids.back()].file;
  for (int id : ids) {
    const std::string file = kVemoGraphicImageTable[id].file;
    if (file == left_out) continue;
    ASSERT_EQ(::symlink((std::string(MINIGAMES_ASSET_DIR) + "/" + file).c_str(), (package + "/" + file).c_str()), 0);
  }
  for (int id : {kFirstHelpPageId + kSameCard, kFirstKoreanHelpPageId + kSameCard}) {
    const std::string file = kVemoGraphicImageTable[id].file;
    ASSERT_EQ(::symlink((std::string(MINIGAMES_ASSET_DIR) + "/" + file).c_str(), (package + "/" + file).c_str()), 0);
  }
  EXPECT_EQ(MissingPictures(package), std::vector<std::string>{left_out});
}

}  // namespace
}  // namespace minigame_test
