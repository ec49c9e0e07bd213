#pragma once
// A sound the game plays: 16-bit mono samples at a rate, made from a sound recipe. Clips are
// shared by the records that name them; the instance id tells clips apart (the sound limiter
// keys on it).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/SoundRecipe.h"
#include "engine/object/Object.h"

namespace engine {

class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency);
    // A clip whose samples are made from the recipe the first time they are read (from any
    // thread): a game without an audio device never spends the time.
    AudioClip(std::string name, SoundRecipe recipe, int frequency);
    // The clip of the recipe at this asset path ("Sounds/Ball Hit"), read once and kept; none
    // (logged) when the recipe is missing or bad.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Forgets the clips Load keeps.
    static void ClearLoaded();

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const;
    int frequency() const { return frequency_; }
    int samplesCount() const { return static_cast<int>(count_); }
    // Whether the samples have been made yet.
    bool synthesized() const;
    // Seconds.
    float length() const;

private:
    std::string name_;
    int frequency_;
    size_t count_;
    mutable std::once_flag made_;
    mutable std::optional<SoundRecipe> recipe_; // until the samples are made
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
