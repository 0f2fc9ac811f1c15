// The how-to-play pages as the READY screen and the album read them from the package:
// every minigame has an English and a Korean page of board size that covers every pixel
// (the READY screen draws it over the round background); the two languages of a game
// share one illustration but carry their own words; and no two minigames share an
// illustration, so the album popup (which shows only the card) always tells them apart.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "help/page.h"

namespace {

constexpr int kPageW = 240;  // one board
constexpr int kPageH = 297;
constexpr int kOpaqueAlpha = 255;
constexpr int kMinigames = 55;

// The picture prefix of each GAMEID; GAMEID 5 shares "005" with GAMEID 4.
const char* const kPrefixes[kMinigames] = {
    "mg_001_birdshot",   "mg_002_drivenail",     "mg_003_homerun",      "mg_004_samurai",
    "mg_005_calculation", "mg_005_archery",      "mg_007_runaway",      "mg_008_racing",
    "mg_009_jump",       "mg_010_guard",         "mg_011_wolf",         "mg_012_jump_rope",
    "mg_013_stick_catch", "mg_014_dodge",        "mg_015_cointop",      "mg_016_hamburger",
    "mg_017_daruma",     "mg_018_rightorwrong",  "mg_019_photo",        "mg_020_molegame",
    "mg_021_water",      "mg_022_sniper",        "mg_023_bomb",         "mg_024_parking",
    "mg_025_many",       "mg_026_bank",          "mg_027_fishcatch",    "mg_028_golf",
    "mg_029_cook",       "mg_030_drop",          "mg_031_kiss",         "mg_032_bubblewrap",
    "mg_033_waste",      "mg_034_mathsign",      "mg_035_relief",       "mg_036_ladder",
    "mg_037_balloon",    "mg_038_coin",          "mg_039_boxing",       "mg_040_roof",
    "mg_041_earth",      "mg_042_shape",         "mg_043_swordman",     "mg_044_sandbag",
    "mg_045_census",     "mg_046_spacewar",      "mg_047_submarine",    "mg_048_cheergirl",
    "mg_049_fork",       "mg_050_rockscissorpaper", "mg_051_samecard",  "mg_052_robot_factory",
    "mg_053_zigsaw",     "mg_054_rabbit",        "mg_055_flyman",
};

std::string EnglishFile(int gameid) { return std::string(kPrefixes[gameid]) + "_howtoplay.png"; }
std::string KoreanFile(int gameid) { return std::string(kPrefixes[gameid]) + "_howtoplay_k.png"; }

struct Image {
  bool loaded = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixels of an area, row by row, for comparing areas of two pages.
  std::vector<std::uint8_t> Area(const assetgen::Area& a) const {
    std::vector<std::uint8_t> out;
    const int x0 = static_cast<int>(a.x), y0 = static_cast<int>(a.y);
    const int x1 = static_cast<int>(a.x + a.w), y1 = static_cast<int>(a.y + a.h);
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* row = &rgba[(static_cast<size_t>(y) * width + x0) * 4];
      out.insert(out.end(), row, row + static_cast<size_t>(x1 - x0) * 4);
    }
    return out;
  }
};

// Each page is decoded once for the whole suite.
const Image& Page(const std::string& file) {
  static std::map<std::string, Image> cache;
  auto found = cache.find(file);
  if (found != cache.end()) return found->second;
  Image image;
  const std::string path = std::string(MINIGAMES_ASSET_DIR) + "/" + file;
  int channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (pixels != nullptr) {
    image.loaded = true;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
  }
  return cache.emplace(file, std::move(image)).first->second;
}

bool HasPageSize(const Image& image) {
  return image.loaded && image.width == kPageW && image.height == kPageH;
}

std::string CaseName(int gameid) {
  std::string name = std::to_string(gameid) + "_" + kPrefixes[gameid];
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class HelpPage : public ::testing::TestWithParam<int> {};

TEST_P(HelpPage, BothLanguagesArePageSizedAndOpaque) {
  for (const std::string& file : {EnglishFile(GetParam()), KoreanFile(GetParam())}) {
    SCOPED_TRACE(file);
    const Image& page = Page(file);
    ASSERT_TRUE(page.loaded) << "missing or unreadable in " << MINIGAMES_ASSET_DIR;
    EXPECT_EQ(page.width, kPageW);
    EXPECT_EQ(page.height, kPageH);
    size_t see_through = 0;
    for (size_t i = 3; i < page.rgba.size(); i += 4) {
      if (page.rgba[i] != kOpaqueAlpha) ++see_through;
    }
    EXPECT_EQ(see_through, 0u) << "pixels that would let the round background show through";
  }
}

TEST_P(HelpPage, LanguagesShareTheIllustrationButNotTheWords) {
  const Image& english = Page(EnglishFile(GetParam()));
  const Image& korean = Page(KoreanFile(GetParam()));
  ASSERT_TRUE(HasPageSize(english) && HasPageSize(korean));
  EXPECT_NE(english.rgba, korean.rgba);
  EXPECT_EQ(english.Area(assetgen::help::kArtArea), korean.Area(assetgen::help::kArtArea))
      << "the two languages show different games";
  EXPECT_NE(english.Area(assetgen::help::kTitleArea), korean.Area(assetgen::help::kTitleArea))
      << "the Korean page carries the English name";
  EXPECT_NE(english.Area(assetgen::help::kInstructionArea),
            korean.Area(assetgen::help::kInstructionArea))
      << "the Korean page carries the English instruction";
}

INSTANTIATE_TEST_SUITE_P(AllMinigames, HelpPage, ::testing::Range(0, kMinigames),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return CaseName(info.param);
                         });

// Distinct illustrations imply distinct album crops and distinct pages.
TEST(HelpPages, NoTwoMinigamesShareAnIllustration) {
  std::map<std::vector<std::uint8_t>, int> seen;
  for (int gameid = 0; gameid < kMinigames; ++gameid) {
    const Image& page = Page(EnglishFile(gameid));
    ASSERT_TRUE(HasPageSize(page)) << EnglishFile(gameid);
    const auto inserted = seen.emplace(page.Area(assetgen::help::kArtArea), gameid);
    EXPECT_TRUE(inserted.second) << "GAMEID " << gameid << " shows the illustration of GAMEID "
                                 << inserted.first->second;
  }
}

}  // namespace
