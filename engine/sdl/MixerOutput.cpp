/*
 * Plays clips through SDL_mixer by wrapping their samples as a WAV file in memory and keeping the
 * converted chunk under the clip's instance ID. PlayOneShot gets the chunk, starts it on a free
 * channel and notes the source and volume in channels_, from which Apply sets the mixer's level.
 * Source volumes are stored apart from the plays, so a change reaches both sounding and later
 * ones.
 */
#include "engine/sdl/MixerOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Lowest byte first whatever the machine's own order, as WAV needs: 44100 is written as 44 AC 00
// 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A mono 16-bit WAV file in memory, which SDL_mixer converts to the device's format.
std::vector<uint8_t> WavOf(const AudioClip& clip) {
    // Two bytes a sample: 100 samples make 200 data bytes, a RIFF size of 236 and 244 bytes in
    // all.
    const uint32_t bytes = static_cast<uint32_t>(clip.samples().size() * 2);
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> out;
    out.reserve(44 + bytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    // Counts what follows this field: 36 more header bytes and the samples.
    Put32(out, 36 + bytes);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    // The length of the format block that follows.
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, rate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    Put32(out, bytes);
    for (int16_t s : clip.samples()) Put16(out, static_cast<uint16_t>(s));
    return out;
}

// The mixer's scale ends at 128, so 0.5 becomes 64.
int MixerLevel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: the audio system could not start: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No sound: no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // As many channels as channels_ has entries, so the mixer's channel number can index it.
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    // Nothing may be sounding from a chunk when it is freed, and chunks go before the device
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::ChunkFor(const AudioClipPtr& clip) {
    if (auto it = chunks_.find(clip->GetInstanceID()); it != chunks_.end()) return it->second.chunk;
    // Chunks of clips that are gone go first, unless still sounding.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool busy = false;
        // The mixer still reports a channel's last chunk after it has ended, so the channel must
        // be playing as well.
        for (int ch = 0; ch < CHANNELS; ++ch) busy = busy || (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk);
        if (it->second.clip.expired() && !busy) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    const std::vector<uint8_t> wav = WavOf(*clip);
    // The 1 has the mixer close the stream. The chunk holds its own converted samples, so wav can
    // go when this returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Debug::LogWarning("Sound " + clip->name() + " could not be prepared: " + Mix_GetError());
        return nullptr;
    }
    // Holds the clip weakly, so the cache doesn't keep it alive.
    chunks_[clip->GetInstanceID()] = Chunk{clip, chunk};
    return chunk;
}

void MixerOutput::Apply(int channel) {
    const Channel& c = channels_[static_cast<size_t>(channel)];
    auto it = sourceVolumes_.find(c.sourceId);
    // A source whose volume was never set plays at full: a play at 0.8 then gets level 102.
    const float source = it == sourceVolumes_.end() ? 1.0f : it->second;
    Mix_Volume(channel, MixerLevel(c.volume * source));
}

void MixerOutput::PlayOneShot(const AudioClipPtr& clip, float volume, int sourceId) {
    if (!clip || clip->samples().empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= CHANNELS) return; // every channel busy: this play is dropped
    // Noted before Apply, which reads the entry.
    channels_[static_cast<size_t>(channel)] = Channel{sourceId, volume};
    Apply(channel);
}

void MixerOutput::SetSourceVolume(int sourceId, float volume) {
    // Stored even when the source is silent, so its later plays start at this volume.
    sourceVolumes_[sourceId] = std::clamp(volume, 0.0f, 1.0f);
    for (int ch = 0; ch < CHANNELS; ++ch)
        if (channels_[static_cast<size_t>(ch)].sourceId == sourceId && Mix_Playing(ch)) Apply(ch);
}

void MixerOutput::StopSource(int sourceId) {
    for (int ch = 0; ch < CHANNELS; ++ch)
        if (channels_[static_cast<size_t>(ch)].sourceId == sourceId) Mix_HaltChannel(ch);
}

void MixerOutput::SetMasterVolume(float volume) { Mix_MasterVolume(MixerLevel(volume)); }

int MixerOutput::playing() const { return Mix_Playing(-1); }

// A volume of -1 asks for the level without changing it.
int MixerOutput::ChannelVolume(int channel) { return Mix_Volume(channel, -1); }

} // namespace engine
