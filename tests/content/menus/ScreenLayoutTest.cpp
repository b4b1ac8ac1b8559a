#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ObjectiveScript.h"
#include "game/menus/UnicornFraming.h"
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

// The window pixels the menu's unicorn covers: its parts' middles, a part's half size about each.
Rect unicornOnScreen(const engine::render::Camera& camera, const engine::SceneObject& unicorn,
                     engine::Vec2 window) {
    Rect covered{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const auto* part : unicorn.getComponentsInChildren<engine::render::MeshRenderer>()) {
        const engine::Transform& at = part->transform();
        const engine::Vec3 half = at.lossyScale() * 0.5f;
        for (const engine::Vec3 corner : {engine::Vec3(-1.f), engine::Vec3(1.f)}) {
            const auto pixel = camera.worldToScreen(at.position() + half * corner, window);
            if (!pixel) continue;
            covered.min = glm::min(covered.min, *pixel);
            covered.max = glm::max(covered.max, *pixel);
        }
    }
    return covered;
}

// Wide, square-ish and tall windows alike: the unicorn stands whole in the window, clear of the
// title and the play, acts and stable buttons, and no smaller than a button is tall.
TEST_F(ScreenLayoutTest, TheMenusUnicornStandsClearOfTheButtonsAtEveryWindowShape) {
    for (const engine::Vec2 window :
         {engine::Vec2(1280.f, 720.f), engine::Vec2(800.f, 600.f), engine::Vec2(720.f, 1280.f)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        engine::ui::UiSystem::of(engine())->setScreenSize(window);
        enterMenu();
        step(2);
        const auto* framing = scene().findComponent<starmane::UnicornFraming>();
        ASSERT_NE(framing, nullptr);
        ASSERT_TRUE(framing->Unicorn);
        const auto* camera = framing->object().getComponent<engine::render::Camera>();
        ASSERT_NE(camera, nullptr);
        const Rect unicorn = unicornOnScreen(*camera, *framing->Unicorn, window);
        EXPECT_GE(unicorn.min.x, 0.f);
        EXPECT_LE(unicorn.max.x, window.x);
        EXPECT_GE(unicorn.min.y, 0.f);
        EXPECT_LE(unicorn.max.y, window.y);
        const engine::SceneObject* menu = scene().find("MainMenu(Clone)");
        ASSERT_NE(menu, nullptr);
        const Rect play = rectOf(*menu, "Menu/PlayButton");
        EXPECT_GT(unicorn.height(), play.height());
        for (const char* path :
             {"Menu/Title", "Menu/PlayButton", "Menu/ActsButton", "Menu/BoostButton"}) {
            const Rect widget = rectOf(*menu, path);
            EXPECT_TRUE(unicorn.intersection(widget).empty())
                << path << " at " << widget.min.x << "," << widget.min.y << " " << widget.max.x
                << "," << widget.max.y << "; the unicorn at " << unicorn.min.x << ","
                << unicorn.min.y << " " << unicorn.max.x << "," << unicorn.max.y;
        }
    }
}

}  // namespace
