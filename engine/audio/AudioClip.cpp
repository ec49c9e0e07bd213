#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/art/Synthesizer.h"

namespace engine {
namespace {

std::map<std::string, AudioClipPtr>& Loaded() {
    static std::map<std::string, AudioClipPtr> clips;
    return clips;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency > 0 ? frequency : DEFAULT_SAMPLE_RATE) {}

AudioClipPtr AudioClip::Load(const std::string& path) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::optional<SoundRecipe> recipe = LoadSoundRecipe(path);
    if (!recipe) return nullptr;
    auto clip = std::make_shared<AudioClip>(path, SynthesizeSound(*recipe, DEFAULT_SAMPLE_RATE), DEFAULT_SAMPLE_RATE);
    loaded.emplace(path, clip);
    return clip;
}

void AudioClip::ClearLoaded() { Loaded().clear(); }

float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }

} // namespace engine
