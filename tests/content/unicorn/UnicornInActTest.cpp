/*
 * Plays a whole walking act by holding a single key and checks that the act is won with the camera
 * following all the way. The key goes through the installed input system, so input, character
 * movement, camera and win detection are exercised together. The loop ends on the win or when the
 * time runs out.
 */
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "game/level/GameManagerScript.h"
#include "game/unicorn/vThirdPersonCamera2.h"
#include "tests/support/GamePlayTest.h"

using starmane::GameManagerScript;

namespace {

class UnicornInActTest : public starmane::testing::GamePlayTest {
  protected:
    UnicornInActTest() : input(engine::Input::install(engine())) {}

    GameManagerScript& startAct(int episode, int act) { return loadAct(episode, act); }

    engine::Input& input;
};

TEST_F(UnicornInActTest, HoldingForwardWalksTheUnicornToTheActsDestinationWithTheCameraBehind) {
    const auto [episode, act] = aWalkAct();
    GameManagerScript& hub = startAct(episode, act);
    ASSERT_TRUE(hub.currentPlayer);
    auto* follow = starmane::vThirdPersonCamera2::instance(scene());
    ASSERT_NE(follow, nullptr);
    const engine::Vec3 destination = starmane::content::actDestination(episode, act);
    input.press(engine::Key::W);
    // Allows at most 2400 frames, 40 seconds at 60 frames a second, and stops early on the win.
    for (int i = 0; i < 60 * 40 && !hub.actWon(); ++i) {
        step();
        // Samples the camera every 30th frame, and skips the check when there is no current player
        // to measure from.
        if (i % 30 != 0 || !hub.currentPlayer) continue;
        const engine::Vec3 unicorn = hub.currentPlayer->transform().position();
        const engine::CameraBrain* brain = engine::CameraBrain::live(scene());
        ASSERT_NE(brain, nullptr);
        const float gap = glm::distance(brain->transform().position(), unicorn);
        ASSERT_LT(gap, 12.f) << "the camera keeps up";
        ASSERT_TRUE(follow->target.refersTo(hub.currentPlayer.get()));
    }
    input.release(engine::Key::W);
    EXPECT_TRUE(hub.actWon()) << "reached "
                              << glm::distance(hub.currentPlayer->transform().position(),
                                               destination)
                              << " m from the destination";
}

}  // namespace
