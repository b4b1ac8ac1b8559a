/*
 * Drives pickups by calling triggerEnter directly and counts the plays that reach the audio
 * service. A pickup kind gives a sound name through pickupSound, clipOf turns that into a clip
 * using the live SoundManager's list, and plays counts the records of that clip. The tests cover
 * separate pickups of each kind, one pickup touched twice, and a gem met by the runner's own
 * trigger.
 */
#include "content/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/activities/collect/GetShield.h"
#include "game/activities/collect/GiftProp.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/rings/RingFaces.h"
#include "game/state/PickupSounds.h"
#include "game/state/SoundManager.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunCompanions.h"
#include "tests/support/StoreTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using starmane::PickupKind;
using starmane::SoundManager;

// The game's sounds on a headless audio service that records every play.
class PickupSoundsTest : public starmane::testing::StoreTest {
  protected:
    PickupSoundsTest() {
        // The recording service is provided before the sounds are registered and the manager is
        // created, so a play from either is already recorded. The closing step runs one frame
        // before a test body touches anything.
        audio_ = std::make_shared<engine::Audio>(engine());
        engine().services().provide<engine::Audio>(audio_);
        starmane::content::registerGameSounds(engine());
        scene().instantiate(std::string_view("SoundManager"));
        unicorn = &scene().createObject("Unicorn");
        unicorn->setTag("Player");
        step();
    }

    // The clip the sound manager plays for a sound name; empty for a name it does not know.
    static std::string clipOf(std::string_view sound) {
        // A missing manager gives the same empty result as an unknown name, so a caller has to
        // reject an empty clip before counting its plays.
        const SoundManager* manager = SoundManager::instance.get();
        if (!manager) return {};
        for (const starmane::Sound& line : manager->sounds) {
            if (line.name == sound) return line.clip;
        }
        return {};
    }
    std::size_t plays(const std::string& clip) const {
        const auto& played = audio_->played();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [&](const auto& r) { return r.clip == clip; }));
    }

  public:
    // Public because the case lambdas call these through a PickupSoundsTest reference: a TEST_F
    // body is a derived class, and C++ bars it from protected members reached through the base
    // type.
    template <class T>
    T& pickup(const char* name) {
        return scene().createObject(name).addComponent<T>();
    }
    starmane::ItemsCollector& collector(starmane::items item) {
        auto& made = pickup<starmane::ItemsCollector>("Pickup");
        made.SelectItem = item;
        made.RingColorChangeTime = 0.f;
        return made;
    }

  protected:
    std::shared_ptr<engine::Audio> audio_;
    engine::SceneObject* unicorn = nullptr;
};

// Pairs a kind with a way to take it. Each call of take creates a new pickup, so calling it twice
// means two pickups, not one touched twice.
struct PickupCase {
    PickupKind kind;
    // Makes the pickup and has the unicorn take it, as the physics would.
    std::function<void(PickupSoundsTest&, engine::SceneObject&)> take;
};

TEST_F(PickupSoundsTest, EveryPickupKindPlaysItsOwnSoundOnceAsItIsTaken) {
    const PickupCase cases[] = {
        {PickupKind::Gem,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             t.collector(starmane::items::Gems).triggerEnter(u);
         }},
        {PickupKind::Key,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             t.collector(starmane::items::Key).triggerEnter(u);
         }},
        {PickupKind::MagicFruit,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             t.collector(starmane::items::MagicalFruit).triggerEnter(u);
         }},
        {PickupKind::Ring,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             // The unicorn touches the face, not the ring: the collector is only linked through
             // the handle, and its own trigger is not called here.
             auto& face = t.pickup<starmane::GreenRingScript>("GreenFace");
             face.ring = engine::handleTo(t.collector(starmane::items::Rings));
             face.triggerEnter(u);
         }},
        {PickupKind::Gift,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             auto& gift = t.pickup<starmane::GiftProp>("Gift");
             gift.CurrentPropNum = 0;
             gift.triggerEnter(u);
         }},
        {PickupKind::Shield,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             t.pickup<starmane::GetShield>("Shield").triggerEnter(u);
         }},
        {PickupKind::Feather,
         [](PickupSoundsTest& t, engine::SceneObject& u) {
             t.pickup<starmane::FeatherTaking>("Feather").triggerEnter(u);
         }},
    };
    // Ties the table to the list of kinds, so adding a kind fails here until it gets a case too.
    ASSERT_EQ(std::size(cases), starmane::allPickupKinds.size()) << "a kind with no case";
    for (const PickupCase& c : cases) {
        const std::string sound(starmane::pickupSound(c.kind).name);
        const std::string clip = clipOf(sound);
        SCOPED_TRACE(sound);
        ASSERT_FALSE(clip.empty()) << "not one of the game's sounds";
        EXPECT_TRUE(starmane::content::isGameSound(sound));
        // Plays left from earlier kinds would add to the count if two kinds shared a clip. With
        // the records cleared, two takes must give exactly 2.
        audio_->clearRecords();
        c.take(*this, *unicorn);
        c.take(*this, *unicorn);  // a second pickup of the same kind chimes again
        EXPECT_EQ(plays(clip), 2u);
        for (const engine::PlayRecord& record : audio_->played()) {
            // Taking a pickup may play other clips as well; only the kind's own clip is judged
            // here.
            if (record.clip != clip) continue;
            EXPECT_TRUE(record.known) << "no recipe makes the clip";
        }
    }
}

// Both touches hit the same object with no frame between them, so the collector must refuse the
// second itself; removal at the end of a frame would come too late.
TEST_F(PickupSoundsTest, APickupTouchedTwiceChimesOnce) {
    const std::string clip = clipOf(starmane::pickupSound(PickupKind::Key).name);
    starmane::ItemsCollector& key = collector(starmane::items::Key);
    key.triggerEnter(*unicorn);
    key.triggerEnter(*unicorn);
    EXPECT_EQ(plays(clip), 1u);
}

// The roles are turned round: the runner's trigger receives the gem, a bare object with a tag and
// no collector, so the one chime has to come from the runner's side.
TEST_F(PickupSoundsTest, TheRunnersGemsChimeAsTheGemKind) {
    auto& runner = pickup<starmane::PlayerController>("Runner");
    engine::SceneObject& gem = scene().createObject("Gem");
    gem.setTag("Gem");
    runner.triggerEnter(gem);
    EXPECT_EQ(plays(clipOf(starmane::pickupSound(PickupKind::Gem).name)), 1u);
}

}  // namespace
