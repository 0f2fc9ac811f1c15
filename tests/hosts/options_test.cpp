// The hosts' options: good values land in the options, a bad option or value is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// Feeds short argument lists to the hosts' option parser and checks both outcomes: accepted values
// must show up in host::Options, and refused ones must come back with ok false and some error
// text. Each test goes through Parse, which puts a program name in slot 0, as main would receive
// it. The argv pointers lead into Parse's own copy of the strings and die when it returns, and no
// null follows the last one, so the argument count alone marks the end.
host::ParseResult Parse(std::vector<std::string> args, host::Options* o) {
  args.insert(args.begin(), "minigames");
  std::vector<char*> argv;
  // Pointers are taken only after the insert above, which may move the strings.
  for (auto& a : args) argv.push_back(a.data());
  return host::ParseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(Options, EveryOptionLandsInItsField) {
  host::Options o;
  const auto r = Parse({"--headless", "--frames", "120", "--seed", "42", "--language", "ko", "--data-dir", "/tmp/d",
                        "--assets", "/tmp/a", "--script", "s.txt", "--shot", "10:a.png", "--shot", "20:dir/b.png",
                        "--trace", "t.jsonl"},
                       &o);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_TRUE(o.has_seed);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.language, "ko");
  EXPECT_EQ(o.data_dir, "/tmp/d");
  EXPECT_EQ(o.assets_dir, "/tmp/a");
  EXPECT_EQ(o.script_file, "s.txt");
  // Fatal on a mismatch, because shots[1] below would read past the end of a shorter list.
  ASSERT_EQ(o.shots.size(), 2u);
  // The second --shot is appended after the first, and "20:dir/b.png" splits at its colon into 20
  // and "dir/b.png".
  EXPECT_EQ(o.shots[1].first, 20);
  EXPECT_EQ(o.shots[1].second, "dir/b.png");
  EXPECT_EQ(o.trace_file, "t.jsonl");
}

TEST(Options, PicturesTakeADensityOrAuto) {
  struct Case {
    const char* value;
    unsigned pictures;
  };
  for (const Case& c : {Case{"1x", 1}, Case{"2x", 2}, Case{"auto", 0}}) {
    host::Options o;
    // 7 is none of the expected results, so the "auto" case proves that 0 was written and not
    // merely left over from the default.
    o.pictures = 7;
    const auto r = Parse({"--pictures", c.value}, &o);
    ASSERT_TRUE(r.ok) << c.value << ": " << r.error;
    EXPECT_EQ(o.pictures, c.pictures) << c.value;
  }
  host::Options defaults;
  EXPECT_EQ(defaults.pictures, 0u);  // auto
}

// Each parameter is one whole argument list, without the program name.
class BadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadOptions, AreRefused) {
  host::Options o;
  const auto r = Parse(GetParam(), &o);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

// 4294967296 is 2^32, one more than 32 unsigned bits can hold. "12x", " 7" and "+10" are forms
// that atoi or strtol would accept, at least in part, so a parser built on those needs its own
// checks to refuse them.
INSTANTIATE_TEST_SUITE_P(Values, BadOptions,
                         ::testing::Values(std::vector<std::string>{"--fly"}, std::vector<std::string>{"--frames"},
                                           std::vector<std::string>{"--frames", "-3"},
                                           std::vector<std::string>{"--frames", "12x"},
                                           std::vector<std::string>{"--seed", "4294967296"},
                                           std::vector<std::string>{"--language", "fr"},
                                           std::vector<std::string>{"--shot", "10"},
                                           std::vector<std::string>{"--shot", "a:b.png"},
                                           std::vector<std::string>{"--shot", "10:"},
                                           std::vector<std::string>{"--ads", "real"},
                                           std::vector<std::string>{"--pictures", "3x"},
                                           std::vector<std::string>{"--pictures"},
                                           // Plain decimal digits only.
                                           std::vector<std::string>{"--frames", "0x10"},
                                           std::vector<std::string>{"--frames", "1e2"},
                                           std::vector<std::string>{"--frames", "+10"},
                                           std::vector<std::string>{"--seed", " 7"},
                                           std::vector<std::string>{"--shot", "+1:a.png"},
                                           std::vector<std::string>{"--headless", "--ads", "demo"},
                                           // A benchmark's session answers advertising from its script.
                                           std::vector<std::string>{"--benchmark", "b.json", "--ads", "demo"}));

}  // namespace
