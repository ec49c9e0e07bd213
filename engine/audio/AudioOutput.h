#pragma once
// Where sound goes: the window backend installs a device output; headless there is none and
// playing does nothing. One-shots overlap freely; each belongs to the source that started it,
// so the source's volume and mute reach the plays still sounding.
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `volume` is the play's own (0 to 1), before the source's and the listener's.
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume, int sourceId) = 0;
    // The source's volume now (0 when muted), for the plays it started that still sound.
    virtual void SetSourceVolume(int sourceId, float volume) = 0;
    virtual void StopSource(int sourceId) = 0;
    // The listener's master volume, 0 to 1.
    virtual void SetMasterVolume(float volume) = 0;
};

class Audio {
public:
    // Not owned; null for none.
    static void SetOutput(AudioOutput* output);
    static AudioOutput* output();
};

// The ears of the scene: one master volume over every source.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
};

} // namespace engine
