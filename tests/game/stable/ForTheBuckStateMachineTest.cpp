#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/stable/ForTheBuckStateMachine.h"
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
            auto wingsMoves = std::make_shared<engine::AnimatorController>();
            wingsMoves->addParameter("Jump", engine::ParameterType::Bool);
            wingsMoves->addState("Rest");
            auto& wings = scene().createObject("Wings", &root).addComponent<engine::Animator>();
            wings.controller = wingsMoves;
        }
        if (withVoice) {
            auto& voice = root.addComponent<engine::AudioSource>();
            voice.clip = "neigh";
            voice.loop = true;
            voice.play();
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
    for (const Case c : {Case{"story unicorn", true, false}, Case{"stable unicorn", true, true},
                         Case{"without wings", false, true}}) {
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
        scene().destroy(body.object());
        step();
    }
}

}  // namespace
}  // namespace starmane
