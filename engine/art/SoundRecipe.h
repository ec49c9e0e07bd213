#pragma once
// A sound made by code: layers of tones and noise, each with a pitch sweep and an envelope,
// mixed into one mono clip. JSON form (assets "Sounds/..."):
//   {"volume": 1.0,                        the whole clip, 0 to 1
//    "layers": [{
//      "wave": "sine" | "square" | "triangle" | "saw" | "noise",
//      "frequency": 440, "frequencyEnd": 440,   Hz at the start and the end (a gliding tone);
//                                               for noise the low-pass cut-off, 0 for none
//      "start": 0, "duration": 0.2,             seconds into the clip, and how long it sounds
//      "attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.05,
//                                               seconds to full, seconds down to the sustain
//                                               level (0 to 1), seconds of fade at the end
//      "volume": 1.0, "seed": 1}]}              layer loudness; the noise's repeatable seed
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct SoundLayer {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    Wave wave = Wave::Sine;
    float frequency = 440.0f;
    float frequencyEnd = 440.0f;
    float start = 0.0f;
    float duration = 0.2f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
    float volume = 1.0f;
    unsigned seed = 1;
};

struct SoundRecipe {
    static constexpr float MAX_SECONDS = 10.0f;
    std::string name;
    float volume = 1.0f;
    std::vector<SoundLayer> layers;

    // Seconds until the last layer ends.
    float Length() const;
};

// The recipe, or none with each fault logged (naming `where`).
std::optional<SoundRecipe> ReadSoundRecipe(const nlohmann::json& value, const std::string& where);
// The recipe at this asset path ("Sounds/Ball Hit"), or none (logged).
std::optional<SoundRecipe> LoadSoundRecipe(const std::string& path);

} // namespace engine
