// The headless script format: what parses, what each line becomes, and the line number and
// reason of a line that does not.
#include <gtest/gtest.h>

#include "script.h"

namespace {

using Kind = host::ScriptEvent::Kind;

// Fourteen script lines give twelve events: the comment and the blank line yield none, so
// events[0] comes from the third line.
TEST(Script, EveryEventParsesIntoItsKindAndArguments) {
  const host::ScriptParse p = host::ParseScript(
      "# a comment line\n"
      "\n"
      "5 down 10 20\n"
      "5 move 10.5 22 3   # finger 3\n"
      "6 up 480 320 3\n"
      "7 cancel 0 0\n"
      "8 back\n"
      "9 background\n"
      "10 foreground\n"
      "11 exit-yes\n"
      "12 exit-no\n"
      "13 ad 2\n"
      "14 shot out/frame.png\n"
      "15 quit\n");
  ASSERT_TRUE(p.ok) << p.error;
  const Kind kinds[] = {Kind::kDown, Kind::kMove, Kind::kUp, Kind::kCancel, Kind::kBack, Kind::kBackground,
                        Kind::kForeground, Kind::kExitYes, Kind::kExitNo, Kind::kAd, Kind::kShot, Kind::kQuit};
  // Must be an ASSERT: the loop and the checks below index p.events, and a shorter vector would be
  // read past its end.
  ASSERT_EQ(p.events.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(p.events[i].kind, kinds[i]) << i;
  EXPECT_FLOAT_EQ(p.events[1].x, 10.5f);
  EXPECT_EQ(p.events[1].id, 3);
  EXPECT_EQ(p.events[0].id, 0) << "finger 0 when left out";
  EXPECT_EQ(p.events[9].code, 2);
  EXPECT_EQ(p.events[10].file, "out/frame.png");
  // events[4] is "8 back" on the seventh line of the text: the line number counts comment and
  // blank lines, and is not the frame number 8.
  EXPECT_EQ(p.events[4].line, 7);
}

TEST(Script, ATapIsADownAndAnUpOnTheNextFrameAndEventsComeInFrameOrder) {
  // Three lines become four events. The tap at frame 10 splits into a down at 10 and an up at 11,
  // and the back at 3 moves to the front although it is written second. The result is back 3, down
  // 10, shot 10, up 11.
  const host::ScriptParse p = host::ParseScript("10 tap 100 200\n3 back\n10 shot a.png\n");
  ASSERT_TRUE(p.ok) << p.error;
  ASSERT_EQ(p.events.size(), 4u);
  EXPECT_EQ(p.events[0].kind, Kind::kBack);
  EXPECT_EQ(p.events[1].kind, Kind::kDown);
  EXPECT_EQ(p.events[1].frame, 10);
  EXPECT_EQ(p.events[2].kind, Kind::kShot) << "lines of one frame keep their order";
  EXPECT_EQ(p.events[3].kind, Kind::kUp);
  EXPECT_EQ(p.events[3].frame, 11);
  EXPECT_FLOAT_EQ(p.events[3].y, 200.0f);
}

// One refused script. The line counts from 1 and includes blank lines.
struct BadLine {
  const char* script;
  int line;
  const char* reason;  // a word the message must contain
};

class BadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScript, IsRefusedWithItsLineNumberAndWhatIsWrong) {
  const BadLine c = GetParam();
  const host::ScriptParse p = host::ParseScript(c.script);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.line, c.line);
  // A case-sensitive substring search, so "X" is also met by a message that says "X Y".
  EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
  // A refusal is all or nothing: the first row has a valid tap before its bad line, yet no event
  // of it may be returned.
  EXPECT_TRUE(p.events.empty());
}

// Some rows sit just past a limit: x 481 is refused where the test above accepts 480. The nan row
// needs its own check, since comparisons with NaN are false and a plain "below 0 or above the
// limit" test would let it through.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(BadLine{"1 tap 1 2\nx tap 1 2\n", 2, "frame"}, BadLine{"-1 back\n", 1, "frame"},
                      BadLine{"4\n", 1, "missing"}, BadLine{"4 jump 1 2\n", 1, "unknown"},
                      BadLine{"4 tap 1\n", 1, "X Y"}, BadLine{"4 tap 1 2 3\n", 1, "X Y"},
                      BadLine{"4 down 481 2\n", 1, "X"}, BadLine{"4 down 1 -2\n", 1, "Y"},
                      BadLine{"4 down 1 nan\n", 1, "Y"}, BadLine{"4 down 1 2 64\n", 1, "ID"},
                      BadLine{"4 back now\n", 1, "no arguments"}, BadLine{"4 ad\n", 1, "CODE"},
                      BadLine{"4 ad two\n", 1, "CODE"}, BadLine{"4 shot\n", 1, "FILE"},
                      BadLine{"\n\n4 shot a b\n", 3, "FILE"}));

}  // namespace
