#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ObjectiveScript.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <cmath>
#include <string>

namespace {

using engine::ui::Rect;

class ScreenLayoutTest : public starmane::testing::GameScenesTest {
  protected:
    Rect rectOf(const engine::SceneObject& root, const std::string& path) {
        const engine::Transform* found = root.transform().find(path);
        EXPECT_NE(found, nullptr) << path;
        if (!found) return {};
        return found->object().getComponent<engine::ui::RectTransform>()->screenRect();
    }

    void show(const engine::SceneObject& root, const std::string& path, bool shown) {
        const engine::Transform* found = root.transform().find(path);
        ASSERT_NE(found, nullptr) << path;
        found->object().setActive(shown);
    }
};

// Play stands in the middle of the objective panel when it is the only offer, and Play and Skip
// share the middle as a pair when the act can be skipped; the tutorial hand points at Play
// either way.
TEST_F(ScreenLayoutTest, TheObjectivePanelCentresPlayAloneOrPlayAndSkipTogether) {
    enterMenu();
    engine::SceneObject& root = scene().instantiate(engine().templates().find("ObjectivePanel"));
    root.addComponent<starmane::ObjectiveScript>();
    step();
    const float middle = rectOf(root, "Panel").center().x;

    show(root, "Panel/PlayButton", true);
    step(2);
    EXPECT_NEAR(rectOf(root, "Panel/PlayButton").center().x, middle, 0.5f);

    show(root, "Panel/SkipButton", true);
    step(2);
    const Rect play = rectOf(root, "Panel/PlayButton");
    const Rect skip = rectOf(root, "Panel/SkipButton");
    EXPECT_NEAR((play.center().x + skip.center().x) / 2.f, middle, 0.5f);
    EXPECT_LT(play.max.x, skip.min.x) << "side by side, not over each other";
    EXPECT_NEAR(play.center().y, skip.center().y, 0.5f);

    show(root, "Panel/PlayButton/Pointer", true);
    step();
    const Rect hand = rectOf(root, "Panel/PlayButton/Pointer");
    EXPECT_LT(std::abs(hand.center().x - play.center().x), play.width() / 2.f);
}

}  // namespace
