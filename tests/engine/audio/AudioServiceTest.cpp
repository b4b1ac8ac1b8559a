/*
 * Checks the audio service without a sound device: what it records, how it turns recipes into
 * samples, and how long voices last. Requests go in through play, playMusic and playOneShot;
 * results are read from the played records, from the voice handles and from the mixer underneath.
 * Recipes are synthesized on a worker, so tests that compare samples first call finishClips.
 */
#include "engine/audio/Audio.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AudioServiceTest : public starmane::testing::SceneTest {
  protected:
    // A rate of 1000 makes one sample frame last one millisecond, so lengths are easy to work out.
    // The service must be registered to receive frames.
    AudioServiceTest() : audio_(engine(), 1000) { engine().addSystem(audio_); }
    // Unregistered in the destructor body, which runs before audio_ itself is destroyed, so the
    // engine is not left with a dangling system.
    ~AudioServiceTest() override { engine().removeSystem(audio_); }

    // A constant, non-zero signal of the given length; clip(0.2) holds 200 samples.
    engine::AudioClip clip(double seconds) {
        return {1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f)};
    }

    engine::Audio audio_;
};

TEST_F(AudioServiceTest, RecordsEveryRequestWithItsParameters) {
    audio_.addClip("coin", clip(0.2));
    audio_.addClip("theme", clip(2.0));
    // Moves game time off zero, so the gameTime check below cannot pass on a default value.
    step(3);
    audio_.play("coin", {0.5f, 1.5f, false});
    audio_.playMusic("theme", 0.5f, 0.8f);
    // A name without a clip is still recorded, with known set to false, rather than being dropped.
    audio_.playOneShot("missing");
    ASSERT_EQ(audio_.played().size(), 3u);
    const auto& coin = audio_.played()[0];
    EXPECT_EQ(coin.clip, "coin");
    EXPECT_FLOAT_EQ(coin.volume, 0.5f);
    EXPECT_FLOAT_EQ(coin.pitch, 1.5f);
    EXPECT_TRUE(coin.known);
    EXPECT_NEAR(coin.gameTime, time().time(), 1e-9);
    EXPECT_TRUE(audio_.played()[1].music);
    EXPECT_EQ(audio_.currentMusic(), "theme");
    EXPECT_FALSE(audio_.played()[2].known);
}

TEST_F(AudioServiceTest, RecipesAreMadeAheadOrAtFirstPlayIntoTheSameSamples) {
    const auto recipe = [](float frequency, float seconds) {
        engine::SoundRecipe made;
        engine::Tone tone;
        tone.wave = engine::Wave::Triangle;
        tone.frequency = frequency;
        tone.endFrequency = frequency * 0.5f;
        tone.duration = seconds;
        tone.volume = 0.6f;
        made.tones = {tone};
        made.brightness = 0.7f;
        return made;
    };
    // Long enough to keep the worker busy while the others are played.
    engine::SoundRecipe chord = recipe(110.f, 30.f);
    // Brings the chord to 32 tones of 30 seconds each, from 110 up to 327.
    for (int i = 1; i < 32; ++i) chord.tones.push_back(recipe(110.f + 7.f * i, 30.f).tones[0]);
    const std::vector<std::pair<std::string, engine::SoundRecipe>> recipes{
        {"low", chord},
        {"mid", recipe(220.f, 2.f)},
        {"high", recipe(440.f, 1.f)},
        {"top", recipe(880.f, 0.5f)},
        {"last", recipe(300.f, 0.3f)}};
    for (const auto& [name, made] : recipes) audio_.addRecipe(name, made);
    for (const auto& [name, made] : recipes) EXPECT_TRUE(audio_.hasClip(name)) << name;

    // Played at once, most likely before the worker got to it: it plays for as long either way,
    // and goes on with the clip once made.
    const engine::AudioClip last = engine::synthesize(recipes.back().second, 1000);
    const auto voice = audio_.play("last");
    EXPECT_TRUE(audio_.playing(voice));
    // The mixer already has an entry of the full length here, whether or not the samples have been
    // made.
    ASSERT_NE(audio_.mixer().clip("last"), nullptr);
    EXPECT_EQ(audio_.mixer().clip("last")->samples.size(), last.samples.size());
    audio_.finishClips();
    // Two values per frame, so 200 floats hold 100 stereo frames, or 0.1 seconds.
    std::vector<float> heard(2 * 100);
    audio_.mixer().mix(heard.data(), 100);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float s) { return s != 0.f; }));
    EXPECT_TRUE(audio_.playing(voice));
    // The mix above already used 100 frames, so advancing by the full length surely passes the
    // end.
    audio_.mixer().advance(static_cast<int>(last.samples.size()));
    EXPECT_FALSE(audio_.playing(voice));

    for (const auto& [name, made] : recipes) {
        ASSERT_NE(audio_.mixer().clip(name), nullptr) << name;
        EXPECT_EQ(audio_.mixer().clip(name)->samples, engine::synthesize(made, 1000).samples)
            << name;
    }

    // A later recipe or clip under the same name takes the place of the earlier one.
    audio_.addRecipe("low", recipe(660.f, 0.2f));
    audio_.play("low");
    audio_.finishClips();
    EXPECT_EQ(audio_.mixer().clip("low")->samples,
              engine::synthesize(recipe(660.f, 0.2f), 1000).samples);
    audio_.addRecipe("mid", recipe(550.f, 0.2f));
    // The clip arrives while the recipe may still be in the making; once that is finished it must
    // not overwrite the clip.
    audio_.addClip("mid", clip(0.1));
    audio_.finishClips();
    EXPECT_EQ(audio_.mixer().clip("mid")->samples, clip(0.1).samples);
}

TEST_F(AudioServiceTest, WithoutADeviceVoicesEndWithFrameTime) {
    audio_.addClip("coin", clip(0.2));
    const auto voice = audio_.play("coin");
    stepSeconds(0.1);
    EXPECT_TRUE(audio_.playing(voice));
    // In total 0.25 seconds have passed, just beyond the clip's 0.2.
    stepSeconds(0.15);
    EXPECT_FALSE(audio_.playing(voice));
}

TEST_F(AudioServiceTest, MinimizingPausesTheSound) {
    audio_.addClip("coin", clip(0.2));
    const auto voice = audio_.play("coin");
    engine().setPaused(true);
    // Longer than the whole clip, so the voice survives only if paused frames do not advance it.
    stepSeconds(0.5);
    EXPECT_TRUE(audio_.playing(voice));
    engine().setPaused(false);
    stepSeconds(0.5);
    EXPECT_FALSE(audio_.playing(voice));
}

TEST_F(AudioServiceTest, KeepsOnlyTheLatestRecords) {
    audio_.addClip("click", clip(0.01));
    for (std::size_t i = 0; i < engine::Audio::recordLimit + 10; ++i) {
        audio_.play("click", {static_cast<float>(i) / 1000.f});
    }
    EXPECT_EQ(audio_.played().size(), engine::Audio::recordLimit);
    // With ten plays over the limit, records 0 to 9 are dropped and the oldest left is number 10.
    EXPECT_FLOAT_EQ(audio_.played().front().volume, 10.f / 1000.f);
}

}  // namespace
