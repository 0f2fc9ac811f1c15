// The built package: the front end's pictures have the sizes its screens draw them at, every
// picture the image table names for the front end is there, and the tool makes the same
// package again, byte for byte, touching nothing on a second run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "image_table.h"

namespace fs = std::filesystem;

namespace {

const std::string kPackage = MINIGAMES_ASSET_DIR;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
}

// Width and height from a PNG's header chunk; false when the bytes are not a PNG.
bool PngSize(const std::vector<std::uint8_t>& png, int* w, int* h) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 24) return false;
  for (int i = 0; i < 8; ++i) {
    if (png[i] != kSignature[i]) return false;
  }
  if (png[12] != 'I' || png[13] != 'H' || png[14] != 'D' || png[15] != 'R') return false;
  *w = static_cast<int>(BigEndian32(png, 16));
  *h = static_cast<int>(BigEndian32(png, 20));
  return true;
}

// ---- sizes ----

struct PictureSize {
  const char* file;
  int width;
  int height;
};

// What the screens imply: full-screen pictures cover the 480 × 320 screen; strips are their
// cells side by side; overlays match the rectangles they are drawn over.
const PictureSize kFrontEndSizes[] = {
    {"logo.png", 480, 320},
    {"labyrinth_number_mission.png", 160, 22},
    {"labyrinth_number_map.png", 120, 16},
    {"trum_number_003.png", 100, 14},
    {"trum_number_004.png", 140, 19},
    {"trum_number_005.png", 180, 24},
    {"trum_number_006.png", 240, 32},
    {"trum_number_007.png", 320, 44},
    {"trum_button_animation_001.png", 160, 40},  // four 40 × 40 touch-effect frames
    {"trum_button_animation_002.png", 160, 40},
    {"mg_title.png", 480, 320},
    {"mg_title_ani.png", 480, 320},
    {"trum_ver_num.png", 80, 12},
    {"mg_main_menu_1.png", 480, 320},
    {"mg_main_menu_2.png", 480, 320},
    {"mg_setting.png", 480, 320},
    {"mg_ingame_menu.png", 480, 320},
    {"mg_setting_righthand.png", 145, 45},  // the hand switch, 145 × 45 at (286, 173)
    {"mg_setting_sound_off.png", 145, 45},  // the sound switch, 145 × 45 at (286, 84)
    {"mg_1p_menu_1.png", 480, 320},
    {"mg_1p_menu_2.png", 480, 320},
    {"mg_2p_menu.png", 480, 320},  // drawn over the one-player menu at (0, 0)
    {"mg_collection_bg_1.png", 480, 320},
    {"mg_collection_bg_2.png", 480, 320},
    {"mg_collection_game_popup_lock.png", 205, 40},  // inside the help picture at (137, 68)
    {"mg_collection_game_popup.png", 240, 280},  // at (120, 22): start/close end at y 288
    {"mg_collection_games_1.png", 480, 208},  // slides by 480; icons down to y 61 + 192
    {"mg_collection_games_2.png", 480, 208},
    {"mg_collection_games_3.png", 480, 208},
    {"mg_collection_games_4.png", 480, 208},
    {"mg_collection_games_5.png", 480, 208},
    {"mg_collection_games_6.png", 480, 208},
    {"mg_collection_lock.png", 316, 79},  // four 79 × 79 lock frames
    {"mg_collection_page.png", 120, 34},
    {"mg_collection_page_number.png", 140, 19},  // ten 14 × 19 digits
    {"mg_popup_1p_gameover.png", 306, 232},  // at (88, 47): store button spans 88..394, to 277
    {"mg_popup_1p_highscore.png", 306, 232},
    {"mg_popup_1p_highscore_ani.png", 240, 50},
    {"mg_popup_2p_gameover.png", 306, 232},
    {"mg_popup_2p_gameover_draw.png", 306, 232},
};

class FrontEndPictureSize : public ::testing::TestWithParam<PictureSize> {};

