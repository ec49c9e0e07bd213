/*
 * Renders small sound recipes to 16-bit samples and checks their shape by arithmetic instead of
 * against stored audio. Most cases build a recipe with Tone, adjust a field or two, pass it to
 * SynthesizeSound and then look at length, chosen samples or the number of sign changes, which
 * stands in for pitch. The envelope is checked on its own through EnvelopeAt, and the JSON reader
 * through the recipe or log message it yields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/art/Synthesizer.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {

// The envelope is flat, with no attack, decay or release and full sustain, so the samples show the
// bare wave. Equal start and end frequencies mean no glide until a test sets one.
SoundRecipe Tone(SoundLayer::Wave wave, float frequency, float duration) {
    SoundLayer l;
    l.wave = wave;
    l.frequency = l.frequencyEnd = frequency;
    l.duration = duration;
    l.attack = l.decay = l.release = 0.0f;
    l.sustain = 1.0f;
    SoundRecipe r;
    r.layers = {l};
    return r;
}

// Looks at samples from up to but not including to. Zero counts as positive, so a wave touching
// zero is not counted twice. A steady tone changes sign twice a cycle: 1000 Hz for 0.1 s gives
// about 200.
int SignChanges(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

} // namespace

TEST(SynthesizerTest, ASineToneHasItsLengthPitchAndLoudness) {
    SoundRecipe r = Tone(SoundLayer::Wave::Sine, 1000.0f, 0.1f);
    r.volume = 0.5f;
    std::vector<int16_t> s = SynthesizeSound(r, 48000);
    ASSERT_EQ(s.size(), 4800u);
    EXPECT_EQ(s[0], 0);
    EXPECT_NEAR(s[12], 0.5 * 32767, 2); // a quarter period in: the crest
    EXPECT_NEAR(SignChanges(s, 0, s.size()), 200, 2);
}

TEST(SynthesizerTest, TheEnvelopeRisesDecaysHoldsAndFades) {
    SoundLayer l;
    l.duration = 1.0f;
    l.attack = 0.1f;
    l.decay = 0.2f;
    l.sustain = 0.5f;
    l.release = 0.4f;
    struct Case {
        float t, level;
    };
    // Attack ends at 0.1 s, decay at 0.3 s, and the release fills the last 0.4 s, from 0.6 s. So
    // 0.2 s is halfway down from 1 to 0.5, giving 0.75, and 0.8 s is halfway from 0.5 to 0, giving
    // 0.25. A time before the start reads as silence.
    for (Case c : {Case{-0.1f, 0.0f}, Case{0.0f, 0.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f}, Case{0.2f, 0.75f},
                   Case{0.4f, 0.5f}, Case{0.8f, 0.25f}, Case{1.0f, 0.0f}})
        EXPECT_NEAR(EnvelopeAt(l, c.t), c.level, 1e-5f) << c.t;
}

TEST(SynthesizerTest, AGlideEndsAtItsLastPitchAndLayersStartLate) {
    SoundRecipe r = Tone(SoundLayer::Wave::Square, 200.0f, 1.0f);
    r.layers[0].frequencyEnd = 800.0f;
    r.layers[0].start = 0.5f;
    std::vector<int16_t> s = SynthesizeSound(r, 10000);
    // The late start adds to the length: (0.5 + 1.0) s at 10000 Hz is 15000 samples, of which the
    // first 5000 are silent.
    ASSERT_EQ(s.size(), 15000u);
    for (size_t i = 0; i < 5000; i += 97) EXPECT_EQ(s[i], 0) << i;
    const int early = SignChanges(s, 5000, 6000), late = SignChanges(s, 14000, 15000);
    // Each window is 0.1 s long, so a fixed pitch would give 2 * pitch * 0.1 changes. The last
    // factor allows for the glide moving inside the window, which makes the expected counts about
    // 43 and 155.
    EXPECT_NEAR(early, 2 * 200 * 0.1 * 1.07, 8);
    EXPECT_NEAR(late, 2 * 800 * 0.1 * 0.97, 10);
}

TEST(SynthesizerTest, NoiseRepeatsByItsSeedAndALowPassSmoothsIt) {
    SoundRecipe a = Tone(SoundLayer::Wave::Noise, 0.0f, 0.05f);
    SoundRecipe b = a;
    b.layers[0].seed = 2;
    EXPECT_EQ(SynthesizeSound(a), SynthesizeSound(a));
    EXPECT_NE(SynthesizeSound(a), SynthesizeSound(b));
    SoundRecipe smooth = a;
    // For noise the frequency acts as the low-pass cutoff, and 0 in the other recipe gives the
    // rougher sound to compare with.
    smooth.layers[0].frequency = 500.0f;
    auto roughness = [](const std::vector<int16_t>& s) {
        double sum = 0;
        for (size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
        return sum;
    };
    EXPECT_LT(roughness(SynthesizeSound(smooth)), roughness(SynthesizeSound(a)) / 4);
}

TEST(SynthesizerTest, LoudLayersClipAndABadRateGivesNothing) {
    SoundRecipe r = Tone(SoundLayer::Wave::Square, 100.0f, 0.01f);
    // Two equal layers add up past the 16-bit range. The sum has to stop at 32767, as wrapping
    // round would turn a peak into a negative sample.
    r.layers.push_back(r.layers[0]);
    std::vector<int16_t> s = SynthesizeSound(r, 8000);
    EXPECT_EQ(s[1], 32767);
    EXPECT_TRUE(SynthesizeSound(r, 0).empty());
}

TEST(SynthesizerTest, RecipesAreReadAndCheckedFromJson) {
    auto r = ReadSoundRecipe(nlohmann::json::parse(R"({"volume": 0.7, "layers": [
        {"wave": "triangle", "frequency": 660, "frequencyEnd": 330, "duration": 0.3, "start": 0.1},
        {"wave": "noise", "frequency": 2000, "duration": 0.05, "seed": 9}]})"), "Sounds/Test");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->volume, 0.7f);
    ASSERT_EQ(r->layers.size(), 2u);
    EXPECT_EQ(r->layers[0].wave, SoundLayer::Wave::Triangle);
    EXPECT_EQ(r->layers[0].frequencyEnd, 330.0f);
    EXPECT_EQ(r->layers[1].seed, 9u);
    // The largest 32-bit seed has to arrive exactly; a float on the way would round it up to
    // 4294967296, which is refused below.
    auto top = ReadSoundRecipe(nlohmann::json::parse(R"({"layers": [{"wave": "noise", "seed": 4294967295}]})"), "top");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->layers[0].seed, 4294967295u);
    // Length counts a layer's delay: the first one ends at 0.1 + 0.3 = 0.4 s.
    EXPECT_FLOAT_EQ(r->Length(), 0.4f);

    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"layers": []})", "non-empty list of layers"},
        {R"({"layers": [{"wave": "organ"}]})", "wave must be"},
        {R"({"layers": [{"frequency": 5}]})", "frequency must be"},
        {R"({"layers": [{"duration": 0}]})", "duration must be"},
        {R"({"layers": [{"sustain": 2}]})", "sustain must be"},
        {R"({"volume": -1, "layers": [{}]})", "volume must be"},
        {R"({"layers": [{"start": 8, "duration": 8}]})", "longer than"},
        {R"({"layers": [3]})", "is not an object"},
        {R"({"layers": [{"seed": 4294967296}]})", "seed must be"},
        {R"({"layers": [{"seed": -1}]})", "seed must be"},
        {R"({"layers": [{"seed": 1.5}]})", "seed must be"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        LogCapture log;
        EXPECT_FALSE(ReadSoundRecipe(nlohmann::json::parse(c.json), "case")) << c.json;
        EXPECT_TRUE(log.Contains(c.message)) << c.json;
    }
}
