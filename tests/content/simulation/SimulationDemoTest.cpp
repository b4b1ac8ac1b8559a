/*
 * Runs the simulation demo as one continuous session and checks walking, jumping, the following
 * foal, the fountain's particles and the camera cuts together. The constructor installs the
 * services, registers the demo and loads its scene; the test then drives the unicorn with keys.
 * Since the timeline runs on throughout, each wait also decides which shot is live at the later
 * checks.
 */
#include "content/demo/SimulationDemo.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "platform/navigation/InstallNavigation.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/engine/character/PressKey.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

using engine::Vec3;

class SimulationDemoTest : public SceneTest {
  protected:
    // input_ is a reference, so it has to be bound in the initializer list. The demo must be
    // registered before its scene, number 50, can be loaded.
    SimulationDemoTest() : input_(engine::Input::install(engine())) {
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        content::registerSimulationDemo(engine());
        EXPECT_TRUE(engine().scenes().loadScene(50));
        step(2);  // built at the end of the first frame, started in the second
        player_ = scene().findWithTag("Player");
    }

    // Gives an empty string when there is no brain or no live camera, so a comparison fails with a
    // readable message instead of a crash.
    std::string liveShot() {
        const auto* brain = engine::CameraBrain::live(scene());
        return brain && brain->liveCamera() ? brain->liveCamera()->object().name() : "";
    }

    engine::Input& input_;
    engine::SceneObject* player_ = nullptr;
};

TEST_F(SimulationDemoTest, TheUnicornWalksAndJumpsTheFoalFollowsAndTheTimelineCuts) {
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(engine().scenes().activeSceneName(), "SimulationDemo");
    EXPECT_TRUE(engine().service<engine::Navigation>()->ready());
    EXPECT_EQ(liveShot(), "OverviewCamera");  // the opening shot

    const Vec3 start = player_->transform().position();
    input_.press(engine::Key::W);
    stepSeconds(4.5);
    input_.release(engine::Key::W);
    EXPECT_GT(glm::distance(player_->transform().position(), start), 5.f);
    EXPECT_EQ(liveShot(), "FollowCamera");  // the timeline cut back at 4 s

    stepSeconds(1.0);
    const float ground = player_->transform().position().y;
    PressAtNextFrame jump(engine(), engine::Key::Space);
    float top = ground;
    // The frame of the highest point is not known in advance, so the peak is gathered over 60
    // frames.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        top = std::max(top, player_->transform().position().y);
    }
    input_.release(engine::Key::Space);
    EXPECT_GT(top - ground, 1.f);

    auto* foal = scene().find("Foal");
    ASSERT_NE(foal, nullptr);
    stepSeconds(6.0);
    EXPECT_LT(glm::distance(foal->transform().position(), player_->transform().position()), 5.f);
    EXPECT_TRUE(foal->getComponent<engine::NavMeshAgent>()->isOnNavMesh());

    auto* fountain = scene().find("Fountain")->getComponent<engine::ParticleSystem>();
    EXPECT_GT(fountain->particleCount(), 20u);
    // The waits add up to 4.5 + 1 + 6 + 3 = 14.5 s besides the 60 single frames, which passes the
    // cut at 14 s. Shortening an earlier wait could bring this check before it.
    stepSeconds(3.0);
    EXPECT_EQ(liveShot(), "OverviewCamera");  // the second cut, 14 s in
}

}  // namespace
}  // namespace starmane::testing