TEST_P(FrontEndPictureSize, MatchesTheScreens) {
  const PictureSize& want = GetParam();
  int w = 0, h = 0;
  ASSERT_TRUE(PngSize(ReadAll(fs::path(kPackage) / want.file), &w, &h))
      << want.file << " is missing or not a PNG";
  EXPECT_EQ(w, want.width) << want.file;
  EXPECT_EQ(h, want.height) << want.file;
}

INSTANTIATE_TEST_SUITE_P(Package, FrontEndPictureSize, ::testing::ValuesIn(kFrontEndSizes),
                         [](const ::testing::TestParamInfo<PictureSize>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.size() - 4);
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Pictures whose screens also place things inside them: every point a screen draws at or
// tests must fall inside the picture drawn there.
TEST(FrontEndPictureSize, ScreenRectanglesFitTheirPictures) {
  struct Inside {
    const char* file;
    int at_x, at_y;      // where the screen draws the picture
    int x, y, w, h;      // a rectangle the screen uses over it
  };
  const Inside cases[] = {
      {"mg_collection_game_popup.png", 120, 22, 132, 64, 215, 178},  // help picture part
      {"mg_collection_game_popup.png", 120, 22, 130, 247, 107, 41},  // start
      {"mg_collection_game_popup.png", 120, 22, 242, 247, 107, 41},  // close
      {"mg_collection_games_1.png", 0, 61, 12 + 94 * 4, 74 + 95, 79, 79},  // last icon
      {"mg_popup_1p_gameover.png", 88, 47, 88, 215, 306, 62},        // store
      {"mg_popup_1p_gameover.png", 88, 47, 283, 131, 7 * 12, 16},    // high score digits
      {"mg_popup_1p_highscore.png", 88, 47, 121, 62, 240, 50},       // the blinking badge
  };
  for (const Inside& c : cases) {
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(ReadAll(fs::path(kPackage) / c.file), &w, &h)) << c.file;
    EXPECT_GE(c.x, c.at_x) << c.file;
    EXPECT_GE(c.y, c.at_y) << c.file;
    EXPECT_LE(c.x + c.w, c.at_x + w) << c.file << " rectangle at x " << c.x;
    EXPECT_LE(c.y + c.h, c.at_y + h) << c.file << " rectangle at y " << c.y;
  }
}

// ---- the image table against the package ----

TEST(ImageTable, FrontEndPicturesAreInThePackage) {
  std::vector<int> ids = {1};
  for (int id = 4; id <= 42; ++id) ids.push_back(id);
  for (int id : ids) {
    const std::string file = assetgen::ImageFileOf(id);
    ASSERT_FALSE(file.empty()) << "id " << id;
    int w = 0, h = 0;
    EXPECT_TRUE(PngSize(ReadAll(fs::path(kPackage) / file), &w, &h))
        << "id " << id << ": " << file << " missing or not a PNG";
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
  }
}

// ---- running the tool again ----

struct RunResult {
  int exit_code;
  std::string output;
};

RunResult RunTool(const std::string& args, const fs::path& log) {
  const std::string command = std::string("'") + ASSETGEN_EXE + "' " + args + " > '" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  RunResult result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::vector<std::uint8_t> bytes = ReadAll(log);
  result.output.assign(bytes.begin(), bytes.end());
  return result;
}

class FreshDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/assetgen_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

struct Stamp {
  ino_t inode;
  timespec mtime;
};

std::map<std::string, Stamp> Stamps(const fs::path& dir) {
  std::map<std::string, Stamp> stamps;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    struct stat st;
    if (stat(e.path().c_str(), &st) == 0) {
      stamps[fs::relative(e.path(), dir).string()] = Stamp{st.st_ino, st.st_mtim};
    }
  }
  return stamps;
}

