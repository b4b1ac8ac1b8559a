/*
 * Starts a walk act, reports its win and follows the celebration from the first confetti to the
 * last. The fixture supplies the act's screens, the test presses the objective's play button, and
 * then the win is reported through the manager's two completion calls. The unicorn's scale before
 * the win is the yardstick for both the bounce and the return to rest.
 */
#include "content/gameplay/GamePlayScene.h"
#include "content/menus/MenuTemplates.h"
#include "engine/core/Scene.h"
#include "engine/effects/Confetti.h"
#include "engine/render/models/Unicorn.h"
#include "game/autoplay/Taps.h"
#include "game/level/GameManagerScript.h"
#include "tests/support/GamePlayTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace starmane::testing {
namespace {

// A story act with the act's screens, as a run started in "GamePlay" has them.
class WinCelebrationTest : public GamePlayTest {
  protected:
    // This happens before an act is loaded, so the objective screen with its play button can be
    // found in the scene.
    WinCelebrationTest() {
        content::registerMenuTemplates(engine());
        content::serveActScreensWithoutMenus(engine());
    }
};

TEST_F(WinCelebrationTest, AWinThrowsConfettiAtTheUnicornAndBouncesIt) {
    const auto [episode, act] = aWalkAct();
    GameManagerScript& hub = loadAct(episode, act);
    // The act opens with its objective once its cut scene (if any) has played.
    engine::ui::Button* play = nullptr;
    // How long the cut scene lasts depends on the act, so the button is looked for once a second,
    // for at most 30 seconds.
    for (int second = 0; second < 30 && !play; ++second) {
        stepSeconds(1.0);
        play = autoplay::buttonNamed(scene(), "PlayButton");
    }
    ASSERT_NE(play, nullptr) << "the act's objective";
    ASSERT_TRUE(autoplay::press(*play));
    stepSeconds(1.0);
    ASSERT_TRUE(hub.currentPlayer);
    auto* model = hub.currentPlayer->getComponentInChildren<engine::render::UnicornModel>();
    ASSERT_NE(model, nullptr);
    // Taken before the win is reported, while no bounce is running yet.
    const engine::Vec3 rest = model->transform().localScale();
    hub.OnlevelComplitionBE();
    hub.OnlevelComplitionFE();
    step();
    engine::SceneObject* confetti = scene().find("ConfettiVFX(Clone)");
    ASSERT_NE(confetti, nullptr);
    ASSERT_NE(confetti->getComponent<engine::Confetti>(), nullptr);
    EXPECT_LT(
        glm::distance(confetti->transform().position(), hub.currentPlayer->transform().position()),
        0.5f)
        << "it bursts where the unicorn stands";
    EXPECT_GT(confetti->transform().childCount(), 20u);
    float stretched = 0.f;
    // A bounce swings through the resting scale, so a single reading could miss it. The largest
    // difference over 60 steps is kept, and the absolute value lets a squash count as well as a
    // stretch.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        stretched = std::max(stretched, std::abs(model->transform().localScale().y - rest.y));
    }
    // The threshold is relative: for a resting height of 1 the scale has to change by more than
    // 0.05.
    EXPECT_GT(stretched, 0.05f * rest.y) << "the unicorn bounces";
    stepSeconds(3.5);
    EXPECT_EQ(scene().find("ConfettiVFX(Clone)"), nullptr) << "the confetti is gone again";
    // An exact match, so the bounce has to put the original scale back and not just come close to
    // it.
    EXPECT_EQ(model->transform().localScale(), rest);
}

}  // namespace
}  // namespace starmane::testing
