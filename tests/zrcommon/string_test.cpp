/*
 * Fixes the behaviour of ZrString that callers depend on: comparison, number parsing, line
 * splitting, appending, searching and cutting. Most tests are tables of inputs and results, with
 * the input or a case name printed on failure. Edge cases such as null, empty and out-of-range
 * arguments yield a defined result instead of an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZrLib/ZrCommon/ZrString.h"

namespace {

// Equality needs text on both sides, so two empty strings are unequal and != holds between them.
// Use Length() to test for emptiness.
TEST(ZrStringTest, EmptyStringsEqualNothing) {
  const ZrString empty;
  const ZrString otherEmpty("");
  const ZrString title("title");
  struct EqualCase {
    const char* name;
    bool result;
    bool expected;
  };
  const EqualCase cases[] = {
      {"empty_vs_empty", empty.Equal(otherEmpty), false},
      {"empty_vs_empty_text", empty.Equal(""), false},
      {"empty_vs_empty_standard", empty.Equal(std::string()), false},
      {"text_vs_null", title.Equal(static_cast<const char*>(nullptr)), false},
      {"text_vs_same", title.Equal("title"), true},
      {"text_vs_same_zrstring", title.Equal(ZrString("title")), true},
      {"text_vs_same_standard", title.Equal(std::string("title")), true},
      {"text_vs_prefix", title.Equal("tit"), false},
      {"text_vs_longer", title.Equal("titles"), false},
      {"case_matters", title.Equal("Title"), false},
      {"text_vs_empty", title.Equal(""), false},
      {"operator_equal", title == "title", true},
      {"operator_not_equal_of_empties", empty != otherEmpty, true},
  };
  for (const EqualCase& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(ZrStringTest, AtoiReadsAnOptionalMinusAndLeadingDigits) {
  struct AtoiCase {
    const char* text;
    int value;
  };
  // Parsing stops at the first character that is not a digit, so "12 34" gives 12; a plus sign
  // counts as such a character and gives 0. A leading zero does not mean octal, and too large a
  // number is held at INT_MAX. The smallest int is written as a subtraction because 2147483648
  // does not fit an int literal.
  const AtoiCase cases[] = {
      {"-12ab", -12}, {"abc", 0}, {"-", 0}, {"", 0}, {"054", 54}, {"7", 7},
      {"12 34", 12},  {"+5", 0},  {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"99999999999", 2147483647},
  };
  for (const AtoiCase& c : cases) EXPECT_EQ(ZrString(c.text).Atoi(), c.value) << '"' << c.text << '"';
}

TEST(ZrStringTest, CurrentLineSplitsAtTheFirstLineFeed) {
  struct LineCase {
    const char* text;
    const char* line;
    const char* rest;
  };
  // Without a line feed the whole text is the current line, and removing it changes nothing. A
  // loop over lines therefore cannot rely on the text becoming empty.
  const LineCase cases[] = {
      {"first\nsecond\nthird", "first", "second\nthird"},
      {"no line feed", "no line feed", "no line feed"},
      {"\nafter", "", "after"},
      {"last\n", "last", ""},
  };
  for (const LineCase& c : cases) {
    ZrString text(c.text);
    EXPECT_STREQ(text.CurrentLine_SubString().CString(), c.line) << c.text;
    text.CurrentLine_Remove();
    EXPECT_STREQ(text.CString(), c.rest) << c.text;
  }
}

TEST(ZrStringTest, AppendingBuildsPathsAndNumbersInDecimal) {
  ZrString text("mg_");
  text.Append(static_cast<const char*>(nullptr));
  EXPECT_STREQ(text.CString(), "mg_") << "a null text appends nothing";
  text += 1;
  // Character types are appended as numbers, so 'A' adds "65"; AppendCharacter() adds the
  // character itself. The pieces are 1, 65, 200, -3, 65535 and 4000000000 between "mg_" and
  // "_bg.png", 33 characters in all.
  text += 'A';
  text += static_cast<unsigned char>(200);
  text += static_cast<short>(-3);
  text += static_cast<unsigned short>(65535);
  text += 4000000000u;
  text.AppendCharacter('_');
  text.Append(ZrString("bg"));
  text += std::string(".png");
  EXPECT_STREQ(text.CString(), "mg_165200-3655354000000000_bg.png");
  EXPECT_EQ(text.Length(), 33);
}

TEST(ZrStringTest, SetReplacesTheWholeText) {
  ZrString text("old");
  text.Set(-42);
  EXPECT_STREQ(text.CString(), "-42");
  text.Set(7u);
  EXPECT_STREQ(text.CString(), "7");
  text = "new";
  EXPECT_STREQ(text.CString(), "new");
  // Source and target are the same object, so the old text must not be lost before it is copied.
  text.Set(text);
  EXPECT_STREQ(text.CString(), "new") << "setting a string to itself keeps it";
  text = std::string("std");
  EXPECT_EQ(text.StandardString(), "std");
  text.Reset();
  EXPECT_EQ(text.Length(), 0);
  EXPECT_STREQ(text.CString(), "");
}

TEST(ZrStringTest, FindAndContain) {
  const ZrString text("vemo_string_data.a3d");
  EXPECT_EQ(text.Find("string"), 5);
  // Positions count from 0, so a match at the start is 0 and only -1 means not found.
  EXPECT_EQ(text.Find("v"), 0);
  EXPECT_EQ(text.Find("png"), -1);
  EXPECT_EQ(text.Find(nullptr), -1);
  EXPECT_TRUE(text.Contain(".a3d"));
  EXPECT_FALSE(text.Contain("ogg"));
}

TEST(ZrStringTest, PartsAreCutAtTheEnds) {
  const ZrString text("minigame");
  struct PartCase {
    int start, count;
    const char* part;
  };
  // A count past the end is cut to what is left: from 4, a count of 100 still gives "game". A
  // negative start or count, or a start at the end, gives an empty part.
  const PartCase cases[] = {
      {0, 4, "mini"}, {4, 4, "game"}, {4, 100, "game"}, {8, 2, ""}, {-1, 3, ""}, {2, -1, ""}, {3, 0, ""},
  };
  for (const PartCase& c : cases) {
    EXPECT_STREQ(text.SubString(c.start, c.count).CString(), c.part) << c.start << "," << c.count;
    EXPECT_STREQ(ZrString("minigame", c.start, c.count).CString(), c.part) << c.start << "," << c.count;
    EXPECT_STREQ(ZrString(text, c.start, c.count).CString(), c.part) << c.start << "," << c.count;
    // The caller owns the returned array and frees it with delete[]. An empty part comes back as
    // null, unlike the empty string that SubString() gives, so check before use.
    std::unique_ptr<char[]> copy(text.SubCString(c.start, c.count));
    if (c.part[0] == '\0') {
      EXPECT_EQ(copy, nullptr) << "an empty part gives no copy";
    } else {
      ASSERT_NE(copy, nullptr);
      EXPECT_STREQ(copy.get(), c.part);
    }
  }
}

TEST(ZrStringTest, HeapCopiesAndBytes) {
  EXPECT_EQ(ZrString().CStringCreate(), nullptr);
  const ZrString text("abc");
  std::unique_ptr<char[]> copy(text.CStringCreate());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), text.CString());
  EXPECT_STREQ(copy.get(), "abc");
  EXPECT_EQ(text[0], 'a');
  EXPECT_EQ(text[2], 'c');
  // The index equal to the length is readable and gives the terminator.
  EXPECT_EQ(text[3], '\0');
}

}  // namespace
