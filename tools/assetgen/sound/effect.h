// Sound effects as files of the package: a recipe of layers, mixed, levelled and encoded the
// same way for every effect, and the building blocks every minigame's sounds share, so the
// same impact or chime reads the same in every minigame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen.h"
#include "sound/synth.h"

namespace assetgen::sound {

// The Ogg Vorbis bytes of an effect: its layers mixed, with a breath of silence before and a
// short tail after, levelled to the package's loudness and faded at the edges.
std::vector<std::uint8_t> MakeEffectFile(const std::vector<Layer>& layers, const std::string& file);

// Adds the catalogue sound `name` (without ".ogg") made from `layers` to the package.
void AddEffect(Catalogue& c, const std::string& name, std::vector<Layer> layers);

// A low knock falling from one pitch to another.
Layer Thud(double at_s, double from_hz, double to_hz, double decay_s);
// A short band of noise: a tick or a tap.
Layer Click(double at_s, double centre_hz, double decay_s);
// A bell-like sine that dies away.
Layer Ring(double at_s, double hz, double decay_s);
// A square-wave note of the chip tunes.
Layer Chip(double at_s, double length_s, const char* note, double duty);
// A burst of low-passed noise: an explosion or a whoosh.
Layer Blast(double at_s, double length_s, double bright_hz);

}  // namespace assetgen::sound
