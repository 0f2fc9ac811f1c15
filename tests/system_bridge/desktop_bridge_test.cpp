// The system bridge and the store pages without a Java VM: the engine's platform services
// answer, as in the desktop window and the headless runner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/System/ZrCCDesktopBridge.h"
#include "ZrLib/ZrCC/System/ZrCCOpenAppStore.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/System/ZrCCSystemEventHandler.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/platform.h"
#include "scratch_dir.h"

namespace {

// Platform services that record the pages asked for and answer a set language.
class RecordingServices final : public engine::PlatformServices {
 public:
  explicit RecordingServices(std::string language) : language_(std::move(language)) {}
  std::string language() const override { return language_; }
  // Nothing is opened: the address is only stored, in call order, and the caller is told it
  // worked.
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  // Public so that a test can change the answer after the object has been handed over.
  std::string language_;
  std::vector<std::string> opened;
};

// Keeps the handler calls in order, so comparing the whole list also shows that no other call came
// in between and that none came twice.
class RecordingHandler final : public ZrCCSystemEventHandler {
 public:
  void DidFinishLaunching() override { calls.push_back("DidFinishLaunching"); }
  void DidEnterBackground() override { calls.push_back("DidEnterBackground"); }
  void DidEnterForeground() override { calls.push_back("DidEnterForeground"); }
  void WillBeTerminated() override { calls.push_back("WillBeTerminated"); }
  std::vector<std::string> calls;
};

class DesktopBridgeTest : public ::testing::Test {
 protected:
  // The system object, the director and the log are shared by the process, so each test starts by
  // installing its own services and handler, ending a pause an earlier test may have left, and
  // emptying the log.
  void SetUp() override {
    auto services = std::make_unique<RecordingServices>("ko");
    // Take the raw pointer before the move: afterwards the local unique_ptr is null.
    services_ = services.get();
    engine::PlatformServices::setShared(std::move(services));
    ZrCCSystem::SharedObject()->SystemEventHandler_Set(&handler_);
    engine::Director::shared()->resume();
    // Drops lines logged before this point, so that a later log check can match only what the test
    // itself caused.
    engine::TakeFrameLog();
  }
  // The handler is a member of the fixture and dies with it, so the system object has to let go of
  // its address here.
  void TearDown() override {
    ZrCCSystem::SharedObject()->SystemEventHandler_Set(nullptr);
    engine::PlatformServices::setShared(nullptr);
  }
  // Not owned: the object belongs to the shared services slot, so the pointer must not be used
  // once TearDown has replaced them.
  RecordingServices* services_ = nullptr;
  RecordingHandler handler_;
};

// ExitApplication does not exit by itself. It pauses the director and leaves a question pending,
// and the answer decides what follows. "No" has to undo the pause without the handler hearing
// anything.
TEST_F(DesktopBridgeTest, ExitQuestionAnsweredNoResumesTheGame) {
  ZrCCSystem::SharedObject()->ExitApplication();
  EXPECT_TRUE(engine::Director::shared()->isPaused());
  ASSERT_TRUE(services_->exitQuestionPending());

  ASSERT_TRUE(services_->answerExitQuestion(false));
  EXPECT_FALSE(engine::Director::shared()->isPaused());
  EXPECT_TRUE(handler_.calls.empty());
  EXPECT_TRUE(LoggedSinceLastLook(
      "Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo called"));
}

// "Yes" gives the handler one WillBeTerminated call, its chance to save, and requests the
// director's end. The list is compared whole, so an extra background call would fail the test too.
TEST_F(DesktopBridgeTest, ExitQuestionAnsweredYesSavesThenEndsTheDirector) {
  ZrCCSystem::SharedObject()->ExitApplication();
  ASSERT_TRUE(services_->answerExitQuestion(true));
  EXPECT_EQ(handler_.calls, std::vector<std::string>{"WillBeTerminated"});
  EXPECT_TRUE(engine::Director::shared()->isEndRequested());
  EXPECT_TRUE(LoggedSinceLastLook(
      "Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes called"));
}

TEST_F(DesktopBridgeTest, StorePagesOpenTheStoreAddressInTheBrowser) {
  ZrCCOpenAppStore::SharedObject()->OpenPublisherPage("Trumbelox");
  ZrCCOpenAppStore::SharedObject()->OpenAppPage("com.trumbelox.fizzabout");
  // The texts are appended unchanged to the fixed addresses, and the order of the list is the
  // order of the two calls.
  EXPECT_EQ(services_->opened, (std::vector<std::string>{
                                   std::string(kZrCCStorePublisherPageAddress) + "Trumbelox",
                                   std::string(kZrCCStoreAppPageAddress) + "com.trumbelox.fizzabout",
                               }));
}

// Store texts that could change the address or reach anything but the store page.
struct StoreTextCase {
  // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits and
  // underscores only.
  const char* name;
  const char* text;
};
// Each text breaks the allowed set in its own way. "%41" is refused for its percent sign, although
// it would decode to the allowed letter A, and "a&id=b" because it could add a parameter to a
// query.
const StoreTextCase kRefusedStoreTexts[] = {
    {"Empty", ""},          {"Space", "com.trumbelox fizzabout"}, {"QueryPart", "a&id=b"},
    {"PathUp", "../../x"},  {"Command", "x;rm -rf ~"},            {"Quote", "x\"y"},
    {"Slash", "a/b"},       {"Escape", "%41"},                    {"NonAscii", "caf\xc3\xa9"},
};

// DesktopBridgeTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedStoreTextTest : public DesktopBridgeTest, public ::testing::WithParamInterface<StoreTextCase> {};

TEST_P(RefusedStoreTextTest, OpensNothingAndIsLogged) {
  const char* text = GetParam().text;
  // An empty address is the sign of refusal. The two page calls below must then stop before the
  // services are asked to open anything.
  EXPECT_EQ(ZrCCDesktopBridge::StorePage_Address(ZrCCStorePage::App, text).Length(), 0);
  ZrCCOpenAppStore::SharedObject()->OpenAppPage(text);
  ZrCCOpenAppStore::SharedObject()->OpenPublisherPage(text);
  EXPECT_TRUE(services_->opened.empty());
  EXPECT_TRUE(LoggedSinceLastLook("refused the store text"));
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedStoreTextTest, ::testing::ValuesIn(kRefusedStoreTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample has a capital, small letters, a dot, an underscore, a digit and a dash, so each
// allowed kind of character is seen to pass through unchanged. A null text gives an empty address,
// just as an empty one does.
TEST(StorePageAddressTest, TakesLettersDigitsDotsUnderscoresAndDashes) {
  EXPECT_STREQ(ZrCCDesktopBridge::StorePage_Address(ZrCCStorePage::App, "Com.Ab_9-z").CString(),
               (std::string(kZrCCStoreAppPageAddress) + "Com.Ab_9-z").c_str());
  EXPECT_EQ(ZrCCDesktopBridge::StorePage_Address(ZrCCStorePage::Publisher, nullptr).Length(), 0);
}

struct LanguageCase {
  const char* name;
  const char* code;
  int expected;
};
// The match is exact: neither the prefix "k" nor the capitals "KO" count as Korean, and an empty
// code falls back to the other language.
const LanguageCase kLanguages[] = {
    {"Korean", "ko", kZrCCLanguageKorean}, {"English", "en", kZrCCLanguageOther},
    {"Japanese", "ja", kZrCCLanguageOther}, {"Empty", "", kZrCCLanguageOther},
    {"Truncated", "k", kZrCCLanguageOther}, {"UpperCase", "KO", kZrCCLanguageOther},
};

class LanguageCodeTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCodeTest, OnlyKoreanChoosesTheKoreanPictures) {
  EXPECT_EQ(ZrCCSystem::LanguageFromCode(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageCodeTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test of this fixture installs "ko", so the kept answer is Korean whichever of them asks
// first.
TEST_F(DesktopBridgeTest, LanguageIsAskedOnceAndKept) {
  EXPECT_EQ(ZrCCSystem::SharedObject()->Language(), kZrCCLanguageKorean);
  // Asking the services again would now give "en", which maps to the other language, so the second
  // expectation holds only if the first answer was kept.
  services_->language_ = "en";
  EXPECT_EQ(ZrCCSystem::SharedObject()->Language(), kZrCCLanguageKorean);
}

// The two sizes differ by 4 in width (1920 / 480) and 3.375 in height (1080 / 320), so mixing up
// the design size and the frame size, or the axes, would show.
TEST_F(DesktopBridgeTest, SizesComeFromTheDirectorAndTheView) {
  engine::GLView* view = engine::GLView::shared();
  view->setFrameSize(1920.0f, 1080.0f);
  view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::kExactFit);
  engine::Director::shared()->setOpenGLView(view);

  const ZrTemplateSize2D<float> window = ZrCCSystem::SharedObject()->WindowSize();
  EXPECT_FLOAT_EQ(window.width, 480.0f);
  EXPECT_FLOAT_EQ(window.height, 320.0f);
  const ZrTemplateSize2D<float> device = ZrCCSystem::SharedObject()->DeviceSize();
  EXPECT_FLOAT_EQ(device.width, 1920.0f);
  EXPECT_FLOAT_EQ(device.height, 1080.0f);
}

TEST_F(DesktopBridgeTest, DeviceIDIsKeptInTheWritableDirectory) {
  ScratchDir data;
  ASSERT_TRUE(data.ok());
  // Has to come before the first DeviceID call, so that the ID file is written to the scratch
  // directory.
  engine::FileUtils::shared()->setWritablePath(data.dir());
  ASSERT_EQ(ZrCCSystem::SharedObject()->WritablePath().StandardString(), data.dir());

  const std::string id = ZrCCSystem::SharedObject()->DeviceID().StandardString();
  EXPECT_EQ(id.size(), kZrCCDeviceIDDigits);
  EXPECT_EQ(ReadFile(data.file(kZrCCDeviceIDFileName)), id);
  // Asking again must return the same ID rather than make a new one.
  EXPECT_EQ(ZrCCSystem::SharedObject()->DeviceID().StandardString(), id);
}

}  // namespace
