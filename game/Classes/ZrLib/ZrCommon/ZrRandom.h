// The game's one source of random numbers: a WELL512a generator (16 words of 32 bits)
// behind a shared object. Both boards of a two-player round get the same content because
// one sequence of draws generates it and the block is copied.
#pragma once

#include <cstdint>

#include "ZrLib/ZrCommon/ZrSharedObject.h"

class ZrRandomWell {
 public:
  static constexpr int kStateWords = 16;

  ZrRandomWell() = default;

  // state[0] = seed, state[i + 1] = 2 * state[i] + 100 (mod 2^32); index back to 0.
  void Randomize(unsigned seed);
  // Seeds with the calendar time in seconds.
  void Randomize();
  // One WELL512a step.
  std::uint32_t Get();

 private:
  std::uint32_t state_[kStateWords] = {};
  std::int32_t index_ = 0;
};

class ZrRandom : public ZrProtocolSharedObject<ZrRandom> {
 public:
  // Seeds from the calendar time, unless the host fixed the seed first (SeedOverride_Set),
  // which makes a headless run repeat draw for draw.
  ZrRandom();

  // Fixes the seed that the shared generator is built with; only takes effect when called
  // before the first draw.
  static void SeedOverride_Set(unsigned seed);

  void Randomize();
  void Randomize(unsigned seed);

  static std::uint32_t Get();
  // A uniform integer between a and b, both included, in either order; a == b returns a
  // without drawing.
  static int GetWithRange(int a, int b);
  // 0 to n, both included.
  static int GetWithDice(int n);
  // How many numbers the shared generator has given since it was last seeded (for the trace:
  // a tester reseeds, draws as many, and replays a generation).
  static std::uint64_t DrawCount();

 private:
  ZrRandomWell well_;
  std::uint64_t draws_ = 0;
};