TEST_F(FreshDirectory, SecondRunMakesThePackageAgainByteForByte) {
  const fs::path out = dir_ / "package";
  const RunResult run = RunTool("--out '" + out.string() + "'", dir_ / "log.txt");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  size_t compared = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(out)) {
    if (!e.is_regular_file()) continue;
    const std::string name = fs::relative(e.path(), out).string();
    EXPECT_EQ(ReadAll(e.path()), ReadAll(fs::path(kPackage) / name)) << name << " differs";
    ++compared;
  }
  // The fresh run wrote the front end's pictures among the rest.
  EXPECT_GE(compared, std::size(kFrontEndSizes));
  EXPECT_TRUE(fs::exists(out / "mg_collection_games_6.png"));
}

TEST_F(FreshDirectory, RunOverAnUnchangedPackageTouchesNothing) {
  const fs::path out = dir_ / "package";
  ASSERT_EQ(RunTool("--out '" + out.string() + "' --only popups", dir_ / "1.txt").exit_code, 0);
  const std::map<std::string, Stamp> before = Stamps(out);
  ASSERT_FALSE(before.empty());
  const RunResult again = RunTool("--out '" + out.string() + "' --only popups", dir_ / "2.txt");
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_NE(again.output.find(" 0 written"), std::string::npos) << again.output;
  const std::map<std::string, Stamp> after = Stamps(out);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, stamp] : before) {
    ASSERT_EQ(after.count(name), 1u) << name;
    // A rewrite replaces the file (new inode) and moves its time stamp.
    EXPECT_EQ(after.at(name).inode, stamp.inode) << name;
    EXPECT_EQ(after.at(name).mtime.tv_sec, stamp.mtime.tv_sec) << name;
    EXPECT_EQ(after.at(name).mtime.tv_nsec, stamp.mtime.tv_nsec) << name;
  }
}

TEST_F(FreshDirectory, ChangedFileIsRewrittenAndUnknownFilesAreKept) {
  const fs::path out = dir_ / "package";
  ASSERT_EQ(RunTool("--out '" + out.string() + "' --only popups", dir_ / "1.txt").exit_code, 0);
  const fs::path popup = out / "mg_popup_2p_gameover.png";
  const std::vector<std::uint8_t> good = ReadAll(popup);
  { std::ofstream(popup, std::ios::binary | std::ios::trunc) << "damaged"; }
  { std::ofstream(out / "notes.txt") << "kept"; }
  const RunResult again = RunTool("--out '" + out.string() + "' --only popups", dir_ / "2.txt");
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_NE(again.output.find(" 1 written"), std::string::npos) << again.output;
  EXPECT_EQ(ReadAll(popup), good);
  EXPECT_TRUE(fs::exists(out / "notes.txt"));
}

// Failures end the run with a non-zero exit and a message naming what failed.
TEST_F(FreshDirectory, FailuresAreLoud) {
  const fs::path blocker = dir_ / "a_file";
  { std::ofstream(blocker) << "not a directory"; }
  struct Case {
    std::string args;
    std::string message;  // part of what the tool must say
  };
  const Case cases[] = {
      {"--out '" + (blocker / "package").string() + "' --only popups", "mg_popup_1p_gameover.png"},
      {"--out '" + (dir_ / "p").string() + "' --only no_such_group", "no_such_group"},
      {"--only popups", "--out"},
      {"--out '" + (dir_ / "p").string() + "' --bogus", "--bogus"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunTool(c.args, dir_ / "log.txt");
    EXPECT_NE(run.exit_code, 0) << c.args;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST_F(FreshDirectory, ContactSheetIsAPicture) {
  const fs::path sheet = dir_ / "sheet.png";
  const RunResult run = RunTool("--out '" + (dir_ / "p").string() + "' --only album --contact-sheet '" +
                                    sheet.string() + "'",
                                dir_ / "log.txt");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  int w = 0, h = 0;
  ASSERT_TRUE(PngSize(ReadAll(sheet), &w, &h));
  EXPECT_GT(w, 480);
  EXPECT_GT(h, 208);
}

}  // namespace
