/*
 * Keeps one shared generator and counts its draws, so a run can be repeated from a seed and a
 * number of draws. The static getters work on the shared instance, while Randomize acts on the
 * object it is called on, so reseeding the game's sequence means calling it through
 * SharedObject().
 */
#include "ZrLib/ZrCommon/ZrRandom.h"

#include <ctime>

namespace {

constexpr std::uint32_t kSeedStep = 100;            // s[i + 1] = 2 s[i] + 100
constexpr std::uint32_t kWell512Mask = 0xDA442D24u;  // the published WELL512a tempering mask
// Works as a wrap-around because the word count, 16, is a power of two.
constexpr int kIndexMask = ZrRandomWell::kStateWords - 1;

bool g_seedOverridden = false;
unsigned g_seedOverride = 0;

}  // namespace

void ZrRandomWell::Randomize(unsigned seed) {
  index_ = 0;
  std::uint32_t s = seed;
  for (std::uint32_t& word : state_) {
    word = s;
    // Seed 1 fills the state with 1, 102, 304, 708 and so on.
    s = 2u * s + kSeedStep;
  }
}

void ZrRandomWell::Randomize() { Randomize(static_cast<unsigned>(std::time(nullptr))); }

std::uint32_t ZrRandomWell::Get() {
  std::uint32_t a = state_[index_];
  std::uint32_t c = state_[(index_ + 13) & kIndexMask];
  const std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
  c = state_[(index_ + 9) & kIndexMask];
  c ^= c >> 11;
  a = b ^ c;
  state_[index_] = a;
  const std::uint32_t d = a ^ ((a << 5) & kWell512Mask);
  // Adding 15 modulo 16 steps back by one: 0 goes to 15, then 14.
  index_ = (index_ + 15) & kIndexMask;
  a = state_[index_];
  state_[index_] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
  return state_[index_];
}

ZrRandom::ZrRandom() {
  // Read only during construction, so a later override does not touch an existing generator.
  if (g_seedOverridden) {
    well_.Randomize(g_seedOverride);
  } else {
    well_.Randomize();
  }
}

void ZrRandom::SeedOverride_Set(unsigned seed) {
  g_seedOverridden = true;
  g_seedOverride = seed;
}

void ZrRandom::Randomize() {
  well_.Randomize();
  draws_ = 0;
}

void ZrRandom::Randomize(unsigned seed) {
  well_.Randomize(seed);
  draws_ = 0;
}

std::uint32_t ZrRandom::Get() {
  ZrRandom* shared = SharedObject();
  ++shared->draws_;
  return shared->well_.Get();
}

std::uint64_t ZrRandom::DrawCount() { return SharedObject()->draws_; }

int ZrRandom::GetWithRange(int a, int b) {
  if (a == b) return a;
  const int low = a < b ? a : b;
  const int high = a < b ? b : a;
  // The span is taken in unsigned 32-bit arithmetic so that wide ranges neither overflow
  // nor divide by zero: the full int range has 2^32 values and takes the draw as it is.
  const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1u;
  const std::uint32_t r = Get();
  // For bounds 5 and 2, low is 2 and span 4; a draw of 10 gives offset 2 and result 4.
  const std::uint32_t offset = span == 0 ? r : r % span;
  return static_cast<int>(static_cast<std::uint32_t>(low) + offset);
}

// n = 6 has seven outcomes, 0 to 6; a negative n gives n to 0.
int ZrRandom::GetWithDice(int n) { return GetWithRange(0, n); }
