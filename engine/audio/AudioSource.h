#pragma once
// Plays clips on a scene object: one-shots that overlap, at the source's volume, silent while
// muted (plays already sounding go quiet too, and come back when unmuted).
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Nothing for no clip, or while the source is inactive or disabled.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // The source's own clip, as a one-shot.
    void Play();
    // Silences every play of this source.
    void Stop();

    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

private:
    void Push();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
};

} // namespace engine
