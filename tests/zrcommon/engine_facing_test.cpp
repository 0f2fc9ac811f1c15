// The two support pieces that hand over to the engine: the reporting log and the colour
// conversions.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCC/ZrCCColorFloat.h"
#include "engine/log.h"

namespace {

// Taking the frame log also empties it, so each test starts with none of the lines left by an
// earlier one.
class ZrCCLogTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::TakeFrameLog(); }
};

TEST_F(ZrCCLogTest, LogPrefixesTheFormattedText) {
  ZrCCLog::Log("Admob %s", "Show");
  // Comparing the whole vector also checks that a single line was logged.
  EXPECT_EQ(engine::TakeFrameLog(), std::vector<std::string>{"ZrCCLog Log ... Admob Show"});
}

TEST_F(ZrCCLogTest, FailedAssertionsReportTheirTextAndSourceLineThenReturn) {
  struct AssertCase {
    const char* name;
    // The lambdas below capture nothing, so they convert to this plain function pointer, and each
    // can call a different form of Assert.
    void (*fail)();
    const char* text;
  };
  // Three leading strings give class::function...message, two give text...message, one gives the
  // message alone, and none gives a fixed text.
  const AssertCase cases[] = {
      {"class_and_function", [] { ZrCCLog::Assert(false, "ZrCCSystem", "Init()", "code %d", 3); },
       "ZrCCLog Assert ... ZrCCSystem::Init()...code 3"},
      {"text", [] { ZrCCLog::Assert(false, "touch queue", "lost %d events", 2); },
       "ZrCCLog Assert ... touch queue...lost 2 events"},
      {"message", [] { ZrCCLog::Assert(false, "only %d", 1); }, "ZrCCLog Assert ... only 1"},
      {"bare", [] { ZrCCLog::Assert(false); }, "ZrCCLog Assert ... no additional message"},
  };
  // The line number stays open so that edits to ZrCCLog.cpp don't break the test. The place
  // reported is inside Assert itself, not the caller's line.
  const std::regex sourceLine(".*ZrCCLog\\.cpp function:Assert line:[0-9]+");
  for (const AssertCase& c : cases) {
    c.fail();
    // Taken once per case, so the count of two below holds for this case alone.
    const std::vector<std::string> lines = engine::TakeFrameLog();
    ASSERT_EQ(lines.size(), 2u) << c.name;
    EXPECT_EQ(lines[0], std::string("Assert failed: ") + c.text) << c.name;
    EXPECT_TRUE(std::regex_match(lines[1], sourceLine)) << c.name << ": " << lines[1];
  }
}

TEST_F(ZrCCLogTest, PassingAssertionsLogNothing) {
  ZrCCLog::Assert(true, "C", "F", "%d", 1);
  ZrCCLog::Assert(true, "text", "%d", 1);
  ZrCCLog::Assert(true, "%d", 1);
  ZrCCLog::Assert(true);
  EXPECT_TRUE(engine::TakeFrameLog().empty());
}

TEST_F(ZrCCLogTest, LongTextsAreCutAtTheBuffer) {
  const std::string huge(4 * kZrCCLogBufferBytes, 'z');
  const std::string logPrefix = "ZrCCLog Log ... ";
  ZrCCLog::Log("%s", huge.c_str());
  const std::vector<std::string> logged = engine::TakeFrameLog();
  ASSERT_EQ(logged.size(), 1u);
  // Prefix and text share the buffer with the terminating zero: the prefix is 16 characters, which
  // leaves the buffer size less 17 for the text.
  EXPECT_EQ(logged[0], logPrefix + std::string(kZrCCLogBufferBytes - 1 - logPrefix.size(), 'z'));

  const std::string assertPrefix = "ZrCCLog Assert ... C::F...";
  ZrCCLog::Assert(false, "C", "F", "%s", huge.c_str());
  const std::vector<std::string> reported = engine::TakeFrameLog();
  // "Assert failed: " comes on top of the cut text and does not use up the buffer.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0],
            "Assert failed: " + assertPrefix + std::string(kZrCCLogBufferBytes - 1 - assertPrefix.size(), 'z'));
}

struct ByteCase {
  float component;
  int byte;
};

// Each component is multiplied by 255 and truncated: 0.5 gives 127.5, so 127. 1.5 gives 382, and
// 382 - 256 = 126, so values a little over 1 wrap. A negative one gives 0 and a huge one 255.
const ByteCase kByteCases[] = {
    {1.0f, 255}, {0.5f, 127}, {0.0f, 0},   {0.2f, 51}, {0.999f, 254},
    {1.5f, 126},  // 382, low 8 bits
    {-0.5f, 0},   {1e12f, 255},
};

TEST(ZrCCColorFloatTest, ComponentsScaleTruncateAndKeepTheLowByte) {
  for (const ByteCase& c : kByteCases) {
    // The same component goes in as red and alpha, so both ends of the colour are checked.
    const engine::Color4B color = ZrCCColorFloat::Color4B(ZrGraphicColor(c.component, 0.0f, 0.0f, c.component));
    EXPECT_EQ(color.r, c.byte) << c.component;
    EXPECT_EQ(color.a, c.byte) << c.component;
  }
  const engine::Color3B orange = ZrCCColorFloat::Color3B(ZrGraphicColor(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(orange.r, 255);
  EXPECT_EQ(orange.g, 127);
  EXPECT_EQ(orange.b, 0);
}

TEST(ZrCCColorFloatTest, FourFloatsAreCopied) {
  // Unlike the byte conversions, values outside 0 to 1 pass through unchanged.
  const engine::Color4F color = ZrCCColorFloat::Color4F(ZrGraphicColor(0.1f, 0.2f, 1.5f, -0.25f));
  EXPECT_EQ(color.r, 0.1f);
  EXPECT_EQ(color.g, 0.2f);
  EXPECT_EQ(color.b, 1.5f);
  EXPECT_EQ(color.a, -0.25f);
}

TEST(ZrGraphicColorTest, ConstructorsAndSet) {
  const ZrGraphicColor white;
  // The default colour is opaque white: four components of 1.
  EXPECT_EQ(white.red + white.green + white.blue + white.alpha, 4.0f);
  const ZrGraphicColor opaque(0.1f, 0.2f, 0.3f);
  EXPECT_EQ(opaque.alpha, 1.0f);
  EXPECT_EQ(opaque.blue, 0.3f);
  ZrGraphicColor set;
  set.Set(0.4f, 0.5f, 0.6f, 0.7f);
  EXPECT_EQ(set.red, 0.4f);
  EXPECT_EQ(set.green, 0.5f);
  EXPECT_EQ(set.blue, 0.6f);
  EXPECT_EQ(set.alpha, 0.7f);
}

}  // namespace
