#pragma once
// Renders a sound recipe into 16-bit mono samples. The same recipe always gives the same
// samples (noise comes from the layer's seed), so tests can check values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/art/SoundRecipe.h"

namespace engine {

constexpr int DEFAULT_SAMPLE_RATE = 44100;

// The envelope of a layer at `t` seconds into it: 0 to 1.
float EnvelopeAt(const SoundLayer& layer, float t);
// How many samples SynthesizeSound makes of the recipe, without making them.
size_t SynthesizedLength(const SoundRecipe& recipe, int sampleRate = DEFAULT_SAMPLE_RATE);
// Mixed and clipped to the 16-bit range; empty for a rate below 1.
std::vector<int16_t> SynthesizeSound(const SoundRecipe& recipe, int sampleRate = DEFAULT_SAMPLE_RATE);

} // namespace engine
