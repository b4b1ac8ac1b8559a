/*
 * Sends objects into pickups and jump targets by calling triggerEnter directly, then checks what
 * is counted, paid, hidden or destroyed. The base fixture supplies a tagged unicorn, a counter
 * that records win checks, and builders for a level hub and a jump target. A derived fixture adds
 * an audio system so that a pickup's sound has a length and can be counted. Removal happens over
 * later steps, so the tests hold handles, which turn empty once the object is gone.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/JumpCounter.h"
#include "game/unicorn/PickupHelpers.h"
#include "tests/support/StoreTest.h"

#include <algorithm>

using starmane::GameManagerScript;
using starmane::JumpCounter;

namespace {

// Records the win checks instead of acting on them, so a test can tell how often a jump target
// reported itself. The target count is a plain field that a test may set.
class CountingTargets : public starmane::TargetCounter {
  public:
    int wins = 0;
    int targets = 3;
    void CheckWin() override { ++wins; }
    int targetCount() const override { return targets; }
};

class PickupTest : public starmane::testing::StoreTest {
  protected:
    PickupTest() {
        unicorn = &scene().createObject("Unicorn");
        unicorn->setTag("Player");
        counter = &scene().createObject("CompleteTracks").addComponent<CountingTargets>();
    }

    // The act being played, with its statement number, on a hub of episode `episode`.
    GameManagerScript& hubPlaying(int statement, int episode) {
        engine::SceneObject& hubObject = scene().createObject("GameManager");
        auto& level = scene().createObject("Act 0", &hubObject).addComponent<starmane::Level>();
        level.statmentNumber = statement;
        auto& hub = hubObject.addComponent<GameManagerScript>();
        hub.EpID = episode;
        // The list holds this one level, so the statement number passed in is the only one the hub
        // can find.
        hub.levels.push_back(engine::handleTo(level));
        return hub;
    }

    // Builds a target that has not been entered, with a renderer and a child marker so that a test
    // can see both disappear. All targets in a test share one counter, so its wins add up from one
    // target to the next.
    JumpCounter& target() {
        engine::SceneObject& object = scene().createObject("JumpTarget");
        object.addComponent<engine::render::MeshRenderer>(engine::render::MeshKind::Cylinder);
        scene().createObject("Marker", &object);
        auto& jump = object.addComponent<JumpCounter>();
        jump.CT = engine::handleTo<starmane::TargetCounter>(*counter);
        return jump;
    }

    engine::SceneObject* unicorn = nullptr;
    CountingTargets* counter = nullptr;
};

TEST_F(PickupTest, AJumpTargetEnteredTwiceCountsOnce) {
    GameManagerScript& hub = hubPlaying(0, 0);
    // The balance is read first, so the checks compare a difference and do not depend on how many
    // gems the store starts with.
    const int gems = starmane::GameConstants::getGems();
    JumpCounter& jump = target();
    jump.triggerEnter(*unicorn);
    jump.triggerEnter(*unicorn);
    // Both contacts come before this step, as they can within one frame. The step then lets the
    // marker's removal take effect.
    step();
    EXPECT_EQ(counter->wins, 1);
    EXPECT_EQ(hub.CurrentObjective, 1);
    EXPECT_EQ(starmane::GameConstants::getGems(), gems + 1);
    EXPECT_FALSE(jump.object().getComponent<engine::render::MeshRenderer>()->enabled());
    EXPECT_EQ(jump.transform().childCount(), 0u) << "its marker is gone";

    JumpCounter& unpaid = target();
    // An unpaid target still counts towards the win, so wins goes up to 2 while the gems stay
    // where the first target left them.
    unpaid.DontGiveGems = true;
    unpaid.triggerEnter(*unicorn);
    EXPECT_EQ(counter->wins, 2);
    EXPECT_EQ(starmane::GameConstants::getGems(), gems + 1);

    JumpCounter& ignored = target();
    // The stranger carries no Player tag, and that alone must keep the target from counting.
    engine::SceneObject& stranger = scene().createObject("Ball");
    ignored.triggerEnter(stranger);
    EXPECT_FALSE(ignored.counted());
}

TEST_F(PickupTest, SomeActsTakeAReachedTargetAway) {
    struct Case {
        int statement, episode;
        bool removed;
    };
    // Statement and episode decide together: 8 removes the target in episode 1 but not in episode
    // 0, and episode 1 does not remove it for statement 0.
    for (const Case& c :
         {Case{6, 0, true}, Case{8, 1, true}, Case{8, 0, false}, Case{0, 1, false}}) {
        hubPlaying(c.statement, c.episode);
        JumpCounter& jump = target();
        const auto reached = jump.object().handle();
        jump.triggerEnter(*unicorn);
        stepSeconds(0.2);
        EXPECT_EQ(!reached, c.removed) << c.statement << "/" << c.episode;
        // Each case builds its own hub, so the old one is destroyed and a step is taken before the
        // next is made. Otherwise two hubs would compete for the static instance.
        scene().destroy(GameManagerScript::instance.get()->object());
        step();
    }
}

// Adds the audio service and one short recipe, because a pickup's lifetime depends on how long its
// sound plays.
class SoundPickupTest : public PickupTest {
  protected:
    SoundPickupTest() {
        audio = std::make_shared<engine::Audio>(engine());
        engine().services().provide<engine::Audio>(audio);
        engine().addSystem(*audio);
        engine::SoundRecipe chime;
        chime.tones.push_back(engine::Tone{});
        // Half a second outlasts the two steps after which the item must still exist, and ends
        // well within the 1.5 s after which it must be gone.
        chime.tones.back().duration = 0.5f;
        audio->addRecipe("chime", chime);
    }
    // The destructor body runs before the members are destroyed, so the engine lets go of the
    // audio system while the shared pointer still keeps it alive.
    ~SoundPickupTest() override { engine().removeSystem(*audio); }

    starmane::vPickupItem2& pickup() {
        engine::SceneObject& item = scene().createObject("Pickup");
        // The mesh sits on a child, so hiding the pickup has to reach below the item that carries
        // the component.
        scene()
            .createObject("Mesh", &item)
            .addComponent<engine::render::MeshRenderer>(engine::render::MeshKind::Sphere);
        auto& player = item.addComponent<engine::AudioSource>();
        auto& pick = item.addComponent<starmane::vPickupItem2>();
        pick._audioSource = engine::handleTo(player);
        pick._audioClip = "chime";
        return pick;
    }

    std::size_t chimes() const {
        return static_cast<std::size_t>(
            std::count_if(audio->played().begin(), audio->played().end(),
                          [](const engine::PlayRecord& r) { return r.clip == "chime"; }));
    }

    std::shared_ptr<engine::Audio> audio;
};

TEST_F(SoundPickupTest, APickupChimesOnlyWithSoundEffectsOnAndGoesWhenTheSoundEnds) {
    // The stored value is an off switch: 0 means sound effects play, 1 means they are silent.
    for (const int effectsOff : {0, 1}) {
        starmane::GameConstants::updateSoundEffect(effectsOff);
        // Records from the previous pass would otherwise be counted as chimes of this one.
        audio->clearRecords();
        starmane::vPickupItem2& pick = pickup();
        const auto item = pick.object().handle();
        pick.triggerEnter(*unicorn);
        pick.triggerEnter(*unicorn);
        auto* mesh = item->child("Mesh")->getComponent<engine::render::MeshRenderer>();
        EXPECT_FALSE(mesh->enabled()) << "vanishes at once";
        EXPECT_EQ(chimes(), effectsOff ? 0u : 1u) << effectsOff;
        step(2);
        // A silent pickup has nothing to wait for and goes within two steps, while a sounding one
        // must stay because its audio source sits on the same object.
        EXPECT_EQ(static_cast<bool>(item), effectsOff == 0) << "stays while it sounds";
        stepSeconds(1.5);
        EXPECT_FALSE(item) << effectsOff;
    }
}

TEST_F(PickupTest, DelayedDestroyAndFacingTheCamera) {
    auto& timed = scene().createObject("Sparkle").addComponent<starmane::vDestroyGameObject2>();
    timed.delay = 0.5f;
    const auto sparkle = timed.object().handle();
    // The checks fall on both sides of the 0.5 s delay, at 0.3 s and at 0.7 s.
    stepSeconds(0.3);
    EXPECT_TRUE(sparkle);
    stepSeconds(0.4);
    EXPECT_FALSE(sparkle);

    engine::SceneObject& camera = scene().createObject("Main Camera");
    camera.setTag("MainCamera");
    engine::SceneObject& sign = scene().createObject("Sign");
    sign.transform().setEulerAngles({0.f, 30.f, 0.f});
    sign.addComponent<starmane::RotateTowards>();
    // This step lets the sign start before the camera turns. Its own 30 degree yaw must survive as
    // an offset applied after the camera's rotation.
    step();
    camera.transform().setEulerAngles({10.f, 90.f, 0.f});
    step();
    const engine::Quat expected =
        camera.transform().rotation() * engine::fromEulerDegrees({0.f, 30.f, 0.f});
    // The angle between the rotations is compared, not their components, because a quaternion and
    // its negation describe the same turn.
    EXPECT_LT(engine::angleBetween(sign.transform().rotation(), expected), 0.01f);
}

}  // namespace
