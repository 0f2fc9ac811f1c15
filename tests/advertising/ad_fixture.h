// Shared pieces of the advertising tests: a fresh writable directory per test, a provider that
// records what the front asked of the platform, and a fixture that starts every test with an
// idle front, no play time and that provider installed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMobAndroid.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace ad_test {

// Every request the front forwarded, in order.
struct Requests {
  std::vector<std::string> loads;  // units
  int shows = 0;
  std::vector<std::string> banners;  // units shown
  int bannerHides = 0;
  int bannerDestroys = 0;
  int testModes = 0;
};

class RecordingProvider final : public ZrAdMobProvider {
 public:
  explicit RecordingProvider(Requests* out) : out_(out) {}
  void Load(const char* unit) override { out_->loads.push_back(unit); }
  void Show() override { ++out_->shows; }
  void BannerShow(const char* unit) override { out_->banners.push_back(unit); }
  void BannerHide() override { ++out_->bannerHides; }
  void BannerDestroy() override { ++out_->bannerDestroys; }
  void TestMode() override { ++out_->testModes; }

 private:
  Requests* out_;
};

// How many of the lines contain text.
inline int CountLinesWith(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

class AdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "minigames-ads-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    engine::FileUtils::shared()->setWritablePath(dir_);
    ZrAdMobAndroid::Provider_Set(std::make_unique<RecordingProvider>(&requests));
    ads = ZrAdMob::SharedObject();
    ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialIdle);
    ads->PlayTime_Set(0.0f);
    engine::TakeFrameLog();
  }
  void TearDown() override {
    ZrAdMobAndroid::Provider_Set(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string StateFile() const { return ZrAdMob::StateFilePath().StandardString(); }

  ZrAdMob* ads = nullptr;
  Requests requests;

 private:
  std::string dir_;
};

}  // namespace ad_test
