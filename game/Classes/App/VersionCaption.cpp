/*
 * Builds the stored caption bytes from the plain text by subtracting the key from each character.
 */
#include "App/VersionCaption.h"

namespace app {
namespace {

constexpr char kPlainCaption[] = "Minigame Party - Tap Tap Tap!  version 1.0.4 (build 104)";
static_assert(sizeof kPlainCaption - 1 == kVersionCaptionLength, "the caption is 56 characters");

// The cast wraps modulo 256: 'M' is 0x4D, minus 0x5B gives 0xF2, and adding 0x5B gives 0x4D again.
constexpr std::array<std::uint8_t, kVersionCaptionLength> Scramble() {
  std::array<std::uint8_t, kVersionCaptionLength> stored{};
  for (std::size_t i = 0; i < kVersionCaptionLength; ++i)
    stored[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(kPlainCaption[i]) - kVersionCaptionKey);
  return stored;
}

}  // namespace

const std::array<std::uint8_t, kVersionCaptionLength> kVersionCaptionBytes = Scramble();

}  // namespace app
