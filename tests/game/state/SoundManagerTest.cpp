/*
 * Checks how named sounds are turned into audio players and how the two sound settings affect
 * them. A manager gets its lists first; the next step creates one player per entry, and only then
 * can its sources be inspected. The stored settings and the manager's On and Off methods work as a
 * pair: a test changes the setting, then calls the method that applies it to the players. The last
 * test covers the single shared instance.
 */
#include "game/state/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <algorithm>

using starmane::GameConstants;
using starmane::SoundManager;

namespace {

class SoundManagerTest : public starmane::testing::StoreTest {
  protected:
    SoundManagerTest() {
        audio_ = std::make_shared<engine::Audio>(engine());
        engine().services().provide<engine::Audio>(audio_);
        engine::SoundRecipe beep;
        beep.tones.push_back(engine::Tone{});
        // Long enough for a started track to be still playing when a test asks, even after a few
        // steps.
        beep.tones.back().duration = 5.f;
        for (const char* clip : {"beep", "song", "waves"}) audio_->addRecipe(clip, beep);
    }

    SoundManager& makeManager(const std::string& name = "Sounds") {
        auto& manager = scene().createObject(name).addComponent<SoundManager>();
        // The space at the end of the first name is intended; the lookup test depends on it.
        manager.sounds = {sound("happyhorsevoice ", "beep", 0.6f), sound("hit", "beep", 0.9f)};
        // Two tracks share the name surf, so that stopping by name can be shown to reach both.
        manager.BGsounds = {sound("gameplay", "song", 0.5f), sound("surf", "waves", 0.4f),
                            sound("surf", "waves", 0.3f)};
        return manager;
    }
    static starmane::Sound sound(const char* name, const char* clip, float volume) {
        starmane::Sound s;
        s.name = name;
        s.clip = clip;
        s.volume = volume;
        return s;
    }
    // Counts starts by clip, not by sound name. Both effects use beep, so a count for it covers
    // either of them.
    std::size_t plays(const std::string& clip) const {
        const auto& played = audio_->played();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [&](const auto& r) { return r.clip == clip; }));
    }
    std::shared_ptr<engine::Audio> audio_;
};

TEST_F(SoundManagerTest, PlaysByExactNameAndMakesOnePlayerPerSound) {
    SoundManager& manager = makeManager();
    step();
    ASSERT_NE(manager.object().child("Sound_0_happyhorsevoice "), nullptr);
    // Numbering starts again for the music list, so index 2 is its third entry, the second surf.
    ASSERT_NE(manager.object().child("Sound_2_surf"), nullptr) << "tracks are numbered from 0";
    manager.PlaySound("happyhorsevoice");  // without the trailing space: no such sound
    manager.PlaySound("nothing");
    EXPECT_EQ(plays("beep"), 0u);
    manager.PlaySound("happyhorsevoice ");
    EXPECT_EQ(plays("beep"), 1u);
    EXPECT_FLOAT_EQ(manager.sounds[0].source->volume, 0.6f);
}

// Off sets the players' volume to 0 while each entry keeps its configured one, from which On
// restores 0.6 and 0.9. With effects off, PlaySound does not even start the clip.
TEST_F(SoundManagerTest, EffectsOffPlayNothingAndOnRestoresEachVolume) {
    SoundManager& manager = makeManager();
    step();
    GameConstants::updateSoundEffect(1);
    manager.OffSound();
    manager.PlaySound("hit");
    EXPECT_EQ(plays("beep"), 0u);
    EXPECT_FLOAT_EQ(manager.sounds[1].source->volume, 0.f);
    GameConstants::updateSoundEffect(0);
    manager.OnSound();
    EXPECT_FLOAT_EQ(manager.sounds[0].source->volume, 0.6f);
    EXPECT_FLOAT_EQ(manager.sounds[1].source->volume, 0.9f);
    manager.PlaySound("hit");
    EXPECT_EQ(plays("beep"), 1u);
}

// Music differs from effects: a muted track does start, at volume 0. Switching music on then only
// raises the volume to 0.5, so the track is heard from where it has got to.
TEST_F(SoundManagerTest, MusicOffStartsTracksMutedAndOnMakesThemHeardWithoutRestart) {
    GameConstants::updateSoundEffectBG(1);
    SoundManager& manager = makeManager();
    step();
    manager.PLayBGSound("gameplay");
    auto& player = *manager.BGsounds[0].source;
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.volume, 0.f);
    GameConstants::updateSoundEffectBG(0);
    manager.OnBGSound();
    EXPECT_FLOAT_EQ(player.volume, 0.5f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(plays("song"), 1u) << "not restarted";
}

TEST_F(SoundManagerTest, StopStopsEveryTrackOfThatName) {
    SoundManager& manager = makeManager();
    step();
    // Started directly on the entries, so that both tracks named surf are certain to be running
    // before the stop.
    manager.BGsounds[1].Play();
    manager.BGsounds[2].Play();
    manager.PLayBGSound("gameplay");
    manager.StopBGSound("surf");
    EXPECT_FALSE(manager.BGsounds[1].source->isPlaying());
    EXPECT_FALSE(manager.BGsounds[2].source->isPlaying());
    EXPECT_TRUE(manager.BGsounds[0].source->isPlaying());
}

TEST_F(SoundManagerTest, TheFirstManagerStaysAcrossLoadsAndLaterCopiesGo) {
    engine().scenes().registerScene("Next", 1, [](engine::Scene&) {});
    SoundManager& first = makeManager("First");
    // A handle is kept instead of a reference, because the second manager is destroyed during the
    // step and the handle then tests false.
    auto second = engine::handleTo(makeManager("Second"));
    step();
    EXPECT_EQ(SoundManager::instance.get(), &first);
    EXPECT_FALSE(second);
    engine().scenes().loadScene("Next");
    step();
    EXPECT_EQ(SoundManager::instance.get(), &first);
}

}  // namespace
