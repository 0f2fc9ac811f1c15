/*
 * Checks the game's random numbers by running a second generator in lockstep. ZrRandomWell is
 * compared with an independent WELL512a, then ZrRandom's shared generator with a private
 * ZrRandomWell under the same seed. Each draw on one side needs exactly one on the other, so the
 * tests notice a wrong number of draws as well as a wrong value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "ZrLib/ZrCommon/ZrRandom.h"

namespace {

// WELL512a written down as its authors published it (state, state_i and the z0/z1/z2
// temporaries), kept apart from the game's generator so the two can be compared.
class PublishedWell512a {
 public:
  explicit PublishedWell512a(unsigned seed) {
    // The game's seeding: s0 = seed, s(i+1) = 2 s(i) + 100.
    std::uint32_t s = seed;
    // Arithmetic wraps at 32 bits: seed 1 gives 1, 102, 304, and seed 0xFFFFFFFF is followed by
    // 98. Seed 0 gives 0, 100, 300, so the state never starts as all zeros, which the recurrence
    // could not leave.
    for (unsigned& word : STATE) {
      word = s;
      s = 2u * s + 100u;
    }
  }

  // The order matters. z0 saves the previous word before newV0() overwrites it, V0() is read
  // before newV1() replaces the same slot, and newV0() uses the new value of newV1(). Adding 15
  // modulo 16 steps the index back by one, so the first call returns STATE[15].
  unsigned Next() {
    z0 = VRm1();
    z1 = MAT0NEG(-16, V0()) ^ MAT0NEG(-15, VM1());
    z2 = MAT0POS(11, VM2());
    newV1() = z1 ^ z2;
    newV0() = MAT0NEG(-2, z0) ^ MAT0NEG(-18, z1) ^ MAT3NEG(-28, z2) ^ MAT4NEG(-5, 0xda442d24U, newV1());
    state_i = (state_i + 15) & 0x0000000fU;
    return STATE[state_i];
  }

 private:
  static unsigned MAT0POS(int t, unsigned v) { return v ^ (v >> t); }
  // A negative t means a left shift by its magnitude, so -16 shifts left by 16.
  static unsigned MAT0NEG(int t, unsigned v) { return v ^ (v << (-t)); }
  static unsigned MAT3NEG(int t, unsigned v) { return v << (-t); }
  static unsigned MAT4NEG(int t, unsigned b, unsigned v) { return v ^ ((v << (-t)) & b); }
  unsigned& V0() { return STATE[state_i]; }
  unsigned& VM1() { return STATE[(state_i + 13) & 0x0000000fU]; }
  unsigned& VM2() { return STATE[(state_i + 9) & 0x0000000fU]; }
  unsigned& VRm1() { return STATE[(state_i + 15) & 0x0000000fU]; }
  unsigned& newV0() { return STATE[(state_i + 15) & 0x0000000fU]; }
  unsigned& newV1() { return STATE[state_i]; }

  unsigned state_i = 0;
  unsigned STATE[16] = {};
  unsigned z0 = 0, z1 = 0, z2 = 0;
};

constexpr int kComparedOutputs = 20000;

TEST(ZrRandomWellTest, MatchesThePublishedGeneratorDrawForDraw) {
  for (unsigned seed : {1u, 0u, 12345u, 0xFFFFFFFFu, 1700000000u}) {
    ZrRandomWell well;
    well.Randomize(seed);
    PublishedWell512a reference(seed);
    for (int i = 0; i < kComparedOutputs; ++i) {
      ASSERT_EQ(well.Get(), reference.Next()) << "seed " << seed << " draw " << i;
    }
  }
}

TEST(ZrRandomWellTest, ReseedingRestartsTheSequence) {
  ZrRandomWell well;
  well.Randomize(1);
  std::vector<std::uint32_t> first;
  // Forty draws are no multiple of the 16 state words, so a position left over from the first run
  // would show up after reseeding.
  for (int i = 0; i < 40; ++i) first.push_back(well.Get());
  well.Randomize(1);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(well.Get(), first[i]) << i;
  well.Randomize(2);
  EXPECT_NE(well.Get(), first[0]);
}

// The shared generator reseeded for each test, beside a private one with the same seed
// that shows which draw the shared one has reached.
class ZrRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrRandom::SharedObject()->Randomize(kSeed);
    mirror_.Randomize(kSeed);
  }
  static constexpr unsigned kSeed = 2024;
  ZrRandomWell mirror_;
};

TEST_F(ZrRandomTest, GetDrawsFromTheSharedGenerator) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ZrRandom::Get(), mirror_.Get());
}

TEST_F(ZrRandomTest, EqualBoundsReturnThatValueWithoutDrawing) {
  EXPECT_EQ(ZrRandom::GetWithRange(5, 5), 5);
  EXPECT_EQ(ZrRandom::GetWithRange(-3, -3), -3);
  // Had either call above drawn a number, the shared generator would now be ahead of mirror_.
  EXPECT_EQ(ZrRandom::Get(), mirror_.Get()) << "no draw was taken";
}

struct RangeCase {
  int a, b;
  int low, high;
};

const RangeCase kRangeCases[] = {
    {3, 10, 3, 10},
    {10, 3, 3, 10},
    {-2, 2, -2, 2},
    {2, -2, -2, 2},
    {0, 100, 0, 100},
    {0, 1, 0, 1},
};

TEST_F(ZrRandomTest, RangeIsLowPlusDrawModuloSpanInEitherOrder) {
  for (const RangeCase& c : kRangeCases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = ZrRandom::GetWithRange(c.a, c.b);
      const std::uint32_t span = static_cast<std::uint32_t>(c.high - c.low + 1);
      // For bounds -2 and 2 the span is 5, so a draw of 13 gives 13 % 5 = 3 and the value 1.
      // Swapped bounds must give the same result from the same draw.
      ASSERT_EQ(value, c.low + static_cast<int>(mirror_.Get() % span)) << c.a << ".." << c.b;
      seen.insert(value);
    }
    EXPECT_EQ(*seen.begin(), c.low) << c.a << ".." << c.b;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.a << ".." << c.b;
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << "every value comes up";
  }
}

TEST_F(ZrRandomTest, DiceIsARangeFromZero) {
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ZrRandom::GetWithDice(100), static_cast<int>(mirror_.Get() % 101u));
}

TEST_F(ZrRandomTest, WideRangesNeitherOverflowNorDivideByZero) {
  const int low = -2000000000;
  const int high = 2000000000;
  for (int i = 0; i < 100; ++i) {
    const int value = ZrRandom::GetWithRange(low, high);
    // The span exceeds INT_MAX, so the sum is done unsigned and wraps: a remainder of 3000000000
    // added to low comes out as 1000000000.
    EXPECT_EQ(value, static_cast<int>(static_cast<std::uint32_t>(low) + mirror_.Get() % 4000000001u));
  }
  for (int i = 0; i < 100; ++i) {
    const int value = ZrRandom::GetWithRange(INT32_MIN, INT32_MAX);
    // Here the span is 2^32, which is 0 in 32 bits, so no modulo can be taken.
    EXPECT_EQ(value, static_cast<int>(static_cast<std::uint32_t>(INT32_MIN) + mirror_.Get()))
        << "the full range is low plus the whole draw";
  }
}

TEST(ZrRandomDeathTest, SeedFixedBeforeFirstUseRepeatsTheRun) {
  // A fresh process, so the shared generator is built only after the seed is fixed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 whether or not the sequences agree; the text on stderr decides the
  // result.
  EXPECT_EXIT(
      {
        ZrRandom::SeedOverride_Set(77);
        PublishedWell512a reference(77);
        bool same = true;
        for (int i = 0; i < 1000; ++i) same = same && ZrRandom::Get() == reference.Next();
        std::fprintf(stderr, same ? "same sequence\n" : "different sequence\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "^same sequence\n");
}

}  // namespace
