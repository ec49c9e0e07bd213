#pragma once
// Sound through SDL_mixer: each clip becomes a mixer chunk once, one-shots take free channels
// and overlap, and a source's volume and mute reach its plays still sounding.
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioOutput.h"

namespace engine {

class MixerOutput final : public AudioOutput {
public:
    static constexpr int CHANNELS = 32;

    // The device output, or null (logged) when there is no audio device.
    static std::unique_ptr<MixerOutput> Open();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void PlayOneShot(const AudioClipPtr& clip, float volume, int sourceId) override;
    void SetSourceVolume(int sourceId, float volume) override;
    void StopSource(int sourceId) override;
    void SetMasterVolume(float volume) override;

    // Channels sounding now.
    int playing() const;
    // A channel's mixer volume, 0 to MIX_MAX_VOLUME.
    static int ChannelVolume(int channel);

private:
    MixerOutput() = default;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void Apply(int channel);

    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int sourceId = 0;
        float volume = 1.0f;
    };
    std::map<int, Chunk> chunks_;
    std::vector<Channel> channels_ = std::vector<Channel>(CHANNELS);
    std::map<int, float> sourceVolumes_;
};

} // namespace engine
