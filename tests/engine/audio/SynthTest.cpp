/*
 * Checks the sound synthesizer by measuring the samples it returns instead of comparing them with
 * stored audio. Each synthesis test fills a recipe with tones, renders it at a low sample rate and
 * looks at the clip's size, peaks or pitch. Pitch comes from a shared helper that counts sign
 * changes in a window of samples, so windows must lie where the tone is audible and steady.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using engine::SoundRecipe;
using engine::Tone;
using engine::Wave;

TEST(SynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hz;
    };
    for (const Case c : {Case{"A4", 440.f}, Case{"A5", 880.f}, Case{"C4", 261.63f},
                         Case{"C#5", 554.37f}, Case{"Eb3", 155.56f}, Case{"B0", 30.87f}}) {
        const auto hz = engine::noteFrequency(c.note);
        ASSERT_TRUE(hz.has_value()) << c.note;
        EXPECT_NEAR(*hz, c.hz, 0.02f) << c.note;
    }
    for (const char* bad : {"", "H4", "A", "A#", "A44", "a4", "A9", "C#x"}) {
        EXPECT_FALSE(engine::noteFrequency(bad).has_value()) << bad;
    }
}

// Zero crossings per second of a steady sine reveal its pitch.
float measuredFrequency(const engine::AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((clip.samples[i - 1] < 0.f) != (clip.samples[i] < 0.f)) ++crossings;
    }
    // A sine changes sign twice per cycle, hence the halving. Samples 800 to 3600 at 8000 Hz last
    // 0.35 s, so 440 Hz gives about 308 crossings: 308 / 2 / 0.35 = 440.
    return static_cast<float>(crossings) / 2.f /
           (static_cast<float>(to - from) / static_cast<float>(clip.sampleRate));
}

TEST(SynthTest, ToneHasItsPitchLengthAndEnvelope) {
    SoundRecipe recipe;
    Tone tone;
    tone.frequency = 440.f;
    tone.duration = 0.5f;
    tone.volume = 0.5f;
    tone.envelope = {0.01f, 0.01f, 1.f, 0.1f};
    recipe.tones.push_back(tone);
    const auto clip = engine::synthesize(recipe, 8000);
    // The release is added after the duration: 0.5 s + 0.1 s = 0.6 s, or 4800 samples.
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.6f * 8000));
    // The window runs from 0.1 s to 0.45 s, clear of both the attack and the release.
    EXPECT_NEAR(measuredFrequency(clip, 800, 3600), 440.f, 5.f);
    const float peak = *std::max_element(clip.samples.begin(), clip.samples.end());
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    EXPECT_NEAR(clip.samples.front(), 0.f, 1e-3f) << "attack starts from silence";
    EXPECT_NEAR(clip.samples.back(), 0.f, 0.01f) << "release ends in silence";
}

TEST(SynthTest, GlideEndsAtItsTargetPitch) {
    SoundRecipe recipe;
    Tone tone;
    tone.frequency = 200.f;
    tone.endFrequency = 800.f;
    tone.duration = 1.f;
    tone.envelope = {0.001f, 0.001f, 1.f, 0.2f};
    recipe.tones.push_back(tone);
    const auto clip = engine::synthesize(recipe, 16000);
    // The window is the first 0.1 s. A linear glide climbs from 200 to 260 Hz there, averaging
    // 230.
    EXPECT_NEAR(measuredFrequency(clip, 0, 1600), 230.f, 30.f);
    // Starts at 1 s, when the glide is over, and covers half of the release, which must hold the
    // end pitch.
    EXPECT_NEAR(measuredFrequency(clip, 16000, 17600), 800.f, 30.f);
}

TEST(SynthTest, LoudMixesAreNormalizedAndBadTonesSkipped) {
    SoundRecipe recipe;
    // Four identical full-volume squares would add up to a peak of 4 if left unscaled.
    for (int i = 0; i < 4; ++i) {
        Tone tone;
        tone.wave = Wave::Square;
        tone.volume = 1.f;
        recipe.tones.push_back(tone);
    }
    Tone silent;
    silent.duration = -1.f;
    recipe.tones.push_back(silent);
    Tone broken;
    broken.duration = std::numeric_limits<float>::quiet_NaN();
    broken.frequency = std::numeric_limits<float>::infinity();
    recipe.tones.push_back(broken);
    const auto clip = engine::synthesize(recipe, 8000);
    const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
    EXPECT_LE(*high, 0.981f);
    EXPECT_GE(*low, -0.981f);
    EXPECT_GT(*high, 0.9f);

    EXPECT_TRUE(engine::synthesize(SoundRecipe{}, 8000).samples.empty());
}

TEST(SynthTest, FixedLengthCutsOrPadsForSeamlessLoops) {
    SoundRecipe recipe;
    recipe.tones.push_back(Tone{});
    // The recipe's length overrides the tone's own: 2 s at 1000 Hz is 2000 samples, 0.1 s is 100.
    recipe.length = 2.f;
    EXPECT_EQ(engine::synthesize(recipe, 1000).samples.size(), 2000u);
    recipe.length = 0.1f;
    EXPECT_EQ(engine::synthesize(recipe, 1000).samples.size(), 100u);
}

}  // namespace
