/*
 * Tests the mixer sample by sample, without an engine or a sound device. Clips are either ramps,
 * whose values reveal the source position being played, or constant levels, which make sums and
 * gains easy to work out. Tests start voices, mix a few frames and compare the output with values
 * calculated by hand. Mixing also moves the voices forward, so successive calls continue where the
 * last one stopped.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using engine::AudioClip;
using engine::Mixer;
using engine::noVoice;

// A ramp 0, 1/100, 2/100 … so every output sample tells which source sample it came from.
std::shared_ptr<const AudioClip> ramp(int samples, int rate = 1000) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    for (int i = 0; i < samples; ++i) clip->samples.push_back(static_cast<float>(i) / 100.f);
    return clip;
}

std::vector<float> mix(Mixer& mixer, int frames) {
    // Two values per frame, left and right in turn, so frame i is at 2 * i. The 99 is far out of
    // range and exposes samples the mixer failed to write.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(MixerTest, OutputIsTheClipScaledByVolumeAndResampledByPitch) {
    struct Case {
        float volume;
        float pitch;
    };
    for (const Case c : {Case{1.f, 1.f}, Case{0.5f, 1.f}, Case{0.25f, 2.f}, Case{1.f, 0.5f}}) {
        Mixer mixer(1000);
        mixer.addClip("ramp", ramp(50));
        ASSERT_NE(mixer.play("ramp", {c.volume, c.pitch}), noVoice);
        const auto out = mix(mixer, 20);
        for (int i = 0; i < 20; ++i) {
            // For volume 0.25 and pitch 2, frame 10 reads source sample 20, worth 0.2, and gives
            // 0.05. The furthest position read is 38, still inside the 50 samples.
            const float expected = c.volume * (static_cast<float>(i) * c.pitch) / 100.f;
            EXPECT_NEAR(out[2 * i], expected, 1e-5f)
                << "volume " << c.volume << " pitch " << c.pitch << " frame " << i;
            EXPECT_FLOAT_EQ(out[2 * i], out[2 * i + 1]) << "mono reaches both ears";
        }
    }
}

TEST(MixerTest, ClipAtAnotherRateIsResampledToTheOutputRate) {
    Mixer mixer(2000);
    mixer.addClip("ramp", ramp(50, 1000));
    mixer.play("ramp");
    const auto out = mix(mixer, 4);
    // Half a source sample per output frame, interpolated between neighbours.
    EXPECT_NEAR(out[0], 0.f, 1e-6f);
    EXPECT_NEAR(out[2], 0.005f, 1e-6f);
    EXPECT_NEAR(out[4], 0.01f, 1e-6f);
    EXPECT_NEAR(out[6], 0.015f, 1e-6f);
}

TEST(MixerTest, OneShotEndsAndFreesItsVoiceWhileALoopWrapsAround) {
    Mixer mixer(1000);
    mixer.addClip("ramp", ramp(10));
    const auto once = mixer.play("ramp");
    const auto looped = mixer.play("ramp", {1.f, 1.f, true});
    // Fifteen frames run past the end of the ten-sample clip, so one voice finishes and the other
    // starts over.
    const auto out = mix(mixer, 15);
    EXPECT_FALSE(mixer.playing(once));
    EXPECT_TRUE(mixer.playing(looped));
    // Frame 12: the one-shot is silent, the loop is at sample 2 again.
    EXPECT_NEAR(out[2 * 12], 0.02f, 1e-6f);
    EXPECT_EQ(mixer.activeVoices(), 1);
}

TEST(MixerTest, VoicesAddUpAndTheSumIsClampedToFullScale) {
    Mixer mixer(1000);
    auto loud = std::make_shared<AudioClip>(AudioClip{1000, std::vector<float>(20, 0.7f)});
    mixer.addClip("loud", loud);
    mixer.play("loud");
    auto out = mix(mixer, 1);
    EXPECT_NEAR(out[0], 0.7f, 1e-6f);
    mixer.play("loud");
    out = mix(mixer, 1);
    // The first voice is still playing its 20 samples, so the sum would be 1.4 without the clamp.
    EXPECT_FLOAT_EQ(out[0], 1.f);
}

TEST(MixerTest, UnknownClipsAndStoppedVoicesPlayNothing) {
    Mixer mixer(1000);
    EXPECT_EQ(mixer.play("nothing"), noVoice);
    EXPECT_FALSE(mixer.playMusic("nothing"));
    mixer.addClip("ramp", ramp(100));
    const auto voice = mixer.play("ramp");
    // Stopped before anything was mixed, so not even the first frames may be heard.
    mixer.stop(voice);
    const auto out = mix(mixer, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));
}

TEST(MixerTest, WhenEveryVoiceIsBusyTheOldestSoundMakesRoomButNotTheMusic) {
    Mixer mixer(1000);
    mixer.addClip("ramp", ramp(1000));
    ASSERT_TRUE(mixer.playMusic("ramp", 0.f));
    std::vector<engine::VoiceId> voices;
    // The music already holds one voice, so the last of these plays finds none free. The first
    // sound gives way, although the music has been playing longer. Nothing is mixed in between, so
    // no voice ends by itself.
    for (int i = 0; i < Mixer::maxVoices; ++i) voices.push_back(mixer.play("ramp"));
    EXPECT_EQ(mixer.activeVoices(), Mixer::maxVoices);
    EXPECT_FALSE(mixer.playing(voices.front()));
    EXPECT_TRUE(mixer.playing(voices.back()));
    EXPECT_EQ(mixer.currentMusic(), "ramp");
}

TEST(MixerTest, MusicCrossFadesAndGroupVolumesApply) {
    Mixer mixer(1000);
    mixer.addClip("a",
                  std::make_shared<AudioClip>(AudioClip{1000, std::vector<float>(5000, 0.5f)}));
    mixer.addClip("b",
                  std::make_shared<AudioClip>(AudioClip{1000, std::vector<float>(5000, 0.25f)}));
    ASSERT_TRUE(mixer.playMusic("a", 0.f));
    EXPECT_NEAR(mix(mixer, 1)[0], 0.5f, 1e-6f);
    ASSERT_TRUE(mixer.playMusic("b", 1.f));  // 1000 frames of fade
    const auto fading = mix(mixer, 500);
    // Halfway: a at half gain, b at half gain.
    EXPECT_NEAR(fading[2 * 499], 0.5f * 0.5f + 0.25f * 0.5f, 0.01f);
    // With the 500 frames before, this passes the end of the 1000-frame fade, after which only the
    // new music should hold a voice.
    mix(mixer, 600);
    EXPECT_EQ(mixer.activeVoices(), 1) << "the old music stops once silent";
    EXPECT_NEAR(mix(mixer, 1)[0], 0.25f, 1e-6f);
    EXPECT_EQ(mixer.currentMusic(), "b");

    mixer.setMusicVolume(0.5f);
    // The clip's level of 0.25 times the group volume of 0.5.
    EXPECT_NEAR(mix(mixer, 1)[0], 0.125f, 1e-6f);
    mixer.setPaused(true);
    EXPECT_EQ(mix(mixer, 1)[0], 0.f);
}

TEST(MixerTest, NonFiniteSettingsFallBackInsteadOfReachingTheSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Mixer mixer(1000);
    mixer.addClip("ramp", ramp(50));
    // A NaN volume must count as silence: at frame 5 only the steady voice may add to the output.
    const auto silent = mixer.play("ramp", {nan, 1.f});
    const auto steady = mixer.play("ramp", {1.f, nan});
    mixer.setVolume(steady, 1.f);
    mixer.setPitch(silent, inf);  // clamped to the fastest playback
    // The valid volume that follows must take full effect, so the NaN may not linger in the group
    // volume.
    mixer.setSoundVolume(nan);
    mixer.setSoundVolume(1.f);
    ASSERT_TRUE(mixer.playMusic("ramp", nan, inf));
    const auto out = mix(mixer, 10);
    for (float sample : out) EXPECT_TRUE(std::isfinite(sample));
    // The NaN-pitched voice plays at normal speed: sample 5 at frame 5 (plus the music at 0).
    EXPECT_NEAR(out[2 * 5], 0.05f, 1e-5f);
}

TEST(MixerTest, AdvanceMovesVoicesWithoutProducingSound) {
    Mixer mixer(1000);
    mixer.addClip("ramp", ramp(100));
    const auto voice = mixer.play("ramp");
    mixer.advance(50);
    EXPECT_TRUE(mixer.playing(voice));
    // After 50 frames the next sample is number 50, worth 0.5. Mixing it uses one more frame, and
    // the 60 that follow run past the clip's 100 samples.
    EXPECT_NEAR(mix(mixer, 1)[0], 0.5f, 1e-6f);
    mixer.advance(60);
    EXPECT_FALSE(mixer.playing(voice));
}

}  // namespace
