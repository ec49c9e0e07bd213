/*
 * Plays clips through AudioSource objects and reads back from the mixer output how many sounds
 * play and how loud each channel is. The fixture opens the output, hands it to Audio as a raw
 * pointer and keeps ownership, so Audio has to let go of it before it is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/sdl/MixerOutput.h"

using namespace engine;

namespace {

struct MixerOutputTest : ::testing::Test {
    void SetUp() override {
        // SDL's silent device: the mixer runs without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Runtime::Reset();
        output = MixerOutput::Open();
        // The skip returns from SetUp and the test body does not run, but TearDown still does,
        // then with a null output.
        if (!output) GTEST_SKIP() << "SDL's dummy audio driver is not available";
        Audio::SetOutput(output.get());
    }
    void TearDown() override {
        // The output is detached first and destroyed last, so the runtime is reset while the
        // output still exists.
        Audio::SetOutput(nullptr);
        Runtime::Reset();
        output.reset();
    }
    std::unique_ptr<MixerOutput> output;
};

} // namespace

TEST_F(MixerOutputTest, OneShotsOverlapAndFollowTheSourcesVolumeAndMute) {
    auto clip = std::make_shared<AudioClip>("tone", std::vector<int16_t>(44100 * 2, 1000), 44100);
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 0.5f);
    other->PlayOneShot(clip);
    EXPECT_EQ(output->playing(), 3);
    // Full volume is 128. The source's 0.5 gives 64, its second shot at 0.5 of that gives 32, and
    // the other source plays at 128.
    EXPECT_EQ(MixerOutput::ChannelVolume(0), 64);
    EXPECT_EQ(MixerOutput::ChannelVolume(1), 32);
    EXPECT_EQ(MixerOutput::ChannelVolume(2), 128);
    source->SetMute(true);
    // Muting reaches sounds that are already playing, but only those of the muted source.
    EXPECT_EQ(MixerOutput::ChannelVolume(0), 0);
    EXPECT_EQ(MixerOutput::ChannelVolume(1), 0);
    EXPECT_EQ(MixerOutput::ChannelVolume(2), 128);
    source->SetMute(false);
    EXPECT_EQ(MixerOutput::ChannelVolume(1), 32);
    source->Stop();
    EXPECT_EQ(output->playing(), 1);
}

TEST_F(MixerOutputTest, MoreOneShotsThanChannelsDropTheExtraOnes) {
    auto clip = std::make_shared<AudioClip>("tone", std::vector<int16_t>(44100, 1000), 44100);
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    // Five shots too many are asked for; they neither replace a playing sound nor raise the count.
    for (int i = 0; i < MixerOutput::CHANNELS + 5; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(output->playing(), MixerOutput::CHANNELS);
    source->PlayOneShot(std::make_shared<AudioClip>("empty", std::vector<int16_t>{}, 44100));
    EXPECT_EQ(output->playing(), MixerOutput::CHANNELS);
}
