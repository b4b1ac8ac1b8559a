/*
 * Checks what a unicorn's happy pose does around it: the wings' animator has its "Jump" flag
 * raised while the pose plays, and a stable unicorn's voice stops. The first test calls the pose's
 * enter and exit by hand on three unicorns built by the fixture. The second reaches the same
 * behaviour through a controller that plays the pose itself. Both read their results from the
 * scene's components, the wings' flag and the audio source.
 */
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/stable/ForTheBuckStateMachine.h"
#include "game/stable/Stable_UnicornController.h"
#include "tests/support/SceneTest.h"

namespace starmane {
namespace {

class ForTheBuckStateMachineTest : public testing::SceneTest {
  protected:
    // A unicorn with its pose's animator and the wings' animator below it.
    engine::Animator& unicorn(bool withWings, bool withVoice) {
        engine::SceneObject& root = scene().createObject("Unicorn");
        auto& body = root.addComponent<engine::Animator>();
        if (withWings) {
            // The test reads only the "Jump" flag of these wings, so one resting state is enough.
            auto wingsMoves = std::make_shared<engine::AnimatorController>();
            wingsMoves->addParameter("Jump", engine::ParameterType::Bool);
            wingsMoves->addState("Rest");
            auto& wings = scene().createObject("Wings", &root).addComponent<engine::Animator>();
            wings.controller = wingsMoves;
        }
        if (withVoice) {
            auto& voice = root.addComponent<engine::AudioSource>();
            voice.clip = "munching";
            voice.loop = true;
            voice.play();
            root.addComponent<Stable_UnicornController>().audioSource = engine::handleTo(voice);
        }
        step();
        return body;
    }
};

TEST_F(ForTheBuckStateMachineTest, TheWingsFlapWhileThePosePlaysAndAStableUnicornFallsQuiet) {
    struct Case {
        const char* unicorn;
        bool wings;
        bool voice;
    };
    // The story unicorn has neither an audio source nor a stable controller, so entering the pose
    // must work without them. The third has no wings, so both enter and exit must cope with
    // finding none.
    for (const Case c : {Case{"story unicorn", true, false}, Case{"stable unicorn", true, true},
                         Case{"stable unicorn without wings", false, true}}) {
        engine::Animator& body = unicorn(c.wings, c.voice);
        ForTheBuckStateMachine pose;
        pose.stateEnter(body);
        engine::Animator* wings = ForTheBuckStateMachine::wingsOf(body.object());
        EXPECT_EQ(wings != nullptr, c.wings) << c.unicorn;
        if (wings) {
            EXPECT_TRUE(wings->getBool("Jump")) << c.unicorn;
        }
        if (auto* voice = body.object().getComponent<engine::AudioSource>()) {
            EXPECT_FALSE(voice->isPlaying()) << c.unicorn;
        }
        pose.stateExit(body);
        if (wings) {
            EXPECT_FALSE(wings->getBool("Jump")) << c.unicorn;
        }
        // The unicorn goes before the next case builds its own, so no two of them share the scene.
        scene().destroy(body.object());
        step();
    }
}

// The stable unicorn's own happy pose carries the behaviour: as it plays, the unicorn's munching
// stops and its wings flap, and they rest again once it is over.
TEST_F(ForTheBuckStateMachineTest, TheStableUnicornsHappyPoseFlapsItsWingsAndQuietsIt) {
    engine::SceneObject& unicorn = scene().createObject("StableUnicorn");
    auto& body = unicorn.addComponent<engine::Animator>();
    body.controller = content::stableUnicornMoves("");
    auto& wings = scene().createObject("Wings", &unicorn).addComponent<engine::Animator>();
    wings.controller = content::wingFlaps();
    auto& voice = unicorn.addComponent<engine::AudioSource>();
    voice.clip = "munching";
    voice.loop = true;
    unicorn.addComponent<Stable_UnicornController>().audioSource = engine::handleTo(voice);
    step();
    // The voice has to be playing before the pose starts, or its silence below would prove
    // nothing.
    voice.play();
    body.play("For_the_buck");
    step(2);
    EXPECT_TRUE(wings.getBool("Jump"));
    EXPECT_FALSE(voice.isPlaying());
    stepSeconds(5.0);  // three rounds of rearing
    EXPECT_NE(body.currentState(), "For_the_buck");
    EXPECT_FALSE(wings.getBool("Jump"));
}

}  // namespace
}  // namespace starmane
