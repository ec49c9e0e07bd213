/*
 * Renders each layer on its own and adds it into one float buffer, which is scaled, clipped and
 * turned into 16-bit samples at the end. SynthesizedLength sets the buffer's size, Wave or Noise
 * supplies the raw signal, and EnvelopeAt shapes its loudness over time.
 */
#include "engine/art/Synthesizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double TWO_PI = 6.283185307179586;

// A small repeatable generator: the same seed gives the same noise on every machine.
struct Noise {
    uint32_t state;
    // A state of 0 would stay 0 through the shifts and xors, so seed 0 sounds the same as seed 1.
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1; 2147483648 becomes 0.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float Wave(SoundLayer::Wave wave, double phase) {
    const double f = phase - std::floor(phase); // in [0, 1)
    switch (wave) {
    case SoundLayer::Wave::Sine: return static_cast<float>(std::sin(TWO_PI * f));
    case SoundLayer::Wave::Square: return f < 0.5 ? 1.0f : -1.0f;
    case SoundLayer::Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case SoundLayer::Wave::Saw: return static_cast<float>(2.0 * f - 1.0);
    case SoundLayer::Wave::Noise: return 0.0f;
    }
    return 0.0f;
}

} // namespace

float EnvelopeAt(const SoundLayer& l, float t) {
    if (t < 0.0f || t >= l.duration) return 0.0f;
    float level;
    // With an attack of 0 this test fails for every t that gets here, so there is no division by
    // zero; a decay of 0 is passed over in the same way.
    if (t < l.attack) level = t / l.attack;
    else if (t < l.attack + l.decay) level = 1.0f - (1.0f - l.sustain) * (t - l.attack) / l.decay;
    else level = l.sustain;
    const float left = l.duration - t;
    // The fade multiplies whatever level was reached, so it also works if the layer ends during
    // attack or decay. With the default layer at t = 0.175, 0.025 s are left of 0.05, so 0.6
    // becomes 0.3.
    if (l.release > 0.0f && left < l.release) level *= left / l.release;
    return std::clamp(level, 0.0f, 1.0f);
}

size_t SynthesizedLength(const SoundRecipe& recipe, int sampleRate) {
    if (sampleRate < 1) return 0;
    // Seconds are floats: a tolerance keeps 0.1 s at 48 kHz from becoming 4801 samples.
    return static_cast<size_t>(std::ceil(recipe.Length() * static_cast<double>(sampleRate) - 1e-3));
}

std::vector<int16_t> SynthesizeSound(const SoundRecipe& recipe, int sampleRate) {
    if (sampleRate < 1) return {};
    const double rate = sampleRate;
    const size_t total = SynthesizedLength(recipe, sampleRate);
    std::vector<float> mix(total, 0.0f);
    for (const SoundLayer& l : recipe.layers) {
        const size_t first = static_cast<size_t>(std::lround(l.start * rate));
        const size_t count = static_cast<size_t>(std::ceil(l.duration * rate - 1e-3));
        Noise noise(l.seed);
        double phase = 0.0;
        float low = 0.0f; // one-pole low-pass state for noise
        const double f0 = l.frequency, f1 = l.frequencyEnd;
        // A noise layer's frequency is its low-pass cut-off (0: none).
        const double cut = l.wave == SoundLayer::Wave::Noise && f0 > 0.0 ? f0 : 0.0;
        // An alpha of 1 makes low equal to the raw noise, which means no filter.
        const float alpha = cut > 0.0 ? static_cast<float>(1.0 - std::exp(-TWO_PI * cut / rate)) : 1.0f;
        // Start and length are rounded separately, so a layer might pass the end by a sample; the
        // second test keeps the write inside mix.
        for (size_t i = 0; i < count && first + i < total; ++i) {
            const double t = static_cast<double>(i) / rate;
            float v;
            if (l.wave == SoundLayer::Wave::Noise) {
                low += alpha * (noise.Next() - low);
                v = low;
            } else {
                v = Wave(l.wave, phase);
                // An exponential glide sounds even from the first note to the last.
                const double k = t / l.duration;
                // Halfway from 220 to 880 this gives 440, an octave from both. The ratio needs
                // both ends above 0, otherwise the glide is linear.
                const double f = f0 > 0.0 && f1 > 0.0 ? f0 * std::pow(f1 / f0, k) : f0 + (f1 - f0) * k;
                // Adding up the phase step by step keeps the wave unbroken while the pitch
                // changes.
                phase += f / rate;
            }
            mix[first + i] += v * EnvelopeAt(l, static_cast<float>(t)) * l.volume;
        }
    }
    std::vector<int16_t> out(total);
    // Clipping waits until the layers are summed, since overlapping ones can pass 1 together.
    for (size_t i = 0; i < total; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * recipe.volume, -1.0f, 1.0f) * 32767.0f));
    return out;
}

} // namespace engine
