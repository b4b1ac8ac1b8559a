/*
 * Loads the render demo scene with interface, audio and haptics installed, and checks what it
 * contains and what its button sets off. SetUp registers the sounds and the scene, loads it and
 * lets it run, so each test starts on a scene already in motion. The audio and haptics objects are
 * kept because they record what was played, which is how the second test sees the effects of a
 * tap.
 */
#include "content/demo/RenderDemo.h"
#include "content/sound/SoundRecipes.h"
#include "engine/audio/Audio.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Unicorn.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "platform/audio/SdlAudio.h"
#include "platform/haptics/SdlHaptics.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

class RenderDemoTest : public starmane::testing::SceneTest {
  protected:
    // The services come before loadScene so that the scene finds them when it starts. A failed
    // fatal assert here keeps the test body from running.
    void SetUp() override {
        engine::ui::UiSystem::install(engine());
        audio_ = &platform::installAudio(engine(), true);
        starmane::content::registerSounds(*audio_);
        haptics_ = &platform::installHaptics(engine(), true);
        starmane::content::registerRenderDemo(engine());
        ASSERT_TRUE(engine().scenes().loadScene("RenderDemo"));
        // Thirty steps pass before a test looks, as particles and music are results of a running
        // scene.
        step(30);
    }

    engine::Audio* audio_ = nullptr;
    engine::Haptics* haptics_ = nullptr;
};

TEST_F(RenderDemoTest, ShowsTheUnicornOnTerrainWithTreesSparklesAndTwoCameras) {
    EXPECT_EQ(engine().scenes().activeSceneIndex(), 52);
    auto* unicorn = scene().find("Unicorn");
    ASSERT_NE(unicorn, nullptr);
    EXPECT_NE(unicorn->getComponent<engine::render::UnicornModel>(), nullptr);
    auto* terrain = engine::Terrain::active(scene());
    ASSERT_NE(terrain, nullptr);
    EXPECT_GE(terrain->data->trees.size(), 50u);
    // Compares the unicorn's height with the terrain sampled under it, so the check still holds if
    // the ground or its place changes.
    EXPECT_NEAR(unicorn->transform().position().y,
                terrain->sampleHeight(unicorn->transform().position()), 1e-3f)
        << "stands on the ground";
    auto* sparkles = scene().findComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_GT(sparkles->particleCount(), 0u);
    EXPECT_NE(scene().findComponent<engine::LineRenderer>(), nullptr);
    EXPECT_EQ(scene().findComponents<engine::render::Camera>().size(), 2u);
    EXPECT_EQ(audio_->currentMusic(), "music_menu");
}

TEST_F(RenderDemoTest, TheButtonPlaysASoundWithAHapticTapAndABurst) {
    auto* sparkles = scene().findComponent<engine::ParticleSystem>();
    // The emitter is already running, so the burst is measured as growth from this count: with 25
    // particles before, at least 65 are needed after.
    const std::size_t before = sparkles->particleCount();
    const auto tapped = engine::ui::tapPath(scene(), "Canvas/SoundButton");
    ASSERT_TRUE(tapped) << tapped.reason;
    // Guards the call to back below, which is undefined on an empty list.
    ASSERT_FALSE(audio_->played().empty());
    EXPECT_EQ(audio_->played().back().clip, "magic");
    EXPECT_TRUE(audio_->played().back().known);
    ASSERT_FALSE(haptics_->impacts().empty());
    EXPECT_EQ(haptics_->impacts().back(), engine::Impact::Light);
    EXPECT_GE(sparkles->particleCount(), before + 40);
}

}  // namespace
