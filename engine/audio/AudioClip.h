#pragma once
// A sound the game plays: 16-bit mono samples at a rate, made from a sound recipe. Clips are
// shared by the records that name them; the instance id tells clips apart (the sound limiter
// keys on it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int frequency);
    // The clip of the recipe at this asset path ("Sounds/Ball Hit"), made once and kept; none
    // (logged) when the recipe is missing or bad.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Forgets the clips Load keeps.
    static void ClearLoaded();

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int samplesCount() const { return static_cast<int>(samples_.size()); }
    // Seconds.
    float length() const;

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int frequency_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
