/*
 * Checks a sound's JSON and builds a SoundRecipe from it. The helpers write a value just when it
 * is valid, so absent keys keep the defaults of the structs. A fault clears a shared flag and
 * reading goes on, so one run logs the faults of several fields and layers; the recipe is handed
 * out only if the flag is still set at the end.
 */
#include "engine/art/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/recipes/JsonNumber.h"

namespace engine {
namespace {

// An absent key counts as success and leaves out alone. ok is cleared on a fault but not set
// again, so one flag can serve a whole row of calls whose results are ignored.
bool Number(const nlohmann::json& v, const char* key, float lo, float hi, float& out, const std::string& where,
            bool& ok) {
    if (!v.contains(key)) return true;
    const std::optional<float> n = NumberOf<float>(v[key]);
    if (!n || *n < lo || *n > hi) {
        Debug::LogError("Sound recipe " + where + ": " + key + " must be a number from " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        ok = false;
        return false;
    }
    out = *n;
    return true;
}

// A whole number that fits 32 bits: read as an integer, since a float cannot hold every such
// seed and the top of the range would not convert back.
bool Seed(const nlohmann::json& v, unsigned& out, const std::string& where) {
    if (!v.contains("seed")) return true;
    const std::optional<std::uint32_t> seed = NumberOf<std::uint32_t>(v["seed"]);
    if (!seed) {
        Debug::LogError("Sound recipe " + where + ": seed must be a whole number from 0 to 4294967295");
        return false;
    }
    out = *seed;
    return true;
}

std::optional<SoundLayer::Wave> WaveOf(const std::string& name) {
    if (name == "sine") return SoundLayer::Wave::Sine;
    if (name == "square") return SoundLayer::Wave::Square;
    if (name == "triangle") return SoundLayer::Wave::Triangle;
    if (name == "saw") return SoundLayer::Wave::Saw;
    if (name == "noise") return SoundLayer::Wave::Noise;
    return std::nullopt;
}

} // namespace

float SoundRecipe::Length() const {
    float end = 0.0f;
    // The layer that ends last decides, not the last in the list; no layers give 0.
    for (const SoundLayer& l : layers) end = std::max(end, l.start + l.duration);
    return end;
}

std::optional<SoundRecipe> ReadSoundRecipe(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object() || !value.contains("layers") || !value["layers"].is_array() || value["layers"].empty()) {
        Debug::LogError("Sound recipe " + where + ": needs a non-empty list of layers");
        return std::nullopt;
    }
    bool ok = true;
    SoundRecipe recipe;
    recipe.name = where;
    Number(value, "volume", 0.0f, 1.0f, recipe.volume, where, ok);
    for (size_t i = 0; i < value["layers"].size(); ++i) {
        const auto& v = value["layers"][i];
        const std::string at = where + " layer " + std::to_string(i);
        if (!v.is_object()) {
            Debug::LogError("Sound recipe " + at + ": is not an object");
            ok = false;
            continue;
        }
        SoundLayer l;
        if (v.contains("wave")) {
            // A wave that is not a string ends up as none too, and gets the same message as an
            // unknown name.
            auto wave = v["wave"].is_string() ? WaveOf(v["wave"].get<std::string>()) : std::nullopt;
            if (wave) l.wave = *wave;
            else {
                Debug::LogError("Sound recipe " + at + ": wave must be sine, square, triangle, saw or noise");
                ok = false;
            }
        }
        // The tone default of 440 would act as a low-pass cut-off on noise, so noise starts from
        // 0, no filter. This has to come after the wave is known and before the frequencies are
        // read.
        if (l.wave == SoundLayer::Wave::Noise) l.frequency = l.frequencyEnd = 0.0f;
        const float lowest = l.wave == SoundLayer::Wave::Noise ? 0.0f : 20.0f;
        // A lone frequency means a steady tone: {"frequency": 880} gives 880 to 880, not a glide
        // down to the default 440. If frequency is absent too, this copies one default onto an
        // equal one.
        if (Number(v, "frequency", lowest, 20000.0f, l.frequency, at, ok) && !v.contains("frequencyEnd"))
            l.frequencyEnd = l.frequency;
        Number(v, "frequencyEnd", lowest, 20000.0f, l.frequencyEnd, at, ok);
        Number(v, "start", 0.0f, SoundRecipe::MAX_SECONDS, l.start, at, ok);
        // The lower limit keeps duration above zero, since SynthesizeSound divides by it for the
        // glide.
        Number(v, "duration", 0.001f, SoundRecipe::MAX_SECONDS, l.duration, at, ok);
        Number(v, "attack", 0.0f, SoundRecipe::MAX_SECONDS, l.attack, at, ok);
        Number(v, "decay", 0.0f, SoundRecipe::MAX_SECONDS, l.decay, at, ok);
        Number(v, "sustain", 0.0f, 1.0f, l.sustain, at, ok);
        Number(v, "release", 0.0f, SoundRecipe::MAX_SECONDS, l.release, at, ok);
        Number(v, "volume", 0.0f, 1.0f, l.volume, at, ok);
        if (!Seed(v, l.seed, at)) ok = false;
        // A layer with faults is added as well, which does no harm because the recipe is dropped
        // when ok is false.
        recipe.layers.push_back(l);
    }
    // Start and duration can each be within the limit and still add up to too much: 8 + 5 gives 13
    // s against 10. Checked only if all else was right, as faulty layers still hold default
    // values.
    if (ok && recipe.Length() > SoundRecipe::MAX_SECONDS) {
        Debug::LogError("Sound recipe " + where + ": longer than " + std::to_string(SoundRecipe::MAX_SECONDS) + " s");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return recipe;
}

std::optional<SoundRecipe> LoadSoundRecipe(const std::string& path) {
    std::optional<nlohmann::json> file = Assets::LoadJson(path);
    if (!file) return std::nullopt;
    return ReadSoundRecipe(*file, path);
}

} // namespace engine
