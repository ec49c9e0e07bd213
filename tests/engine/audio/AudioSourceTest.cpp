/*
 * Checks how sources and clips drive the audio output without a sound device. A recording output
 * is installed in the static Audio slot, so each play, stop or volume change a source makes can be
 * read back. The second test covers clips made from recipe files: they are cached by path and
 * synthesised only when their samples are first needed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/Synthesizer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Plays and stops share one log, which keeps their order, while volumes keep just the latest value
// for each source. The master starts at -1, so reading 1 later proves that it was set.
class RecordingOutput : public AudioOutput {
public:
    void PlayOneShot(const AudioClipPtr& clip, float volume, int sourceId) override {
        log.push_back("play " + clip->name() + " " + std::to_string(volume) + " #" + std::to_string(sourceId));
    }
    void SetSourceVolume(int sourceId, float volume) override { sourceVolume[sourceId] = volume; }
    void StopSource(int sourceId) override { log.push_back("stop #" + std::to_string(sourceId)); }
    void SetMasterVolume(float volume) override { master = volume; }
    std::vector<std::string> log;
    std::map<int, float> sourceVolume;
    float master = -1.0f;
};

// Audio holds a pointer to the output member, so TearDown takes it out before the fixture is
// destroyed. The listener volume is static too and goes back to 1.
struct AudioSourceTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Audio::SetOutput(&output);
    }
    void TearDown() override {
        Audio::SetOutput(nullptr);
        AudioListener::SetVolume(1.0f);
        Runtime::Reset();
    }
    RecordingOutput output;
};

} // namespace

TEST_F(AudioSourceTest, OneShotsReachTheOutputWithTheSourcesVolumeAndMute) {
    auto clip = std::make_shared<AudioClip>("beep", std::vector<int16_t>(4410, 100), 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    const int id = source->GetInstanceID();
    source->SetVolume(0.5f);
    source->PlayOneShot(clip, 0.3f);
    // A scale above 1 is clamped, so this play is logged as 1.000000. The null clip after it is
    // ignored, which leaves two log lines.
    source->PlayOneShot(clip, 2.0f);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(output.log.size(), 2u);
    EXPECT_EQ(output.log[1], "play beep 1.000000 #" + std::to_string(id));
    // The source's own volume travels separately and is not multiplied into the one-shot's. Muting
    // sends 0 but keeps the 0.5 for later.
    EXPECT_FLOAT_EQ(output.sourceVolume[id], 0.5f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(output.sourceVolume[id], 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(output.sourceVolume[id], 0.5f);
    source->gameObject()->SetActive(false);
    // Deactivating the object adds the stop as the third log line, and the play after it must add
    // no fourth.
    EXPECT_EQ(output.log.back(), "stop #" + std::to_string(id));
    source->PlayOneShot(clip);
    EXPECT_EQ(output.log.size(), 3u); // an inactive source plays nothing
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(output.master, 1.0f);
}

TEST_F(AudioSourceTest, ClipsAreSynthesisedFromRecipesOnceAndHeadlessPlaysNothing) {
    glimmer_test::TempDir dir;
    std::filesystem::create_directories(dir / "Sounds");
    std::ofstream(dir / "Sounds/Hit.json") << R"({"layers": [{"frequency": 880, "duration": 0.05}]})";
    glimmer_test::ScopedAssetRoot root(dir.Path());
    // Loaded clips outlive a test, so the cache is emptied before using the temporary folder and
    // again afterwards, when its paths stop being valid.
    AudioClip::ClearLoaded();
    AudioClipPtr hit = AudioClip::Load("Sounds/Hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(AudioClip::Load("Sounds/Hit"), hit);
    EXPECT_NEAR(hit->length(), 0.05f, 1e-4f);
    EXPECT_FALSE(hit->synthesized()); // its length is known without making the samples
    // Asking for the samples is what makes them, and their number has to agree with the count
    // given beforehand.
    EXPECT_EQ(hit->samples().size(), static_cast<size_t>(hit->samplesCount()));
    EXPECT_TRUE(hit->synthesized());
    EXPECT_EQ(hit->samples(), SynthesizeSound(*LoadSoundRecipe("Sounds/Hit")));
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
    AudioClip::ClearLoaded();

    Audio::SetOutput(nullptr);
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->PlayOneShot(hit); // no device: nothing happens
    EXPECT_TRUE(output.log.empty());
    // A fresh clip is needed because hit already has its samples and could not show whether
    // playing made any.
    AudioClipPtr unplayed = std::make_shared<AudioClip>("Unplayed", *LoadSoundRecipe("Sounds/Hit"), 44100);
    source->PlayOneShot(unplayed);
    EXPECT_FALSE(unplayed->synthesized()); // headless, no sound is ever made
}
