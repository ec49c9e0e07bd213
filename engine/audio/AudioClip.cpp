/*
 * Builds clips from samples or from a recipe and keeps one clip per path in a table. Length and
 * count are known from construction, while a recipe's samples appear on the first read.
 */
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
    : name_(std::move(name)), frequency_(frequency > 0 ? frequency : DEFAULT_SAMPLE_RATE), count_(samples.size()),
      samples_(std::move(samples)), ready_(true) {}

// Members initialise in declaration order, so the count can use the settled rate and the recipe
// before it is moved from.
AudioClip::AudioClip(std::string name, SoundRecipe recipe, int frequency)
    : name_(std::move(name)), frequency_(frequency > 0 ? frequency : DEFAULT_SAMPLE_RATE),
      count_(SynthesizedLength(recipe, frequency_)), recipe_(std::move(recipe)) {}

const std::vector<int16_t>& AudioClip::samples() const {
    // Simultaneous first readers wait here until one of them has made the samples; a clip built
    // from samples has no recipe and changes nothing.
    std::call_once(made_, [this] {
        if (!recipe_) return;
        samples_ = SynthesizeSound(*recipe_, frequency_);
        recipe_.reset();
        // Pairs with the acquire in synthesized(), so a thread that reads true also sees the
        // finished samples.
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

bool AudioClip::synthesized() const { return ready_.load(std::memory_order_acquire); }

AudioClipPtr AudioClip::Load(const std::string& path) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::optional<SoundRecipe> recipe = LoadSoundRecipe(path);
    // A failure is not kept, so the next Load of this path tries again.
    if (!recipe) return nullptr;
    auto clip = std::make_shared<AudioClip>(path, std::move(*recipe), DEFAULT_SAMPLE_RATE);
    loaded.emplace(path, clip);
    return clip;
}

void AudioClip::ClearLoaded() { Loaded().clear(); }

float AudioClip::length() const { return static_cast<float>(count_) / static_cast<float>(frequency_); }

} // namespace engine
