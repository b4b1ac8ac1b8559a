/*
 * Checks that audio and haptics can be installed with and without real output. Headless audio
 * moves on with the engine's frames, while a real device pulls samples on its own thread, so one
 * test steps the engine and the other waits in real time.
 */
#include "engine/audio/Audio.h"
#include "engine/haptics/Haptics.h"
#include "platform/audio/SdlAudio.h"
#include "platform/haptics/SdlHaptics.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class AudioDeviceTest : public starmane::testing::SceneTest {};

engine::AudioClip shortClip() {
    return {44100, std::vector<float>(2205, 0.2f)};
}  // 50 ms

TEST_F(AudioDeviceTest, HeadlessAudioHasNoDeviceAndAdvancesWithFrames) {
    engine::Audio& audio = platform::installAudio(engine(), true);
    EXPECT_EQ(engine::Audio::of(engine()), &audio);
    EXPECT_EQ(engine().service<platform::SdlAudioDevice>(), nullptr);
    audio.addClip("blip", shortClip());
    const auto voice = audio.play("blip");
    // Twice the clip's 50 ms, counted in engine time.
    stepSeconds(0.1);
    EXPECT_FALSE(audio.playing(voice));
}

// SDL's dummy output pulls samples on its own thread at the real rate, like a sound card.
TEST_F(AudioDeviceTest, DevicePullsTheMixerOnItsOwnThread) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio& audio = platform::installAudio(engine(), false);
    ASSERT_NE(engine().service<platform::SdlAudioDevice>(), nullptr) << "no dummy audio device";
    audio.addClip("blip", shortClip());
    const auto voice = audio.play("blip");
    // Frames are not stepped here, so only the device can finish the clip. The deadline turns a
    // stalled device into a failure instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (audio.playing(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio.playing(voice)) << "the device never pulled the clip through";
    // Ends the device within the test, before the driver setting it was opened under is withdrawn.
    engine().services().remove<platform::SdlAudioDevice>();
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioDeviceTest, HapticsRecordEveryImpactWithOrWithoutAController) {
    for (const bool headless : {true, false}) {
        engine::Haptics& haptics = platform::installHaptics(engine(), headless);
        haptics.impact(engine::Impact::Light);
        haptics.impact(engine::Impact::Heavy);
        // Still 2 on the second pass, not 4: each install starts with an empty record and becomes
        // the engine's haptics service.
        ASSERT_EQ(haptics.impacts().size(), 2u);
        EXPECT_EQ(haptics.impacts().back(), engine::Impact::Heavy);
        EXPECT_EQ(engine::Haptics::of(engine()), &haptics);
    }
}

}  // namespace
