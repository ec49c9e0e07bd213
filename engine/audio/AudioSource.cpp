/*
 * Keeps volume and mute settings on this side and forwards them to the installed output, if there
 * is one. Because the settings outlive any output, they are sent again when an output is installed
 * or a play starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {

AudioOutput* g_output = nullptr;
float g_masterVolume = 1.0f;

} // namespace

void Audio::SetOutput(AudioOutput* output) {
    g_output = output;
    if (g_output) g_output->SetMasterVolume(g_masterVolume);
}

AudioOutput* Audio::output() { return g_output; }

float AudioListener::volume() { return g_masterVolume; }

void AudioListener::SetVolume(float volume) {
    g_masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (g_output) g_output->SetMasterVolume(g_masterVolume);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Push();
}

void AudioSource::Push() {
    // Mute is sent as volume zero while volume_ keeps its value, so unmuting brings the old level
    // back.
    if (g_output) g_output->SetSourceVolume(GetInstanceID(), mute_ ? 0.0f : volume_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled() || !g_output) return;
    // The volume may have been set while no output was installed, so it goes out before the play
    // starts.
    Push();
    g_output->PlayOneShot(clip, std::clamp(volumeScale, 0.0f, 1.0f), GetInstanceID());
}

void AudioSource::Play() { PlayOneShot(clip_); }

void AudioSource::Stop() {
    if (g_output) g_output->StopSource(GetInstanceID());
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
